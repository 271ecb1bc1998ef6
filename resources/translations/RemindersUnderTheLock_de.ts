<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ouvrez Tavolin pour la voir.</source>
            <translation>Öffnen Sie Tavolin, um sie zu sehen.</translation>
        </message>
        <message>
            <source>Une facture est échue</source>
            <translation>Eine Rechnung ist überfällig</translation>
        </message>
    </context>
</TS>
