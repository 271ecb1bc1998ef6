<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.</source>
            <translation>Dieser Beleg ist bereits durch eine Stornobuchung aufgehoben: Er wird nur einmal storniert.</translation>
        </message>
    </context>
</TS>
