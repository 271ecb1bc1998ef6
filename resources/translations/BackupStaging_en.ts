<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La sauvegarde n'a pas pu être écrite dans le dossier temporaire (disque plein ou dossier protégé) : aucun fichier n'a été enregistré.</source>
            <translation>The backup could not be written to the temporary folder (disk full or folder protected): no file was saved.</translation>
        </message>
    </context>
</TS>
