<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ce fichier n'est pas un export chiffré de Tavolin.</source>
            <translation>Este archivo no es una exportación cifrada de Tavolin.</translation>
        </message>
        <message>
            <source>Mot de passe incorrect (ou fichier abîmé).</source>
            <translation>Contraseña incorrecta (o archivo dañado).</translation>
        </message>
        <message>
            <source>Impossible de compresser l'export.</source>
            <translation>No se ha podido comprimir la exportación.</translation>
        </message>
        <message>
            <source>Le mot de passe doit compter au moins %1 caractères.</source>
            <translation>La contraseña debe tener al menos %1 caracteres.</translation>
        </message>
        <message>
            <source>Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.</source>
            <translation>El cifrado no está disponible en este ordenador: no se ha escrito nada.</translation>
        </message>
        <message>
            <source>Impossible de lire le dossier à compresser (introuvable ou illisible).</source>
            <translation>No se puede leer la carpeta que se va a comprimir (no existe o no es legible).</translation>
        </message>
    </context>
</TS>
