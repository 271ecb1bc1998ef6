<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Rien ne correspond aux filtres choisis.</source>
            <translation>Nichts entspricht den gewählten Filtern.</translation>
        </message>
        <message>
            <source>Rien ne correspond à « %1 ».</source>
            <translation>Nichts entspricht „%1“.</translation>
        </message>
    </context>
</TS>
