<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La sauvegarde n'a pas pu être écrite dans le dossier temporaire (disque plein ou dossier protégé) : aucun fichier n'a été enregistré.</source>
            <translation>Die Sicherung konnte nicht in den temporären Ordner geschrieben werden (Datenträger voll oder Ordner geschützt): Es wurde keine Datei gespeichert.</translation>
        </message>
    </context>
</TS>
