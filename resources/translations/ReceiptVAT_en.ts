<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Encaissé sans TVA comptée : %1 (recettes sans facture dont le taux de TVA n'est pas indiqué)</source>
            <translation>Cashed with no VAT counted: %1 (receipts without invoice whose VAT rate is not given)</translation>
        </message>
        <message>
            <source>Taux non indiqué</source>
            <translation>Rate not given</translation>
        </message>
        <message>
            <source>Base %1 · TVA %2</source>
            <translation>Base %1 · VAT %2</translation>
        </message>
    </context>
</TS>
