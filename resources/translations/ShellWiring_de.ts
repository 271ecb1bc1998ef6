<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le document n'a pas pu être créé</source>
            <translation>Das Dokument konnte nicht erstellt werden</translation>
        </message>
    </context>
</TS>
