<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Avoirs déduits</source>
            <translation>Abonos deducidos</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Payé %1 · avoirs %2 · reste %3</source>
            <translation>Pagado %1 · abonos %2 · quedan %3</translation>
        </message>
        <message>
            <source>Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la déclaration mensuelle CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1.</source>
            <translation>Prestaciones de servicios: IVA devengado en los cobros (salvo opción por los débitos); IVA deducible al pagar los gastos del periodo, solo la parte profesional. Líneas de la declaración mensual CA3 (n.º 3310-CA3-SD), importes redondeados al euro, que se declaran y pagan en línea en %1.</translation>
        </message>
    </context>
</TS>
