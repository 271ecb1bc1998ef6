<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.</source>
            <translation>Este justificante ya está anulado por un asiento inverso: solo se anula una vez.</translation>
        </message>
    </context>
</TS>
