<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Remplacer « %1 » ?</source>
            <translation>Replace “%1”?</translation>
        </message>
        <message>
            <source>Un fichier de ce nom existe déjà dans ce dossier. Le remplacer par celui-ci ?</source>
            <translation>A file with this name already exists in this folder. Replace it with this one?</translation>
        </message>
    </context>
</TS>
