<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>à déposer et payer entre le 15 et le 24 selon l'entreprise (montants dans Déclarations)</source>
            <translation>einzureichen und zu zahlen zwischen dem 15. und dem 24., je nach Unternehmen (Beträge unter Erklärungen)</translation>
        </message>
    </context>
</TS>
