<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des factures…</source>
            <translation>Cargando facturas…</translation>
        </message>
        <message>
            <source>Chargement des devis…</source>
            <translation>Cargando presupuestos…</translation>
        </message>
    </context>
</TS>
