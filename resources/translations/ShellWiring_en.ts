<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le document n'a pas pu être créé</source>
            <translation>The document could not be created</translation>
        </message>
    </context>
</TS>
