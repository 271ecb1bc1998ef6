<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le dossier des données ne peut pas être créé (%1).</source>
            <translation>No se puede crear la carpeta de datos (%1).</translation>
        </message>
        <message>
            <source>Le dossier des données d'une version précédente ne peut pas être déplacé (%1).</source>
            <translation>No se puede mover la carpeta de datos de una versión anterior (%1).</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas un fichier de données de Tavolin, ou il est illisible ; il n'a pas été modifié.</source>
            <translation>Este archivo no es un archivo de datos de Tavolin o no se puede leer; no se ha modificado.</translation>
        </message>
        <message>
            <source>Ce fichier ne porte aucun numéro de version de données : il n'a pas été écrit par Tavolin et n'a pas été modifié.</source>
            <translation>Este archivo no lleva ningún número de versión de datos: no lo ha escrito Tavolin y no se ha modificado.</translation>
        </message>
        <message>
            <source>Ces données sont au format %1, plus récent que celui que cette version de Tavolin sait lire ; mettez Tavolin à jour. Le fichier n'a pas été modifié.</source>
            <translation>Estos datos están en el formato %1, más reciente que el que esta versión de Tavolin sabe leer; actualice Tavolin. El archivo no se ha modificado.</translation>
        </message>
        <message>
            <source>Les tables de ces données ne correspondent pas au format %1 qu'elles annoncent ; le fichier n'a pas été modifié.</source>
            <translation>Las tablas de estos datos no corresponden al formato %1 que declaran; el archivo no se ha modificado.</translation>
        </message>
        <message>
            <source>La copie de sécurité à faire avant la mise à jour des données a échoué (%1) ; les données n'ont pas été mises à jour et le fichier n'a pas été modifié.</source>
            <translation>La copia de seguridad previa a la actualización de los datos ha fallado (%1); los datos no se han actualizado y el archivo no se ha modificado.</translation>
        </message>
        <message>
            <source>La mise à jour des données a échoué (%1) ; elle a été annulée et le fichier est resté tel quel.</source>
            <translation>La actualización de los datos ha fallado (%1); se ha anulado y el archivo ha quedado tal como estaba.</translation>
        </message>
        <message>
            <source>le disque est plein</source>
            <translation>el disco está lleno</translation>
        </message>
        <message>
            <source>le fichier ne peut pas être modifié</source>
            <translation>el archivo no se puede modificar</translation>
        </message>
        <message>
            <source>les données sont utilisées par un autre programme</source>
            <translation>otro programa está usando los datos</translation>
        </message>
        <message>
            <source>le fichier a changé pendant la mise à jour</source>
            <translation>el archivo ha cambiado durante la actualización</translation>
        </message>
        <message>
            <source>le dossier des copies ne peut pas être créé</source>
            <translation>no se puede crear la carpeta de copias</translation>
        </message>
        <message>
            <source>les données ne peuvent pas être lues</source>
            <translation>no se pueden leer los datos</translation>
        </message>
        <message>
            <source>la copie ne peut pas être écrite</source>
            <translation>no se puede escribir la copia</translation>
        </message>
        <message>
            <source>aucun service de synchronisation n'est disponible sur cet ordinateur</source>
            <translation>no hay ningún servicio de sincronización disponible en este ordenador</translation>
        </message>
    </context>
</TS>
