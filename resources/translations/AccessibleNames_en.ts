<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Étendue de l'export</source>
            <translation>Export scope</translation>
        </message>
        <message>
            <source>Période de l'export</source>
            <translation>Export period</translation>
        </message>
        <message>
            <source>Mois de clôture de l'exercice</source>
            <translation>Financial year end month</translation>
        </message>
        <message>
            <source>Dépenses affichées</source>
            <translation>Expenses shown</translation>
        </message>
        <message>
            <source>Catégories déjà utilisées</source>
            <translation>Categories already in use</translation>
        </message>
    </context>
</TS>
