<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Avoirs déduits</source>
            <translation>Abgezogene Gutschriften</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Payé %1 · avoirs %2 · reste %3</source>
            <translation>Bezahlt %1 · Gutschriften %2 · offen %3</translation>
        </message>
        <message>
            <source>Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la déclaration mensuelle CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1.</source>
            <translation>Dienstleistungen: USt geschuldet bei Vereinnahmung (außer bei Option für Soll-Versteuerung); Vorsteuer abziehbar bei Zahlung der Ausgaben des Zeitraums, nur für den beruflichen Anteil. Zeilen der monatlichen Erklärung CA3 (Nr. 3310-CA3-SD), auf volle Euro gerundet, online zu erklären und zu zahlen unter %1.</translation>
        </message>
    </context>
</TS>
