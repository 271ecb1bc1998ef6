<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 compte(s) remplacé(s).</source>
            <translation>%1 account(s) replaced.</translation>
        </message>
        <message>
            <source>Activité et TVA</source>
            <translation>Activity and VAT</translation>
        </message>
        <message>
            <source>Afficher le nom de la marque à côté du logo</source>
            <translation>Show the brand name next to the logo</translation>
        </message>
        <message>
            <source>Ajouter un logo…</source>
            <translation>Add a logo…</translation>
        </message>
        <message>
            <source>Ajouter une marque</source>
            <translation>Add a brand</translation>
        </message>
        <message>
            <source>Archivée (n'est plus proposée pour les nouveaux documents)</source>
            <translation>Archived (no longer offered for new documents)</translation>
        </message>
        <message>
            <source>Assurance professionnelle (obligatoire pour certains métiers)</source>
            <translation>Professional insurance (compulsory for some trades)</translation>
        </message>
        <message>
            <source>Assureur, n° de contrat, couverture géographique</source>
            <translation>Insurer, policy no., geographical cover</translation>
        </message>
        <message>
            <source>Aucun document ne l'utilise.</source>
            <translation>No document uses it.</translation>
        </message>
        <message>
            <source>Barèmes 2026 relevés le 23/10/2026 (à vérifier sur %1 et %2).</source>
            <translation>2026 scales recorded on 23/10/2026 (check on %1 and %2).</translation>
        </message>
        <message>
            <source>Bénéficiaire de l'ACRE</source>
            <translation>ACRE beneficiary</translation>
        </message>
        <message>
            <source>Catégorie d'activité</source>
            <translation>Activity category</translation>
        </message>
        <message>
            <source>Ce fichier est trop volumineux pour un logo (20 Mo au plus).</source>
            <translation>This file is too large for a logo (20 MB at most).</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une image lisible : choisissez un logo PNG, JPEG ou WebP.</source>
            <translation>This file is not a readable image: choose a PNG, JPEG or WebP logo.</translation>
        </message>
        <message>
            <source>Celui de l'entreprise (Réglages)</source>
            <translation>The company's (Settings)</translation>
        </message>
        <message>
            <source>Ces informations figurent sur vos devis et factures</source>
            <translation>This information appears on your quotes and invoices</translation>
        </message>
        <message>
            <source>Cette image est trop grande (40 mégapixels au plus) : réduisez-la avant de l'importer.</source>
            <translation>This image is too large (40 megapixels at most): reduce it before importing it.</translation>
        </message>
        <message>
            <source>Changer de statut</source>
            <translation>Change status</translation>
        </message>
        <message>
            <source>Changer le logo…</source>
            <translation>Change the logo…</translation>
        </message>
        <message>
            <source>Choisir un logo</source>
            <translation>Choose a logo</translation>
        </message>
        <message>
            <source>Clôture du premier exercice</source>
            <translation>End of the first financial year</translation>
        </message>
        <message>
            <source>Code APE</source>
            <translation>APE code</translation>
        </message>
        <message>
            <source>Compléter le profil</source>
            <translation>Complete the profile</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt (sur le revenu de l'associé, sauf option pour l'impôt sur les sociétés) et les comptes annuels restent chez votre expert-comptable.</source>
            <translation>Accrual accounting, financial year of your choice: Tavolin tracks bills to pay and fixed assets and prepares the export for the chartered accountant (FEC and documents). Tax (the partner's income tax, unless corporation tax is elected) and the annual accounts stay with your chartered accountant.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt sur les sociétés et les comptes annuels restent chez votre expert-comptable.</source>
            <translation>Accrual accounting, financial year of your choice: Tavolin tracks bills to pay and fixed assets and prepares the export for the chartered accountant (FEC and documents). Corporation tax and the annual accounts stay with your chartered accountant.</translation>
        </message>
        <message>
            <source>Conditions par défaut</source>
            <translation>Default terms</translation>
        </message>
        <message>
            <source>Coordonnées</source>
            <translation>Contact details</translation>
        </message>
        <message>
            <source>Coordonnées de la marque : laissées vides, ce sont celles de l'entreprise qui figurent sur les documents.</source>
            <translation>Brand contact details: when left empty, the company's appear on documents.</translation>
        </message>
        <message>
            <source>Couleur</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>Date de clôture de l'exercice</source>
            <translation>Financial year end date</translation>
        </message>
        <message>
            <source>Donnez un nom à la marque, ou supprimez-la.</source>
            <translation>Give the brand a name, or delete it.</translation>
        </message>
        <message>
            <source>Déclaration de TVA (CA3)</source>
            <translation>VAT return (CA3)</translation>
        </message>
        <message>
            <source>Déclaration du chiffre d'affaires</source>
            <translation>Turnover declaration</translation>
        </message>
        <message>
            <source>Délai de paiement : %1 jours</source>
            <translation>Payment term: %1 days</translation>
        </message>
        <message>
            <source>Dénomination sociale, capital social et siège sur les documents ; sans les modules propres à la micro-entreprise.</source>
            <translation>Company name, share capital and registered office on documents; without the micro-enterprise modules.</translation>
        </message>
        <message>
            <source>EI ou société, micro ou réel, IR ou IS : l'essentiel sur une page, avec votre situation.</source>
            <translation>Sole trader or company, micro or real regime, income or corporation tax: the essentials on one page, with your situation.</translation>
        </message>
        <message>
            <source>En cours : %1</source>
            <translation>Current: %1</translation>
        </message>
        <message>
            <source>Escompte</source>
            <translation>Early payment discount</translation>
        </message>
        <message>
            <source>Ex. : %1</source>
            <translation>E.g. %1</translation>
        </message>
        <message>
            <source>Ex. : Membre d'une association agréée</source>
            <translation>E.g. Member of an approved association</translation>
        </message>
        <message>
            <source>Ex. : Norvane</source>
            <translation>E.g. Norvane</translation>
        </message>
        <message>
            <source>Ex. : RCS Compiègne</source>
            <translation>E.g. RCS Compiègne</translation>
        </message>
        <message>
            <source>Fin de l'ACRE</source>
            <translation>End of ACRE</translation>
        </message>
        <message>
            <source>Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale ; le chiffre d'affaires déclaré à l'URSSAF est hors TVA.</source>
            <translation>Outside the VAT exemption: new quotes and invoices charge VAT (rate per line). You declare and pay the VAT to the tax authorities; the turnover declared to URSSAF excludes VAT.</translation>
        </message>
        <message>
            <source>Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale.</source>
            <translation>Outside the VAT exemption: new quotes and invoices charge VAT (rate per line). You declare and pay the VAT to the tax authorities.</translation>
        </message>
        <message>
            <source>IBAN (affiché sur les factures)</source>
            <translation>IBAN (shown on invoices)</translation>
        </message>
        <message>
            <source>IBAN (s'il diffère de celui de l'entreprise)</source>
            <translation>IBAN (if different from the company's)</translation>
        </message>
        <message>
            <source>IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).</source>
            <translation>Incomplete or wrong IBAN (its check digits do not match).</translation>
        </message>
        <message>
            <source>Identité</source>
            <translation>Identity</translation>
        </message>
        <message>
            <source>Immatriculation (RCS et ville du greffe)</source>
            <translation>Registration (RCS and registry town)</translation>
        </message>
        <message>
            <source>Immatriculation (RCS ou RM et ville), si vous êtes inscrit</source>
            <translation>Registration (RCS or RM and town), if you are registered</translation>
        </message>
        <message>
            <source>La clôture choisie précède le début d'activité : Tavolin retient la première clôture qui le suit.</source>
            <translation>The chosen closing date is before the start of activity: Tavolin uses the first closing date after it.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être lu.</source>
            <translation>The file could not be read.</translation>
        </message>
        <message>
            <source>Le premier exercice ne peut pas dépasser 24 mois : choisissez une clôture plus proche du début d'activité (%1, fiche F32069).</source>
            <translation>The first financial year cannot exceed 24 months: choose a closing date nearer the start of activity (%1, sheet F32069).</translation>
        </message>
        <message>
            <source>Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront la dénomination, le capital et le siège de la société.</source>
            <translation>Quotes and invoices already issued keep the identity printed when they were issued; drafts and new documents will carry the company's name, capital and registered office.</translation>
        </message>
        <message>
            <source>Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront votre nom suivi de « EI ». Les modules de la micro-entreprise reviennent.</source>
            <translation>Quotes and invoices already issued keep the identity printed when they were issued; drafts and new documents will carry your name followed by “EI”. The micro-enterprise modules come back.</translation>
        </message>
        <message>
            <source>Les modules propres à la micro-entreprise (déclarations URSSAF, cotisations, plafond) disparaissent ; vos réglages sont gardés.</source>
            <translation>The micro-enterprise modules (URSSAF declarations, contributions, ceiling) disappear; your settings are kept.</translation>
        </message>
        <message>
            <source>Les réglages de l'entreprise n'ont pas pu être enregistrés</source>
            <translation>The company settings could not be saved</translation>
        </message>
        <message>
            <source>Lien de paiement par défaut des factures (Stripe, SumUp, PayPal…)</source>
            <translation>Default payment link of invoices (Stripe, SumUp, PayPal…)</translation>
        </message>
        <message>
            <source>Marque par défaut des nouveaux documents</source>
            <translation>Default brand of new documents</translation>
        </message>
        <message>
            <source>Marques</source>
            <translation>Brands</translation>
        </message>
        <message>
            <source>Mention</source>
            <translation>Suffix</translation>
        </message>
        <message>
            <source>Mention obligatoire de la facturation électronique : chaque facture porte la catégorie de l'opération, déduite de votre activité (%1) et modifiable sur chaque document.</source>
            <translation>Mandatory e-invoicing mention: every invoice carries the category of the transaction, derived from your activity (%1) and editable on each document.</translation>
        </message>
        <message>
            <source>Mention portée sur les documents</source>
            <translation>Mention printed on documents</translation>
        </message>
        <message>
            <source>Micro-entreprise</source>
            <translation>Micro-enterprise</translation>
        </message>
        <message>
            <source>Modèle des devis et factures de la marque</source>
            <translation>Template of the brand's quotes and invoices</translation>
        </message>
        <message>
            <source>Moins</source>
            <translation>Less</translation>
        </message>
        <message>
            <source>Nom commercial (facultatif ; avec des marques, c'est celle du document qui s'affiche)</source>
            <translation>Trade name (optional; with brands, the document's brand is shown)</translation>
        </message>
        <message>
            <source>Nom commercial de l'entreprise</source>
            <translation>The company's trade name</translation>
        </message>
        <message>
            <source>Nom de la marque</source>
            <translation>Brand name</translation>
        </message>
        <message>
            <source>Nom et prénom de l'entrepreneur</source>
            <translation>The entrepreneur's full name</translation>
        </message>
        <message>
            <source>Nom et prénom suivis de « EI » sur les documents ; au régime micro ou au régime réel (déclaration contrôlée).</source>
            <translation>Full name followed by “EI” on documents; under the micro or the real regime (controlled declaration).</translation>
        </message>
        <message>
            <source>Nouvelle marque</source>
            <translation>New brand</translation>
        </message>
        <message>
            <source>N° de TVA intracommunautaire (obligatoire)</source>
            <translation>EU VAT number (required)</translation>
        </message>
        <message>
            <source>Option pour le paiement de la TVA d'après les débits</source>
            <translation>Option to pay VAT on invoicing (débits)</translation>
        </message>
        <message>
            <source>Par défaut</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Passer au régime réel ?</source>
            <translation>Switch to the real regime?</translation>
        </message>
        <message>
            <source>Passer en EURL ?</source>
            <translation>Become an EURL?</translation>
        </message>
        <message>
            <source>Passer en SASU ?</source>
            <translation>Become a SASU?</translation>
        </message>
        <message>
            <source>Passer en entrepreneur individuel ?</source>
            <translation>Become a sole trader?</translation>
        </message>
        <message>
            <source>Pied de page (facultatif)</source>
            <translation>Footer (optional)</translation>
        </message>
        <message>
            <source>Plan de comptes de l'export pour l'expert-comptable (FEC) : comptes du plan comptable général proposés pour chaque usage, à remplacer par ceux de votre cabinet si besoin.</source>
            <translation>Chart of accounts of the export for the chartered accountant (FEC): accounts of the French general chart proposed for each use, to be replaced by your firm's if needed.</translation>
        </message>
        <message>
            <source>Plan de comptes…</source>
            <translation>Chart of accounts…</translation>
        </message>
        <message>
            <source>Plus</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Premier exercice : du %1 au %2 (%3 mois)</source>
            <translation>First financial year: from %1 to %2 (%3 months)</translation>
        </message>
        <message>
            <source>Premier exercice plus court ou plus long (clôture à une autre date)</source>
            <translation>Shorter or longer first financial year (closing on another date)</translation>
        </message>
        <message>
            <source>Pénalités de retard</source>
            <translation>Late payment penalties</translation>
        </message>
        <message>
            <source>QR code de virement sur les factures (le client le scanne avec son application bancaire)</source>
            <translation>Transfer QR code on invoices (the client scans it with their banking app)</translation>
        </message>
        <message>
            <source>Revenir au régime micro ?</source>
            <translation>Go back to the micro regime?</translation>
        </message>
        <message>
            <source>Réduction ACRE : %1</source>
            <translation>ACRE reduction: %1</translation>
        </message>
        <message>
            <source>Réel (déclaration contrôlée)</source>
            <translation>Real (controlled declaration)</translation>
        </message>
        <message>
            <source>Réel (simplifié ou normal)</source>
            <translation>Real (simplified or normal)</translation>
        </message>
        <message>
            <source>Régime d'imposition</source>
            <translation>Tax regime</translation>
        </message>
        <message>
            <source>Retirer</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Si vous avez opté pour les débits, la TVA est due à la facturation et non à l'encaissement : la mention « %1 » est alors obligatoire sur vos factures.</source>
            <translation>If you opted for débits, VAT is due on invoicing rather than on payment: the mention “%1” is then compulsory on your invoices.</translation>
        </message>
        <message>
            <source>Supprimer cette marque ?</source>
            <translation>Delete this brand?</translation>
        </message>
        <message>
            <source>Supprimer la marque</source>
            <translation>Delete the brand</translation>
        </message>
        <message>
            <source>Sur un devis ou une facture dans cette langue, le texte français reste imprimé, suivi de cette traduction (loi n° 94-665 du 4 août 1994, art. 2).</source>
            <translation>On a quote or an invoice in this language, the French text is still printed, followed by this translation (law no. 94-665 of 4 August 1994, art. 2).</translation>
        </message>
        <message>
            <source>Taux de cotisation personnalisé</source>
            <translation>Custom contribution rate</translation>
        </message>
        <message>
            <source>Taux par défaut</source>
            <translation>Default rate</translation>
        </message>
        <message>
            <source>Taux social : %1</source>
            <translation>Social rate: %1</translation>
        </message>
        <message>
            <source>Traduction (facultatif)</source>
            <translation>Translation (optional)</translation>
        </message>
        <message>
            <source>Un exercice dure en général douze mois, à la date de clôture de vos statuts ; le premier peut être plus court ou plus long, dans la limite de 24 mois. L'export pour l'expert-comptable se fait par exercice.</source>
            <translation>A financial year usually lasts twelve months, ending on the closing date in your articles; the first may be shorter or longer, up to 24 months. The export for the chartered accountant is made per financial year.</translation>
        </message>
        <message>
            <source>Une seule entreprise (même SIREN, même numérotation des factures) peut vendre sous plusieurs noms. Chaque devis, facture ou avoir porte la marque choisie : son nom, son logo et, s'ils sont remplis, ses coordonnées et son IBAN ; la dénomination et le SIREN de l'entreprise restent toujours affichés.</source>
            <translation>A single business (same SIREN, same invoice numbering) can sell under several names. Each quote, invoice or credit note carries the chosen brand: its name, its logo and, when filled in, its contact details and IBAN; the company's legal name and SIREN always remain shown.</translation>
        </message>
        <message>
            <source>Utilisée par des documents : archivez-la plutôt</source>
            <translation>Used by documents: archive it instead</translation>
        </message>
        <message>
            <source>Validité des devis : %1 jours</source>
            <translation>Quote validity: %1 days</translation>
        </message>
        <message>
            <source>Vos devis et factures portent toujours « EI ». Au réel des BIC, la comptabilité est d'engagement (créances et dettes à la date des factures) : Tavolin suit les dépenses à payer, la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare l'export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033. Les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, il se choisit sur option.</source>
            <translation>Your quotes and invoices still carry “EI”. Under the real BIC regime, accounting is on an accrual basis (receivables and payables at the invoice dates): Tavolin tracks bills to pay, deductible VAT, the business share of expenses and fixed assets, and prepares the export for the chartered accountant (FEC and documents), without help for forms 2031 and 2033. The micro URSSAF declarations, estimated contributions and ceiling disappear. The real regime applies after two years in a row above the micro ceiling; below it, it is chosen by option.</translation>
        </message>
        <message>
            <source>Vos devis et factures portent toujours « EI ». Tavolin suit la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare la déclaration 2035 ; les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, l'option pour la déclaration contrôlée s'exerce en déposant la 2035 dans le délai, pour un an reconduit tacitement.</source>
            <translation>Your quotes and invoices still carry “EI”. Tavolin tracks deductible VAT, the business share of expenses and fixed assets, and prepares form 2035; the micro URSSAF declarations, estimated contributions and ceiling disappear. The real regime applies after two years in a row above the micro ceiling; below it, the controlled declaration is elected by filing form 2035 on time, for one year renewed tacitly.</translation>
        </message>
        <message>
            <source>Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'aide à la 2035 et la rubrique Immobilisations disparaissent.</source>
            <translation>Your expenses, fixed assets and documents stay in Tavolin; the URSSAF declarations, estimated contributions and micro ceiling come back, the help for form 2035 and the Fixed assets section disappear.</translation>
        </message>
        <message>
            <source>Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'export pour l'expert-comptable, le suivi des dépenses à payer et la rubrique Immobilisations disparaissent.</source>
            <translation>Your expenses, fixed assets and documents stay in Tavolin; the URSSAF declarations, estimated contributions and micro ceiling come back, the export for the chartered accountant, the tracking of bills to pay and the Fixed assets section disappear.</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>e-mail</translation>
        </message>
        <message>
            <source>logo</source>
            <translation>logo</translation>
        </message>
        <message>
            <source>À compléter avant d'émettre une facture : %1.</source>
            <translation>To complete before issuing an invoice: %1.</translation>
        </message>
        <message>
            <source>À partir du 1er janvier 2027 (fin du régime simplifié et de la CA12 annuelle) : trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option. Récapitulatif par période dans Déclarations.</source>
            <translation>From 1 January 2027 (end of the simplified regime and of the annual CA12): quarterly up to 1 million euros of turnover, monthly above that or by option. Summary per period in Declarations.</translation>
        </message>
        <message>
            <source>À partir du 1er janvier 2027, les règles de TVA passent au code des impositions sur les biens et services (ordonnance n° 2026-671) : Tavolin écrira « %1 » sur les documents émis à partir de cette date.</source>
            <translation>From 1 January 2027, the VAT rules move to the code of taxes on goods and services (ordinance no. 2026-671): Tavolin will write “%1” on documents issued from that date.</translation>
        </message>
    </context>
</TS>
