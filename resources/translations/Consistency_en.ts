<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>à déposer et payer entre le 15 et le 24 selon l'entreprise (montants dans Déclarations)</source>
            <translation>to file and pay between the 15th and the 24th depending on the business (amounts in Declarations)</translation>
        </message>
    </context>
</TS>
