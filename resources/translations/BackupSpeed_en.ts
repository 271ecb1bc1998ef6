<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La sauvegarde a été annulée : aucun fichier n'a été écrit.</source>
            <translation>The backup was cancelled: no file was written.</translation>
        </message>
        <message>
            <source>Sauvegarde en cours</source>
            <translation>Backup in progress</translation>
        </message>
    </context>
</TS>
