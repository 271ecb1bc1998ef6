<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des factures…</source>
            <translation>Rechnungen werden geladen…</translation>
        </message>
        <message>
            <source>Chargement des devis…</source>
            <translation>Angebote werden geladen…</translation>
        </message>
    </context>
</TS>
