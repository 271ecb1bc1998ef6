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
        <message>
            <source>Export terminé</source>
            <translation>Export complete</translation>
        </message>
        <message>
            <source>« %1 » est enregistré dans le dossier %2.</source>
            <translation>“%1” is saved in the folder %2.</translation>
        </message>
    </context>
</TS>
