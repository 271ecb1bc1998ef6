<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des chiffres…</source>
            <translation>Cargando las cifras…</translation>
        </message>
        <message>
            <source>%1 autres factures en retard : voir les factures</source>
            <translation>%1 facturas vencidas más: ver las facturas</translation>
        </message>
    </context>
</TS>
