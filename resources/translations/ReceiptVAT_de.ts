<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Encaissé sans TVA comptée : %1 (recettes sans facture dont le taux de TVA n'est pas indiqué)</source>
            <translation>Ohne erfasste USt vereinnahmt: %1 (Einnahmen ohne Rechnung, deren USt-Satz nicht angegeben ist)</translation>
        </message>
        <message>
            <source>Taux non indiqué</source>
            <translation>Satz nicht angegeben</translation>
        </message>
        <message>
            <source>Base %1 · TVA %2</source>
            <translation>Netto %1 · USt %2</translation>
        </message>
    </context>
</TS>
