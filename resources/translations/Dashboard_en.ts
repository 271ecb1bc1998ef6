<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 devis</source>
            <translation>%1 quote(s)</translation>
        </message>
        <message>
            <source>%1 dépense(s)</source>
            <translation>%1 expense(s)</translation>
        </message>
        <message>
            <source>%1 facture(s) fournisseur</source>
            <translation>%1 supplier bill(s)</translation>
        </message>
        <message>
            <source>%1 facture(s)</source>
            <translation>%1 invoice(s)</translation>
        </message>
        <message>
            <source>Accès rapides</source>
            <translation>Quick access</translation>
        </message>
        <message>
            <source>Année de création : plafond et seuils ajustés au prorata du temps d'activité.</source>
            <translation>Year of creation: ceiling and thresholds prorated to the time in business.</translation>
        </message>
        <message>
            <source>Année de création : seuils ajustés au prorata du temps d'activité.</source>
            <translation>Year of creation: thresholds prorated to the time in business.</translation>
        </message>
        <message>
            <source>Année en cours, à reporter au printemps %1.</source>
            <translation>Current year, to report in spring %1.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires encaissé de l'année (hors TVA), sans abattement. Sans versement libératoire ; avec, les cases sont 5TA, 5TB ou 5TE. À rapprocher de l'attestation fiscale de l'URSSAF.</source>
            <translation>Turnover received in the year (excluding VAT), without allowance. Without the flat-rate tax payment; with it, the boxes are 5TA, 5TB or 5TE. Compare with the URSSAF tax certificate.</translation>
        </message>
        <message>
            <source>Complétez le profil de l'entreprise (%1) pour émettre vos factures.</source>
            <translation>Complete the company profile (%1) to issue your invoices.</translation>
        </message>
        <message>
            <source>Cotisations ≈ %1</source>
            <translation>Contributions ≈ %1</translation>
        </message>
        <message>
            <source>Derniers documents</source>
            <translation>Recent documents</translation>
        </message>
        <message>
            <source>Devis en attente</source>
            <translation>Pending quotes</translation>
        </message>
        <message>
            <source>Déclaration de revenus (2042-C-PRO)</source>
            <translation>Income tax return (2042-C-PRO)</translation>
        </message>
        <message>
            <source>Dépenses %1</source>
            <translation>Expenses %1</translation>
        </message>
        <message>
            <source>Encaissement</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>Encaissé en %1</source>
            <translation>Received in %1</translation>
        </message>
        <message>
            <source>Estimation sur les encaissements hors TVA, au taux de votre régime ; seule l'URSSAF calcule le montant exact.</source>
            <translation>Estimate on receipts excluding VAT, at your scheme's rate; only the URSSAF calculates the exact amount.</translation>
        </message>
        <message>
            <source>Factures en retard</source>
            <translation>Overdue invoices</translation>
        </message>
        <message>
            <source>Franchise de TVA</source>
            <translation>VAT exemption threshold</translation>
        </message>
        <message>
            <source>Marquez des liens comme favoris pour les retrouver ici.</source>
            <translation>Mark links as favourites to find them here.</translation>
        </message>
        <message>
            <source>Numéros attribués deux fois (émission simultanée sur deux appareils) : %1. Annulez le doublon par un avoir et réémettez-le.</source>
            <translation>Numbers given twice (issued at the same time on two devices): %1. Cancel the duplicate with a credit note and issue it again.</translation>
        </message>
        <message>
            <source>Plafond micro dépassé : deux années consécutives de dépassement font sortir du régime.</source>
            <translation>Micro ceiling exceeded: two consecutive years above it take you out of the scheme.</translation>
        </message>
        <message>
            <source>Plafond micro</source>
            <translation>Micro ceiling</translation>
        </message>
        <message>
            <source>Reste ≈ %1</source>
            <translation>Left ≈ %1</translation>
        </message>
        <message>
            <source>Revenus %1 — case %2</source>
            <translation>Income %1 — box %2</translation>
        </message>
        <message>
            <source>Rien à faire pour l'instant.</source>
            <translation>Nothing to do for now.</translation>
        </message>
        <message>
            <source>Seuil de franchise dépassé : la TVA sera due à partir du 1er janvier prochain (ou dès le dépassement du seuil majoré). Ce jour-là, désactivez la franchise dans Entreprise.</source>
            <translation>Exemption threshold exceeded: VAT will be due from next 1 January (or as soon as the higher threshold is exceeded). On that day, turn the exemption off in Company.</translation>
        </message>
        <message>
            <source>Seuil majoré de TVA : %1</source>
            <translation>Higher VAT threshold: %1</translation>
        </message>
        <message>
            <source>Seuil majoré de TVA dépassé : la TVA est due dès le jour du dépassement. Contactez votre service des impôts, puis désactivez la franchise dans Entreprise.</source>
            <translation>Higher VAT threshold exceeded: VAT is due from the day it was exceeded. Contact your tax office, then turn the exemption off in Company.</translation>
        </message>
        <message>
            <source>Seuils %1</source>
            <translation>Thresholds %1</translation>
        </message>
        <message>
            <source>Tout voir (%1)</source>
            <translation>See all (%1)</translation>
        </message>
        <message>
            <source>Voir les dépenses à payer</source>
            <translation>See the bills to pay</translation>
        </message>
        <message>
            <source>Vos devis et factures apparaîtront ici.</source>
            <translation>Your quotes and invoices will appear here.</translation>
        </message>
        <message>
            <source>Vous approchez d'un seuil (80 % atteints).</source>
            <translation>You are nearing a threshold (80% reached).</translation>
        </message>
        <message>
            <source>aucune facture fournisseur</source>
            <translation>no supplier bill</translation>
        </message>
        <message>
            <source>dont %1 en retard (%2)</source>
            <translation>of which %1 overdue (%2)</translation>
        </message>
        <message>
            <source>dont %1 en retard</source>
            <translation>of which %1 overdue</translation>
        </message>
        <message>
            <source>sur %1</source>
            <translation>of %1</translation>
        </message>
        <message>
            <source>À encaisser</source>
            <translation>To collect</translation>
        </message>
        <message>
            <source>À reporter au printemps %1, avec votre déclaration de revenus.</source>
            <translation>To report in spring %1, with your income tax return.</translation>
        </message>
        <message>
            <source>échue le %1</source>
            <translation>due on %1</translation>
        </message>
    </context>
</TS>
