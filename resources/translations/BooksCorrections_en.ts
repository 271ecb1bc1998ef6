<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Avoirs déduits</source>
            <translation>Credit notes deducted</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Payé %1 · avoirs %2 · reste %3</source>
            <translation>Paid %1 · credit notes %2 · %3 left</translation>
        </message>
        <message>
            <source>Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la déclaration mensuelle CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1.</source>
            <translation>Services: VAT is due on receipts (unless you opted for invoicing); VAT is deductible when the period's expenses are paid, for their professional share only. Lines of the monthly CA3 return (no. 3310-CA3-SD), amounts rounded to the euro, to be filed and paid online at %1.</translation>
        </message>
    </context>
</TS>
