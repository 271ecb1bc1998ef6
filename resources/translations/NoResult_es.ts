<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Rien ne correspond aux filtres choisis.</source>
            <translation>Nada coincide con los filtros elegidos.</translation>
        </message>
        <message>
            <source>Rien ne correspond à « %1 ».</source>
            <translation>Nada coincide con «%1».</translation>
        </message>
    </context>
</TS>
