<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Étendue de l'export</source>
            <translation>Umfang des Exports</translation>
        </message>
        <message>
            <source>Période de l'export</source>
            <translation>Zeitraum des Exports</translation>
        </message>
        <message>
            <source>Mois de clôture de l'exercice</source>
            <translation>Monat des Geschäftsjahresabschlusses</translation>
        </message>
        <message>
            <source>Dépenses affichées</source>
            <translation>Angezeigte Ausgaben</translation>
        </message>
        <message>
            <source>Catégories déjà utilisées</source>
            <translation>Bereits verwendete Kategorien</translation>
        </message>
    </context>
</TS>
