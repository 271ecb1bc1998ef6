<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ouvrez Tavolin pour la voir.</source>
            <translation>Abra Tavolin para verla.</translation>
        </message>
        <message>
            <source>Une facture est échue</source>
            <translation>Una factura ha vencido</translation>
        </message>
    </context>
</TS>
