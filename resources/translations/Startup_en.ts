<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les données n'ont pas pu être enregistrées</source>
            <translation>The data could not be saved</translation>
        </message>
    </context>
</TS>
