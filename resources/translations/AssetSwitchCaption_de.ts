<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Immobiliser ce bien</source>
            <translation>Dieses Gut aktivieren</translation>
        </message>
    </context>
</TS>
