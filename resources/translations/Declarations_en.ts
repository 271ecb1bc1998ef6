<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Achats</source>
            <translation>Purchases</translation>
        </message>
        <message>
            <source>Autres frais de déplacements</source>
            <translation>Other travel expenses</translation>
        </message>
        <message>
            <source>Autres frais divers de gestion</source>
            <translation>Other sundry management expenses</translation>
        </message>
        <message>
            <source>Autres impôts</source>
            <translation>Other taxes</translation>
        </message>
        <message>
            <source>Bénéfice (ligne 38 – ligne 45)</source>
            <translation>Profit (line 38 – line 45)</translation>
        </message>
        <message>
            <source>Charges sociales personnelles</source>
            <translation>Personal social contributions</translation>
        </message>
        <message>
            <source>Contribution sociale généralisée déductible</source>
            <translation>Deductible general social contribution (CSG)</translation>
        </message>
        <message>
            <source>Contribution économique territoriale</source>
            <translation>Local economic contribution (CET)</translation>
        </message>
        <message>
            <source>Divers à réintégrer (part personnelle des dépenses et amortissements à usage mixte)</source>
            <translation>Sundry items to add back (personal share of expenses and of mixed-use depreciation)</translation>
        </message>
        <message>
            <source>Dotation aux amortissements</source>
            <translation>Depreciation charge</translation>
        </message>
        <message>
            <source>Déficit (ligne 45 – ligne 38)</source>
            <translation>Deficit (line 45 – line 38)</translation>
        </message>
        <message>
            <source>Excédent (ligne 7 – ligne 33)</source>
            <translation>Surplus (line 7 – line 33)</translation>
        </message>
        <message>
            <source>Fournitures de bureau, frais de documentation, de correspondance et de téléphone</source>
            <translation>Office supplies, documentation, postage and telephone</translation>
        </message>
        <message>
            <source>Frais de réception, de représentation et de congrès</source>
            <translation>Entertainment, representation and conference expenses</translation>
        </message>
        <message>
            <source>Frais de véhicules</source>
            <translation>Vehicle expenses</translation>
        </message>
        <message>
            <source>Frais divers de gestion</source>
            <translation>Sundry management expenses</translation>
        </message>
        <message>
            <source>Frais financiers</source>
            <translation>Financial charges</translation>
        </message>
        <message>
            <source>Honoraires ne constituant pas des rétrocessions</source>
            <translation>Fees other than retrocessions</translation>
        </message>
        <message>
            <source>Insuffisance (ligne 33 – ligne 7)</source>
            <translation>Shortfall (line 33 – line 7)</translation>
        </message>
        <message>
            <source>Moins-values à court terme</source>
            <translation>Short-term capital losses</translation>
        </message>
        <message>
            <source>Montant net des recettes</source>
            <translation>Net receipts</translation>
        </message>
        <message>
            <source>Personnel intérimaire</source>
            <translation>Temporary staff</translation>
        </message>
        <message>
            <source>Pertes diverses</source>
            <translation>Sundry losses</translation>
        </message>
        <message>
            <source>Petit outillage</source>
            <translation>Small tools</translation>
        </message>
        <message>
            <source>Plus-values à court terme</source>
            <translation>Short-term capital gains</translation>
        </message>
        <message>
            <source>Primes d'assurances</source>
            <translation>Insurance premiums</translation>
        </message>
        <message>
            <source>Recettes encaissées y compris les remboursements de frais</source>
            <translation>Receipts collected, including reimbursed expenses</translation>
        </message>
        <message>
            <source>Taxe sur la valeur ajoutée</source>
            <translation>Value added tax</translation>
        </message>
        <message>
            <source>Total (lignes 34 à 37)</source>
            <translation>Total (lines 34 to 37)</translation>
        </message>
        <message>
            <source>Total (lignes 39 à 44)</source>
            <translation>Total (lines 39 to 44)</translation>
        </message>
        <message>
            <source>Total : %1</source>
            <translation>Total: %1</translation>
        </message>
        <message>
            <source>Total des dépenses (lignes 8 à 32)</source>
            <translation>Total expenses (lines 8 to 32)</translation>
        </message>
        <message>
            <source>Total des recettes</source>
            <translation>Total receipts</translation>
        </message>
        <message>
            <source>Transport et déplacements</source>
            <translation>Transport and travel</translation>
        </message>
        <message>
            <source>Travaux, fournitures et services extérieurs</source>
            <translation>Work, supplies and external services</translation>
        </message>
        <message>
            <source>dont cotisations facultatives Madelin</source>
            <translation>of which optional Madelin contributions</translation>
        </message>
        <message>
            <source>dont facultatives aux nouveaux plans d'épargne retraite</source>
            <translation>of which optional contributions to the new retirement savings plans</translation>
        </message>
        <message>
            <source>dont obligatoires</source>
            <translation>of which compulsory</translation>
        </message>
        <message>
            <source>TVA %1 — déclaration %2</source>
            <translation>VAT %1 — %2 return</translation>
        </message>
        <message>
            <source>À payer %1 (ligne 28)</source>
            <translation>To pay %1 (line 28)</translation>
        </message>
        <message>
            <source>Crédit de TVA %1 (ligne 25)</source>
            <translation>VAT credit %1 (line 25)</translation>
        </message>
        <message>
            <source>ligne %1</source>
            <translation>line %1</translation>
        </message>
        <message>
            <source>collectée à %1 : base %2 · TVA %3</source>
            <translation>collected at %1: base %2 · VAT %3</translation>
        </message>
        <message>
            <source>ligne 19 immobilisations %1</source>
            <translation>line 19 fixed assets %1</translation>
        </message>
        <message>
            <source>ligne 20 autres biens et services %1</source>
            <translation>line 20 other goods and services %1</translation>
        </message>
        <message>
            <source>ligne 23 total déductible %1</source>
            <translation>line 23 total deductible %1</translation>
        </message>
        <message>
            <source>Année 2026 : TVA collectée %1, déductible %2. Au régime simplifié, c'est la dernière déclaration annuelle (CA12), à déposer au plus tard le 4 mai 2027.</source>
            <translation>Year 2026: VAT collected %1, deductible %2. Under the simplified regime this is the last annual return (CA12), to be filed by 4 May 2027.</translation>
        </message>
        <message>
            <source>Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la déclaration CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1. Le régime simplifié (CA12 annuelle) est supprimé le 1er janvier 2027 : ensuite, déclaration trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option.</source>
            <translation>Services: VAT is due on receipts (unless you opted for invoicing); VAT is deductible when the period's expenses are paid, for their professional share only. Lines of the CA3 return (no. 3310-CA3-SD), amounts rounded to the euro, to be filed and paid online at %1. The simplified regime (annual CA12) ends on 1 January 2027: after that, quarterly returns up to 1 million euros of turnover, monthly above or by option.</translation>
        </message>
        <message>
            <source>Aucune TVA encaissée ni payée cette année.</source>
            <translation>No VAT collected or paid this year.</translation>
        </message>
    </context>
</TS>
