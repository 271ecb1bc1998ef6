<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Rien ne correspond aux filtres choisis.</source>
            <translation>Nothing matches the filters chosen.</translation>
        </message>
        <message>
            <source>Rien ne correspond à « %1 ».</source>
            <translation>Nothing matches “%1”.</translation>
        </message>
    </context>
</TS>
