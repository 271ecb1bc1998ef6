<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Étendue de l'export</source>
            <translation>Alcance de la exportación</translation>
        </message>
        <message>
            <source>Période de l'export</source>
            <translation>Periodo de la exportación</translation>
        </message>
        <message>
            <source>Mois de clôture de l'exercice</source>
            <translation>Mes de cierre del ejercicio</translation>
        </message>
        <message>
            <source>Dépenses affichées</source>
            <translation>Gastos mostrados</translation>
        </message>
        <message>
            <source>Catégories déjà utilisées</source>
            <translation>Categorías ya utilizadas</translation>
        </message>
    </context>
</TS>
