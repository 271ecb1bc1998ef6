<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 de chiffre d'affaires pour les services, %2 pour la vente. Au-dessus du plafond deux années de suite, vous passez au réel le 1er janvier suivant.</source>
            <translation>%1 of turnover for services, %2 for sales. Above the ceiling two years in a row, you move to the real regime on the following 1 January.</translation>
        </message>
        <message>
            <source>%1 du chiffre d'affaires, plus %2 pour la formation professionnelle.</source>
            <translation>%1 of turnover, plus %2 for vocational training.</translation>
        </message>
        <message>
            <source>Amortissement</source>
            <translation>Depreciation</translation>
        </message>
        <message>
            <source>Assimilé salarié</source>
            <translation>Treated as an employee</translation>
        </message>
        <message>
            <source>Au réel, Tavolin suit la TVA déductible, la part professionnelle des dépenses à usage mixte et les immobilisations. En BNC, il tient le livre-journal et prépare les cases de la 2035 ; en BIC, il suit les dépenses à payer et prépare l'export pour l'expert-comptable, sans remplir la 2031 (Entreprise › Statut, « Réel »).</source>
            <translation>Under the real regime, Tavolin tracks deductible VAT, the business share of mixed-use expenses and fixed assets. For BNC it keeps the cash journal and prepares the boxes of form 2035; for BIC it tracks the expenses to pay and prepares the export for the accountant, without filling in form 2031 (Company › Status, “Real”).</translation>
        </message>
        <message>
            <source>Au-delà du seuil</source>
            <translation>Above the threshold</translation>
        </message>
        <message>
            <source>Au-delà du seuil de base, la TVA est due à partir du 1er janvier suivant ; au-delà du seuil majoré (%1 pour les services, %2 pour la vente), dès le jour du dépassement.</source>
            <translation>Above the base threshold, VAT is due from the following 1 January; above the increased threshold (%1 for services, %2 for sales), from the day it is exceeded.</translation>
        </message>
        <message>
            <source>Aucun plafond ni seuil de franchise ne s'applique : la TVA est déjà facturée.</source>
            <translation>No ceiling or exemption threshold applies: VAT is already charged.</translation>
        </message>
        <message>
            <source>BNC ou BIC</source>
            <translation>BNC or BIC</translation>
        </message>
        <message>
            <source>Bénéfice</source>
            <translation>Profit</translation>
        </message>
        <message>
            <source>Bénéfices industriels et commerciaux : le commerce, l'artisanat et certains services.</source>
            <translation>Industrial and commercial profits: trade, crafts and some services.</translation>
        </message>
        <message>
            <source>Bénéfices non commerciaux : les métiers libéraux (conseil, formation, informatique, création…).</source>
            <translation>Non-commercial profits: the liberal professions (consulting, training, IT, creative work…).</translation>
        </message>
        <message>
            <source>Ce que vous payez pour votre protection sociale : maladie, retraite, famille.</source>
            <translation>What you pay for your social protection: health, pension, family.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires</source>
            <translation>Turnover</translation>
        </message>
        <message>
            <source>Comparatif des structures unipersonnelles</source>
            <translation>Comparison of single-owner structures</translation>
        </message>
        <message>
            <source>Cotisation foncière des entreprises : un impôt local payé chaque année en décembre (pas l'année de création).</source>
            <translation>Business property contribution: a local tax paid every December (not in the year of creation).</translation>
        </message>
        <message>
            <source>Cotisations</source>
            <translation>Contributions</translation>
        </message>
        <message>
            <source>D'après la fiche Entreprise ; seuils de l'année en cours.</source>
            <translation>From the Company record; thresholds of the current year.</translation>
        </message>
        <message>
            <source>Dans l'EI : micro ou réel</source>
            <translation>Sole trader: micro or real regime</translation>
        </message>
        <message>
            <source>Dans la société : SASU ou EURL</source>
            <translation>Company: SASU or EURL</translation>
        </message>
        <message>
            <source>Dans les deux cas, la comptabilité est d'engagement. Tavolin suit les factures à encaisser et les dépenses à payer, et prépare l'export pour l'expert-comptable (FEC, pièces, justificatifs) ; le bilan, la liasse fiscale et l'impôt restent chez lui.</source>
            <translation>In both cases, the books are kept on an accrual basis. Tavolin tracks the invoices to collect and the expenses to pay, and prepares the export for the accountant (FEC, documents, receipts); the balance sheet, the tax return package and the tax stay with them.</translation>
        </message>
        <message>
            <source>Date de clôture de l'exercice comptable</source>
            <translation>Closing date of the financial year</translation>
        </message>
        <message>
            <source>Deux façons d'être chef d'entreprise seul</source>
            <translation>Two ways of running a business alone</translation>
        </message>
        <message>
            <source>EI ou société, micro ou réel, IR ou IS, TVA : l'essentiel</source>
            <translation>Sole trader or company, micro or real, income or corporate tax, VAT: the essentials</translation>
        </message>
        <message>
            <source>EURL : ce qu'il faut savoir</source>
            <translation>EURL: what you need to know</translation>
        </message>
        <message>
            <source>En dessous du seuil de base (%1 pour les services, %2 pour la vente), vous ne facturez pas de TVA. Vos factures portent la mention « %3 ».</source>
            <translation>Below the base threshold (%1 for services, %2 for sales), you charge no VAT. Your invoices carry the mention “%3”.</translation>
        </message>
        <message>
            <source>Exercice</source>
            <translation>Financial year</translation>
        </message>
        <message>
            <source>Exercice comptable</source>
            <translation>Financial year</translation>
        </message>
        <message>
            <source>Expert-comptable</source>
            <translation>Accountant</translation>
        </message>
        <message>
            <source>Franchise en base</source>
            <translation>VAT exemption scheme</translation>
        </message>
        <message>
            <source>IR ou IS</source>
            <translation>Income tax or corporate tax</translation>
        </message>
        <message>
            <source>Impôt et cotisations portent sur le bénéfice réel : les recettes moins les dépenses. Il faut une vraie comptabilité et une déclaration de résultat chaque année.</source>
            <translation>Tax and contributions are based on the actual profit: receipts minus expenses. It takes proper bookkeeping and a profit return every year.</translation>
        </message>
        <message>
            <source>Impôt sur le revenu (IR)</source>
            <translation>Income tax (IR)</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés</source>
            <translation>Corporate tax</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés (IS)</source>
            <translation>Corporate tax (IS)</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés et dividendes : taux 2026 relevés le 03/11/2026 (%1, fiches F23575 et A18796).</source>
            <translation>Corporate tax and dividends: 2026 rates recorded on 03/11/2026 (%1, pages F23575 and A18796).</translation>
        </message>
        <message>
            <source>Information générale, pas un conseil personnalisé. Chiffres de l'année en cours, à vérifier chaque année.</source>
            <translation>General information, not personal advice. Figures of the current year, to be checked every year.</translation>
        </message>
        <message>
            <source>L'entrepreneur individuel et le gérant d'EURL. Cotisations à l'URSSAF : sur le chiffre d'affaires en micro, sur le revenu au réel.</source>
            <translation>The sole trader and the manager of an EURL. Contributions to URSSAF: on turnover under the micro regime, on income under the real regime.</translation>
        </message>
        <message>
            <source>L'entreprise est une « personne » à part, avec sa dénomination, son capital et son siège. Seul, on crée une SASU (vous en êtes le président) ou une EURL (vous en êtes le gérant).</source>
            <translation>The business is a separate “person”, with its own name, capital and registered office. Alone, you set up an SASU (you are its president) or an EURL (you are its manager).</translation>
        </message>
        <message>
            <source>L'organisme qui collecte les cotisations sociales.</source>
            <translation>The body that collects social contributions.</translation>
        </message>
        <message>
            <source>La TVA</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>La TVA : au-delà du seuil de franchise, vous la facturez et la reversez.</source>
            <translation>VAT: above the exemption threshold, you charge it and pay it over.</translation>
        </message>
        <message>
            <source>La TVA ne dépend pas du statut : EI ou société, la règle est la même.</source>
            <translation>VAT does not depend on the legal status: sole trader or company, the rule is the same.</translation>
        </message>
        <message>
            <source>La catégorie change le taux des cotisations, l'abattement et le plafond du micro.</source>
            <translation>The category changes the contribution rate, the flat-rate allowance and the micro ceiling.</translation>
        </message>
        <message>
            <source>La déclaration annuelle du bénéfice des activités commerciales (BIC) au régime réel.</source>
            <translation>The annual profit return of commercial activities (BIC) under the real regime.</translation>
        </message>
        <message>
            <source>La déclaration annuelle du bénéfice des activités libérales au régime réel.</source>
            <translation>The annual profit return of liberal professions under the real regime.</translation>
        </message>
        <message>
            <source>La part du prix d'une immobilisation déduite chaque année, sur sa durée d'utilisation.</source>
            <translation>The share of a fixed asset's price deducted each year, over its useful life.</translation>
        </message>
        <message>
            <source>La période dont on arrête les comptes : douze mois en général, à la date de clôture choisie.</source>
            <translation>The period for which the accounts are closed: usually twelve months, at the chosen closing date.</translation>
        </message>
        <message>
            <source>La société paie %1 sur son bénéfice jusqu'à %2, puis %3 au-delà (PME qui en remplit les conditions). Vous payez ensuite personnellement sur ce que vous retirez : un salaire, ou des dividendes au prélèvement forfaitaire de %4 (%5).</source>
            <translation>The company pays %1 on its profit up to %2, then %3 above (for SMEs that meet the conditions). You then pay personally on what you take out: a salary, or dividends at the flat-rate levy of %4 (%5).</translation>
        </message>
        <message>
            <source>La « déclaration contrôlée » : un livre-journal des recettes et des dépenses, un registre des immobilisations et des amortissements, et chaque année la déclaration 2035. On peut aussi le choisir sur option, même sous le plafond du micro.</source>
            <translation>The “déclaration contrôlée”: a cash journal of receipts and expenses, a register of fixed assets and depreciation, and form 2035 every year. It can also be chosen as an option, even below the micro ceiling.</translation>
        </message>
        <message>
            <source>Le bénéfice s'ajoute à vos autres revenus et suit la tranche d'imposition de votre foyer. C'est la règle de l'EI, et celle de l'EURL sauf option pour l'IS.</source>
            <translation>The profit is added to your other income and taxed at your household's bracket. This is the rule for sole traders, and for the EURL unless it opts for corporate tax.</translation>
        </message>
        <message>
            <source>Le chiffre d'affaires moins les dépenses.</source>
            <translation>Turnover minus expenses.</translation>
        </message>
        <message>
            <source>Le fichier des écritures comptables : toutes les écritures de l'exercice, dans le format demandé par l'administration fiscale.</source>
            <translation>The accounting entries file: every entry of the financial year, in the format the tax administration asks for.</translation>
        </message>
        <message>
            <source>Le numéro de l'entreprise (9 chiffres) et celui de son établissement (14 chiffres).</source>
            <translation>The number of the business (9 digits) and that of its establishment (14 digits).</translation>
        </message>
        <message>
            <source>Le professionnel qui tient ou vérifie la comptabilité et conseille sur le statut.</source>
            <translation>The professional who keeps or checks the books and advises on the legal status.</translation>
        </message>
        <message>
            <source>Le président de SASU payé par un salaire cotise comme un salarié (maladie, retraite), mais sans assurance chômage. Payé seulement en dividendes, il ne paie pas de cotisations et n'acquiert pas de droits à la retraite.</source>
            <translation>An SASU president paid a salary contributes like an employee (health, pension), but without unemployment insurance. Paid only in dividends, they pay no contributions and earn no pension rights.</translation>
        </message>
        <message>
            <source>Le réel des activités commerciales (BIC)</source>
            <translation>The real regime for commercial activities (BIC)</translation>
        </message>
        <message>
            <source>Le réel des activités libérales</source>
            <translation>The real regime for liberal professions</translation>
        </message>
        <message>
            <source>Le régime réel : après deux années de suite au-dessus du plafond du micro.</source>
            <translation>The real regime: after two years in a row above the micro ceiling.</translation>
        </message>
        <message>
            <source>Le total de vos ventes hors TVA, avant de retirer les dépenses.</source>
            <translation>The total of your sales excluding VAT, before taking off expenses.</translation>
        </message>
        <message>
            <source>Les comptes s'arrêtent à la date de clôture choisie dans les statuts, en général tous les douze mois ; le premier exercice peut être plus court ou plus long, dans la limite de 24 mois.</source>
            <translation>The accounts are closed at the date chosen in the articles, usually every twelve months; the first financial year may be shorter or longer, up to 24 months.</translation>
        </message>
        <message>
            <source>Les cotisations sont un pourcentage du chiffre d'affaires encaissé. L'impôt se calcule sur le chiffre d'affaires, après un abattement forfaitaire. Presque pas de comptabilité : un livre des recettes et, pour la vente, un registre des achats.</source>
            <translation>Contributions are a percentage of the turnover collected. Tax is computed on turnover after a flat-rate allowance. Almost no bookkeeping: a receipts book and, for sales, a purchases register.</translation>
        </message>
        <message>
            <source>Les mots à connaître</source>
            <translation>Words to know</translation>
        </message>
        <message>
            <source>Mentions obligatoires des factures</source>
            <translation>Mandatory mentions on invoices</translation>
        </message>
        <message>
            <source>Plafond</source>
            <translation>Ceiling</translation>
        </message>
        <message>
            <source>Pourquoi des entrepreneurs passent en SASU quand ils gagnent davantage : le bénéfice laissé dans la société ne supporte que l'impôt sur les sociétés, souvent moins que la tranche d'impôt sur le revenu du foyer, et l'on choisit ce que l'on se verse. Pour une petite activité, la micro-entreprise reste plus simple et moins chère.</source>
            <translation>Why business owners move to an SASU when they earn more: profit left in the company bears only corporate tax, often less than the household's income-tax bracket, and you choose what you pay yourself. For a small activity, the micro-enterprise stays simpler and cheaper.</translation>
        </message>
        <message>
            <source>Protection sociale</source>
            <translation>Social protection</translation>
        </message>
        <message>
            <source>Quand l'activité grandit</source>
            <translation>When the business grows</translation>
        </message>
        <message>
            <source>Réel simplifié et réel normal des BIC</source>
            <translation>Simplified and normal real regimes for BIC</translation>
        </message>
        <message>
            <source>Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe pour les services et %2 pour la vente, réel normal au-delà. La comptabilité est d'engagement : une vente compte à la date de la facture, une dépense à celle de la facture du fournisseur, payées ou non. Chaque année, la déclaration 2031 et ses annexes (2033 au réel simplifié, 2050 et suivantes au réel normal), le plus souvent établies par un expert-comptable.</source>
            <translation>Simplified real regime up to %1 of turnover excluding VAT for services and %2 for sales, normal real regime above. The books are on an accrual basis: a sale counts at the invoice date, an expense at the date of the supplier's invoice, paid or not. Every year, form 2031 and its schedules (2033 under the simplified regime, 2050 onwards under the normal regime), usually prepared by an accountant.</translation>
        </message>
        <message>
            <source>Régime réel</source>
            <translation>Real regime</translation>
        </message>
        <message>
            <source>Société</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Sociétés, réel des BIC et exercice comptable : règles relevées le 04/11/2026 (%1, fiches F37777, F32919 et F32069 ; %2 ; BOFiP, BOI-BAREME-000044 et BOI-BIC-BASE-20).</source>
            <translation>Companies, BIC real regime and financial year: rules recorded on 04/11/2026 (%1, pages F37777, F32919 and F32069; %2; BOFiP, BOI-BAREME-000044 and BOI-BIC-BASE-20).</translation>
        </message>
        <message>
            <source>Taux %1 de l'activité « %2 »</source>
            <translation>%1 rates for the activity “%2”</translation>
        </message>
        <message>
            <source>Travailleur indépendant</source>
            <translation>Self-employed worker</translation>
        </message>
        <message>
            <source>Un bien durable acheté pour l'activité (ordinateur, mobilier…) : au-delà de 500 € HT, il ne se déduit pas en une fois mais s'amortit.</source>
            <translation>A durable item bought for the business (computer, furniture…): above €500 excluding VAT, it is not deducted at once but depreciated.</translation>
        </message>
        <message>
            <source>Une EI peut aussi opter pour l'IS.</source>
            <translation>A sole trader can also opt for corporate tax.</translation>
        </message>
        <message>
            <source>Une SARL à un seul associé, qui en est souvent le gérant. Ses bénéfices sont imposés à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les sociétés : avant la fin du troisième mois de l'exercice, révocable jusqu'au cinquième exercice suivant, définitive ensuite. Le gérant associé unique est travailleur indépendant. Pas de capital minimum.</source>
            <translation>An SARL with a single partner, who is often its manager. Its profits are taxed under income tax in the partner's name (BIC or BNC), unless it opts for corporate tax: before the end of the third month of the financial year, revocable until the fifth following year, final after that. The sole partner-manager is self-employed. No minimum capital.</translation>
        </message>
        <message>
            <source>Une SAS à un seul associé, dirigée par son président. Elle paie l'impôt sur les sociétés ; le président rémunéré est assimilé salarié.</source>
            <translation>An SAS with a single shareholder, run by its president. It pays corporate tax; a paid president is treated as an employee.</translation>
        </message>
        <message>
            <source>Votre situation</source>
            <translation>Your situation</translation>
        </message>
        <message>
            <source>Vous travaillez en votre nom. Vos nom et prénom figurent sur les factures, suivis de la mention « EI ».</source>
            <translation>You work in your own name. Your first and last name appear on invoices, followed by the mention “EI”.</translation>
        </message>
        <message>
            <source>Éventuellement une société, après une simulation avec un expert-comptable.</source>
            <translation>Possibly a company, after a simulation with an accountant.</translation>
        </message>
    </context>
</TS>
