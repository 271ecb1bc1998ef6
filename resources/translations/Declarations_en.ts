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
        <message>
            <source>%1 dépense(s) dans « Impôts et cotisations » : classez-les en cotisations sociales, CSG déductible, CFE ou autres impôts (comptées en « Autres impôts » en attendant).</source>
            <translation>%1 expense(s) in “Taxes and contributions”: file them as social contributions, deductible CSG, CFE or other taxes (counted as “Other taxes” meanwhile).</translation>
        </message>
        <message>
            <source>Aide à la déclaration 2035 — revenus %1</source>
            <translation>Form 2035 help — %1 income</translation>
        </message>
        <message>
            <source>Comptabilité tenue hors taxe (case CV), résultat d'après les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme sur le formulaire.</source>
            <translation>Books kept net of VAT (box CV), result under the cash-basis rules (box AK). Amounts in euros without cents, as on the form.</translation>
        </message>
        <message>
            <source>Débours (AB) et honoraires rétrocédés (AC) ne sont pas suivis par Tavolin : ajoutez-les s'il y en a. Information générale, à vérifier avant de déclarer.</source>
            <translation>Disbursements (AB) and retroceded fees (AC) are not tracked by Tavolin: add them if you have any. General information, to check before filing.</translation>
        </message>
        <message>
            <source>Frais de véhicule : plafond d'amortissement des véhicules de tourisme et barème kilométrique ne sont pas calculés par Tavolin, à vérifier.</source>
            <translation>Vehicle expenses: the depreciation ceiling of passenger cars and the mileage scale are not computed by Tavolin; please check.</translation>
        </message>
        <message>
            <source>Franchise en base de TVA : cochez « Non assujetti à la TVA » (case AT). Résultat d'après les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme sur le formulaire.</source>
            <translation>VAT exemption: tick “Not liable to VAT” (box AT). Result under the cash-basis rules (box AK). Amounts in euros without cents, as on the form.</translation>
        </message>
        <message>
            <source>Liasse 2035, 2035-A et 2035-B à déposer en ligne (obligatoire ; 15 jours de plus accordés aux télédéclarations), puis le bénéfice à reporter sur votre déclaration de revenus (2042-C-PRO).</source>
            <translation>Forms 2035, 2035-A and 2035-B to be filed online (compulsory; 15 extra days for online filing), then the profit to carry over to your income tax return (2042-C-PRO).</translation>
        </message>
        <message>
            <source>Montant des immobilisations (bases amortissables hors TVA déductible)</source>
            <translation>Fixed assets (depreciable bases net of deductible VAT)</translation>
        </message>
        <message>
            <source>Plus-value à long terme de %1 : elle ne s'ajoute pas à la 2035-B, elle se déclare en page 1 de la 2035 (taux de 12,8 %) puis sur la 2042-C-PRO.</source>
            <translation>Long-term capital gain of %1: it is not added on the 2035-B but declared on page 1 of the 2035 (12.8 % rate) and then on the 2042-C-PRO.</translation>
        </message>
        <message>
            <source>Plus-values : exonération possible après cinq ans d'activité si la moyenne de vos recettes ne dépasse pas 90 000 € (partielle jusqu'à 126 000 €, art. 151 septies du CGI), non calculée par Tavolin.</source>
            <translation>Capital gains: exemption possible after five years of activity if your average receipts do not exceed €90,000 (partial up to €126,000, art. 151 septies CGI), not computed by Tavolin.</translation>
        </message>
        <message>
            <source>Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible en %3 ; saisissez le montant déductible (BOI-BNC-BASE-40-60-60).</source>
            <translation>Meals: only the part between %1 (meal at home) and %2 per meal is deductible in %3; enter the deductible amount (BOI-BNC-BASE-40-60-60).</translation>
        </message>
        <message>
            <source>TVA afférente aux achats (hors immobilisations)</source>
            <translation>VAT on purchases (excluding fixed assets)</translation>
        </message>
        <message>
            <source>TVA afférente aux recettes brutes</source>
            <translation>VAT on gross receipts</translation>
        </message>
        <message>
            <source>Bénéfice imposé à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les sociétés ; le gérant associé unique est travailleur indépendant.</source>
            <translation>Profit taxed under income tax in the partner's name (BIC or BNC), unless corporation tax is opted for; the sole managing partner is self-employed.</translation>
        </message>
        <message>
            <source>Bénéfice imposé à l'impôt sur les sociétés ; le président rémunéré est assimilé salarié.</source>
            <translation>Profit taxed under corporation tax; a paid president is treated as an employee.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice à la date de clôture choisie : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces).</source>
            <translation>Accrual accounting, financial year ending on the chosen closing date: Tavolin tracks the bills to pay and the fixed assets and prepares the export for the accountant (FEC and receipts).</translation>
        </message>
        <message>
            <source>Déclaration contrôlée : comptabilité de trésorerie sur l'année civile, livre-journal et déclaration 2035, que Tavolin prépare.</source>
            <translation>Controlled declaration: cash-basis books over the calendar year, cash journal and form 2035, which Tavolin prepares.</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au régime micro</source>
            <translation>Sole trader under the micro regime</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au régime réel</source>
            <translation>Sole trader under the real regime</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil de base (services)</source>
            <translation>VAT exemption, base threshold (services)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil de base (vente)</source>
            <translation>VAT exemption, base threshold (sales)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil majoré (services)</source>
            <translation>VAT exemption, increased threshold (services)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil majoré (vente)</source>
            <translation>VAT exemption, increased threshold (sales)</translation>
        </message>
        <message>
            <source>Plafond du micro (services)</source>
            <translation>Micro regime ceiling (services)</translation>
        </message>
        <message>
            <source>Plafond du micro (vente)</source>
            <translation>Micro regime ceiling (sales)</translation>
        </message>
        <message>
            <source>Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe, réel normal au-delà : déclaration 2031, établie avec votre expert-comptable.</source>
            <translation>Simplified real regime up to %1 of turnover excluding VAT, normal real regime above: form 2031, prepared with your accountant.</translation>
        </message>
        <message>
            <source>TVA facturée</source>
            <translation>VAT charged</translation>
        </message>
        <message>
            <source>activité libérale (BNC)</source>
            <translation>liberal profession (BNC)</translation>
        </message>
        <message>
            <source>activité libérale réglementée (BNC)</source>
            <translation>regulated liberal profession (BNC)</translation>
        </message>
        <message>
            <source>franchise de TVA</source>
            <translation>VAT exemption</translation>
        </message>
        <message>
            <source>prestations de services artisanales (BIC)</source>
            <translation>craft services (BIC)</translation>
        </message>
        <message>
            <source>prestations de services commerciales (BIC)</source>
            <translation>commercial services (BIC)</translation>
        </message>
        <message>
            <source>vente de marchandises (BIC)</source>
            <translation>sale of goods (BIC)</translation>
        </message>
        <message>
            <source>Période du %1 au %2</source>
            <translation>Period from %1 to %2</translation>
        </message>
        <message>
            <source>CA %1</source>
            <translation>Turnover %1</translation>
        </message>
        <message>
            <source>cotisations ≈ %1</source>
            <translation>contributions ≈ %1</translation>
        </message>
        <message>
            <source>Dans %1 jour(s)</source>
            <translation>In %1 day(s)</translation>
        </message>
        <message>
            <source>Passée le %1</source>
            <translation>Past on %1</translation>
        </message>
        <message>
            <source>un montant par trimestre à saisir (Déclarations)</source>
            <translation>one amount per quarter to enter (Declarations)</translation>
        </message>
        <message>
            <source>un montant par mois à saisir (Déclarations)</source>
            <translation>one amount per month to enter (Declarations)</translation>
        </message>
        <message>
            <source>Aide à la déclaration et livre-journal dans Déclarations.</source>
            <translation>Filing help and cash journal in Declarations.</translation>
        </message>
        <message>
            <source>Prochaines échéances</source>
            <translation>Upcoming deadlines</translation>
        </message>
        <message>
            <source>Aide à la 2035 en PDF…</source>
            <translation>Form 2035 help as PDF…</translation>
        </message>
        <message>
            <source>Autoentrepreneur</source>
            <translation>Auto-entrepreneur</translation>
        </message>
        <message>
            <source>Cotisations ≈ %1</source>
            <translation>Contributions ≈ %1</translation>
        </message>
        <message>
            <source>Du %1 au %2</source>
            <translation>From %1 to %2</translation>
        </message>
        <message>
            <source>Déclaration 2035, TVA, CFE et export pour l'expert-comptable</source>
            <translation>Form 2035, VAT, CFE and export for the accountant</translation>
        </message>
        <message>
            <source>Export pour l'expert-comptable, TVA et CFE</source>
            <translation>Export for the accountant, VAT and CFE</translation>
        </message>
        <message>
            <source>Exporter les déclarations en PDF</source>
            <translation>Export the declarations as PDF</translation>
        </message>
        <message>
            <source>Franchise en base de TVA : vos factures ne portent pas de TVA, il n'y en a pas à déclarer. Le seuil est suivi au tableau de bord.</source>
            <translation>VAT exemption threshold scheme: your invoices carry no VAT, so there is none to declare. The threshold is tracked on the dashboard.</translation>
        </message>
        <message>
            <source>Livre-journal en CSV (tableur)…</source>
            <translation>Cash journal as CSV (spreadsheet)…</translation>
        </message>
        <message>
            <source>Livre-journal en PDF…</source>
            <translation>Cash journal as PDF…</translation>
        </message>
        <message>
            <source>Montants à déclarer : recettes encaissées sur la période. Cotisations estimées avec les barèmes intégrés ; le montant exact est calculé par l'URSSAF.</source>
            <translation>Amounts to declare: receipts collected in the period. Contributions estimated with the built-in rates; the exact amount is calculated by URSSAF.</translation>
        </message>
        <message>
            <source>Ouvrir l'espace professionnel d'%1</source>
            <translation>Open the professional area of %1</translation>
        </message>
        <message>
            <source>Sur le formulaire de l'URSSAF, un montant par mois :</source>
            <translation>On the URSSAF form, one amount per month:</translation>
        </message>
        <message>
            <source>Sur le formulaire de l'URSSAF, un montant par trimestre :</source>
            <translation>On the URSSAF form, one amount per quarter:</translation>
        </message>
        <message>
            <source>dont ACRE − %1</source>
            <translation>incl. ACRE − %1</translation>
        </message>
        <message>
            <source>du %1 au %2</source>
            <translation>from %1 to %2</translation>
        </message>
        <message>
            <source>l. %1</source>
            <translation>l. %1</translation>
        </message>
        <message>
            <source>première déclaration</source>
            <translation>first declaration</translation>
        </message>
        <message>
            <source>période en cours</source>
            <translation>current period</translation>
        </message>
        <message>
            <source>À déclarer avant le %1</source>
            <translation>To declare by %1</translation>
        </message>
        <message>
            <source>à venir</source>
            <translation>upcoming</translation>
        </message>
    </context>
</TS>
