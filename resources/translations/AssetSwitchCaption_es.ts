<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Immobiliser ce bien</source>
            <translation>Inmovilizar este bien</translation>
        </message>
    </context>
</TS>
