<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Avoirs déduits</source>
            <translation>Abonos deducidos</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Payé %1 · avoirs %2 · reste %3</source>
            <translation>Pagado %1 · abonos %2 · quedan %3</translation>
        </message>
    </context>
</TS>
