<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La sauvegarde a été annulée : aucun fichier n'a été écrit.</source>
            <translation>Die Sicherung wurde abgebrochen: Es wurde keine Datei geschrieben.</translation>
        </message>
        <message>
            <source>Sauvegarde en cours</source>
            <translation>Sicherung läuft</translation>
        </message>
    </context>
</TS>
