<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Chargement des dépenses…</source>
            <translation>Ausgaben werden geladen…</translation>
        </message>
    </context>
</TS>
