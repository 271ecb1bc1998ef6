<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>L'objet n'a pas pu être enregistré</source>
            <translation>The subject could not be saved</translation>
        </message>
    </context>
</TS>
