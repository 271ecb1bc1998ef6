<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Remplacer « %1 » ?</source>
            <translation>„%1“ ersetzen?</translation>
        </message>
        <message>
            <source>Un fichier de ce nom existe déjà dans ce dossier. Le remplacer par celui-ci ?</source>
            <translation>In diesem Ordner gibt es bereits eine Datei mit diesem Namen. Durch diese ersetzen?</translation>
        </message>
        <message>
            <source>Export terminé</source>
            <translation>Export abgeschlossen</translation>
        </message>
        <message>
            <source>« %1 » est enregistré dans le dossier %2.</source>
            <translation>„%1“ wurde im Ordner %2 gespeichert.</translation>
        </message>
    </context>
</TS>
