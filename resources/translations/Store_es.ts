<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Impossible d'ouvrir les données : le fichier est inaccessible ou endommagé.</source>
            <translation>No se pueden abrir los datos: el archivo es inaccesible o está dañado.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas un fichier de données de Tavolin.</source>
            <translation>Este archivo no es un archivo de datos de Tavolin.</translation>
        </message>
        <message>
            <source>Ces données ont été enregistrées par une version de Tavolin que celle-ci ne sait pas ouvrir.</source>
            <translation>Estos datos se guardaron con una versión de Tavolin que esta no puede abrir.</translation>
        </message>
        <message>
            <source>La lecture des données a échoué.</source>
            <translation>No se han podido leer los datos.</translation>
        </message>
        <message>
            <source>L'enregistrement a échoué ; aucune modification n'a été écrite.</source>
            <translation>No se ha podido guardar; no se ha escrito ningún cambio.</translation>
        </message>
        <message>
            <source>Le disque est plein ; aucune modification n'a été écrite.</source>
            <translation>El disco está lleno; no se ha escrito ningún cambio.</translation>
        </message>
        <message>
            <source>Les données ne peuvent pas être modifiées : le fichier est en lecture seule.</source>
            <translation>Los datos no se pueden modificar: el archivo es de solo lectura.</translation>
        </message>
        <message>
            <source>Les données sont utilisées par un autre programme ; réessayez dans un instant.</source>
            <translation>Otro programa está usando los datos; vuelva a intentarlo en un momento.</translation>
        </message>
        <message>
            <source>Un élément renvoie à un autre qui n'a pas été ajouté aux données ; rien n'a été enregistré.</source>
            <translation>Un elemento remite a otro que no se ha añadido a los datos; no se ha guardado nada.</translation>
        </message>
    </context>
</TS>
