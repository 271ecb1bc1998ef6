<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des factures…</source>
            <translation>Loading invoices…</translation>
        </message>
        <message>
            <source>Chargement des devis…</source>
            <translation>Loading quotes…</translation>
        </message>
    </context>
</TS>
