<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>à déposer et payer entre le 15 et le 24 selon l'entreprise (montants dans Déclarations)</source>
            <translation>a presentar y pagar entre el 15 y el 24 según la empresa (importes en Declaraciones)</translation>
        </message>
    </context>
</TS>
