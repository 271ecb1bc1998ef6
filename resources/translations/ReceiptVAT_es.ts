<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Encaissé sans TVA comptée : %1 (recettes sans facture dont le taux de TVA n'est pas indiqué)</source>
            <translation>Cobrado sin IVA contabilizado: %1 (ingresos sin factura cuyo tipo de IVA no se indica)</translation>
        </message>
        <message>
            <source>Taux non indiqué</source>
            <translation>Tipo no indicado</translation>
        </message>
        <message>
            <source>Base %1 · TVA %2</source>
            <translation>Base %1 · IVA %2</translation>
        </message>
    </context>
</TS>
