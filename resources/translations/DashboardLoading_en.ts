<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des chiffres…</source>
            <translation>Loading the figures…</translation>
        </message>
        <message>
            <source>%1 autres factures en retard : voir les factures</source>
            <translation>%1 more overdue invoices: see the invoices</translation>
        </message>
    </context>
</TS>
