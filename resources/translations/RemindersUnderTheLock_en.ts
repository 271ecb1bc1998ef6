<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ouvrez Tavolin pour la voir.</source>
            <translation>Open Tavolin to see it.</translation>
        </message>
        <message>
            <source>Une facture est échue</source>
            <translation>An invoice is overdue</translation>
        </message>
    </context>
</TS>
