<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des chiffres…</source>
            <translation>Zahlen werden geladen…</translation>
        </message>
        <message>
            <source>%1 autres factures en retard : voir les factures</source>
            <translation>%1 weitere überfällige Rechnungen: Rechnungen anzeigen</translation>
        </message>
    </context>
</TS>
