<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Immobiliser ce bien</source>
            <translation>Capitalise this asset</translation>
        </message>
    </context>
</TS>
