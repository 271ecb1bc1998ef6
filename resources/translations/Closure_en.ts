<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.</source>
            <translation>This item has already been cancelled by a reversing entry: it can only be cancelled once.</translation>
        </message>
    </context>
</TS>
