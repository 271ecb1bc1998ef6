<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le document n'a pas pu être créé</source>
            <translation>No se ha podido crear el documento</translation>
        </message>
    </context>
</TS>
