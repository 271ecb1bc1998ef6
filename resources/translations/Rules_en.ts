<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ce fichier n'est pas un export chiffré de Tavolin.</source>
            <translation>This file is not an encrypted Tavolin export.</translation>
        </message>
        <message>
            <source>Mot de passe incorrect (ou fichier abîmé).</source>
            <translation>Incorrect password (or damaged file).</translation>
        </message>
        <message>
            <source>Impossible de compresser l'export.</source>
            <translation>The export could not be compressed.</translation>
        </message>
        <message>
            <source>Le mot de passe doit compter au moins %1 caractères.</source>
            <translation>The password must be at least %1 characters long.</translation>
        </message>
        <message>
            <source>Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.</source>
            <translation>Encryption is not available on this computer: nothing was written.</translation>
        </message>
        <message>
            <source>Impossible de lire le dossier à compresser (introuvable ou illisible).</source>
            <translation>The folder to compress cannot be read (missing or unreadable).</translation>
        </message>
        <message>
            <source>1er trimestre %1</source>
            <translation>Q1 %1</translation>
        </message>
        <message>
            <source>2e trimestre %1</source>
            <translation>Q2 %1</translation>
        </message>
        <message>
            <source>3e trimestre %1</source>
            <translation>Q3 %1</translation>
        </message>
        <message>
            <source>4e trimestre %1</source>
            <translation>Q4 %1</translation>
        </message>
        <message>
            <source>Abonnements</source>
            <translation>Subscriptions</translation>
        </message>
        <message>
            <source>Accepté</source>
            <translation>Accepted</translation>
        </message>
        <message>
            <source>Achats (marchandises, fournitures consommées)</source>
            <translation>Purchases (goods, consumables)</translation>
        </message>
        <message>
            <source>Achats et matériel</source>
            <translation>Purchases and equipment</translation>
        </message>
        <message>
            <source>Activité commerciale (BIC) : comptabilité d'engagement (factures à encaisser, dépenses à payer), exercice au choix et export pour l'expert-comptable ; la 2031 reste à votre expert-comptable.</source>
            <translation>Commercial activity (BIC): accrual accounting (invoices to collect, expenses to pay), a financial year of your choice and an export for your accountant; form 2031 stays with your accountant.</translation>
        </message>
        <message>
            <source>Activité libérale (BNC) : comptabilité de trésorerie sur l'année civile, livre-journal et aide à la déclaration 2035. Une activité commerciale (BIC) passerait en comptabilité d'engagement, avec l'export pour l'expert-comptable.</source>
            <translation>Liberal profession (BNC): cash-basis accounting over the calendar year, a cash book and help with form 2035. A commercial activity (BIC) would move to accrual accounting, with the export for your accountant.</translation>
        </message>
        <message>
            <source>Annuelle</source>
            <translation>Yearly</translation>
        </message>
        <message>
            <source>Annulé</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>Annulée</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>App Store</source>
            <translation>App Store</translation>
        </message>
        <message>
            <source>Assurances</source>
            <translation>Insurance</translation>
        </message>
        <message>
            <source>Au régime de la micro-entreprise, il n'y a pas de comptes à clôturer.</source>
            <translation>Under the micro-enterprise scheme there are no accounts to close.</translation>
        </message>
        <message>
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>Autres impôts et taxes</source>
            <translation>Other taxes and duties</translation>
        </message>
        <message>
            <source>Avis dans l'espace professionnel impots.gouv.fr vers la mi-novembre, à payer au plus tard le 15 décembre. Exonération si le chiffre d'affaires de référence (ramené sur 12 mois après la création) ne dépasse pas 5 000 €.</source>
            <translation>The notice appears in your professional space on impots.gouv.fr around mid-November and must be paid by 15 December at the latest. Exempt if the reference turnover (scaled to 12 months after creation) does not exceed €5,000.</translation>
        </message>
        <message>
            <source>Bandeau</source>
            <translation>Banner</translation>
        </message>
        <message>
            <source>Bandeau de couleur en tête, avec le logo et le nom.</source>
            <translation>A coloured banner at the top, with the logo and the name.</translation>
        </message>
        <message>
            <source>Brouillon</source>
            <translation>Draft</translation>
        </message>
        <message>
            <source>Bénéfice réel : TVA déductible, part professionnelle des dépenses, immobilisations et amortissements, livre-journal et aide à la déclaration 2035.</source>
            <translation>Actual profit: deductible VAT, business share of expenses, fixed assets and depreciation, a cash book and help with form 2035.</translation>
        </message>
        <message>
            <source>Bénéfice réel des activités commerciales (BIC) : comptabilité d'engagement, TVA déductible, part professionnelle des dépenses, dépenses à payer et immobilisations ; export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033.</source>
            <translation>Actual profit for commercial activities (BIC): accrual accounting, deductible VAT, business share of expenses, expenses to pay and fixed assets; an export for your accountant (FEC and receipts), without help with forms 2031 or 2033.</translation>
        </message>
        <message>
            <source>CFE</source>
            <translation>CFE (business property tax)</translation>
        </message>
        <message>
            <source>CSG déductible</source>
            <translation>Deductible CSG</translation>
        </message>
        <message>
            <source>Carte bancaire</source>
            <translation>Bank card</translation>
        </message>
        <message>
            <source>Cet achat est immobilisé : sa correction passe par le registre des immobilisations et votre expert-comptable (cession ou sortie du bien), pas par une écriture inverse.</source>
            <translation>This purchase is a fixed asset: it is corrected through the fixed-asset register and your accountant (sale or disposal of the asset), not by a reverse entry.</translation>
        </message>
        <message>
            <source>Cette pièce est dans une période close : elle ne se modifie plus et ne se supprime plus. Corrigez-la par une écriture inverse.</source>
            <translation>This entry is in a closed period: it can no longer be changed or deleted. Correct it with a reverse entry.</translation>
        </message>
        <message>
            <source>Chauffage, eau, gaz, électricité</source>
            <translation>Heating, water, gas, electricity</translation>
        </message>
        <message>
            <source>Chèque</source>
            <translation>Cheque</translation>
        </message>
        <message>
            <source>Classique</source>
            <translation>Classic</translation>
        </message>
        <message>
            <source>Contraste</source>
            <translation>Contrast</translation>
        </message>
        <message>
            <source>Cotisations facultatives Madelin</source>
            <translation>Optional Madelin contributions</translation>
        </message>
        <message>
            <source>Cotisations sociales obligatoires</source>
            <translation>Mandatory social contributions</translation>
        </message>
        <message>
            <source>Cotisations syndicales et professionnelles</source>
            <translation>Union and professional dues</translation>
        </message>
        <message>
            <source>Créatif</source>
            <translation>Creative</translation>
        </message>
        <message>
            <source>Déclaration initiale de CFE (1447-C-SD)</source>
            <translation>Initial CFE return (1447-C-SD)</translation>
        </message>
        <message>
            <source>Déclarations URSSAF du chiffre d'affaires, cotisations estimées et plafond du micro suivis ; livre des recettes et registre des achats.</source>
            <translation>URSSAF turnover returns, estimated contributions and the micro-enterprise ceiling are tracked; a receipts book and a purchases register.</translation>
        </message>
        <message>
            <source>Déplacements</source>
            <translation>Travel</translation>
        </message>
        <message>
            <source>Déplacements et repas</source>
            <translation>Travel and meals</translation>
        </message>
        <message>
            <source>EURL (entreprise unipersonnelle à responsabilité limitée)</source>
            <translation>EURL (single-member limited liability company)</translation>
        </message>
        <message>
            <source>En-tête centré, lettres à empattements, doubles filets.</source>
            <translation>Centred header, serif lettering, double rules.</translation>
        </message>
        <message>
            <source>En-tête sombre pleine largeur, encart de couleur.</source>
            <translation>Full-width dark header, coloured panel.</translation>
        </message>
        <message>
            <source>Entrepreneur individuel (EI)</source>
            <translation>Sole trader (EI)</translation>
        </message>
        <message>
            <source>Entretien et réparations</source>
            <translation>Maintenance and repairs</translation>
        </message>
        <message>
            <source>Envoyé</source>
            <translation>Sent</translation>
        </message>
        <message>
            <source>Espèces</source>
            <translation>Cash</translation>
        </message>
        <message>
            <source>Exercice %1</source>
            <translation>Financial year %1</translation>
        </message>
        <message>
            <source>Exercice du %1 au %2</source>
            <translation>Financial year from %1 to %2</translation>
        </message>
        <message>
            <source>Expiré</source>
            <translation>Expired</translation>
        </message>
        <message>
            <source>Facturé</source>
            <translation>Invoiced</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Training</translation>
        </message>
        <message>
            <source>Fournitures</source>
            <translation>Office supplies</translation>
        </message>
        <message>
            <source>Frais bancaires</source>
            <translation>Bank charges</translation>
        </message>
        <message>
            <source>Frais d'actes et de contentieux</source>
            <translation>Legal and litigation costs</translation>
        </message>
        <message>
            <source>Frais de véhicule</source>
            <translation>Vehicle costs</translation>
        </message>
        <message>
            <source>Frais divers</source>
            <translation>Sundry costs</translation>
        </message>
        <message>
            <source>Grand titre, numéro en couleur, liseré sur le côté.</source>
            <translation>Large title, coloured number, edging down the side.</translation>
        </message>
        <message>
            <source>Honoraires</source>
            <translation>Professional fees</translation>
        </message>
        <message>
            <source>Hébergement et domaines</source>
            <translation>Hosting and domains</translation>
        </message>
        <message>
            <source>Impôts et cotisations</source>
            <translation>Taxes and contributions</translation>
        </message>
        <message>
            <source>Intérêts et frais financiers</source>
            <translation>Interest and financial charges</translation>
        </message>
        <message>
            <source>Les comptes sont déjà clos jusqu'au %1 : une clôture ne revient jamais en arrière.</source>
            <translation>The books are already closed up to %1: a closure never goes backwards.</translation>
        </message>
        <message>
            <source>Livraison de biens</source>
            <translation>Supply of goods</translation>
        </message>
        <message>
            <source>Livraison de biens et prestations de services</source>
            <translation>Supply of goods and services</translation>
        </message>
        <message>
            <source>Location de matériel et de mobilier</source>
            <translation>Equipment and furniture rental</translation>
        </message>
        <message>
            <source>Locaux</source>
            <translation>Premises</translation>
        </message>
        <message>
            <source>Logiciels et licences</source>
            <translation>Software and licences</translation>
        </message>
        <message>
            <source>Loyer et charges locatives</source>
            <translation>Rent and service charges</translation>
        </message>
        <message>
            <source>Matériel informatique</source>
            <translation>Computer equipment</translation>
        </message>
        <message>
            <source>Mensuelle</source>
            <translation>Monthly</translation>
        </message>
        <message>
            <source>Moderne</source>
            <translation>Modern</translation>
        </message>
        <message>
            <source>Montant à régler en grand, trois colonnes aérées.</source>
            <translation>Amount due in large type, three airy columns.</translation>
        </message>
        <message>
            <source>Noir et blanc, filets fins : idéal à imprimer.</source>
            <translation>Black and white, fine rules: ideal for printing.</translation>
        </message>
        <message>
            <source>Paiement de la CFE %1</source>
            <translation>CFE payment %1</translation>
        </message>
        <message>
            <source>Payé</source>
            <translation>Paid</translation>
        </message>
        <message>
            <source>Payé en partie</source>
            <translation>Partly paid</translation>
        </message>
        <message>
            <source>Payée</source>
            <translation>Paid</translation>
        </message>
        <message>
            <source>Payée en partie</source>
            <translation>Partly paid</translation>
        </message>
        <message>
            <source>Petit matériel et outillage</source>
            <translation>Small equipment and tools</translation>
        </message>
        <message>
            <source>Plan d'épargne retraite (PER)</source>
            <translation>Retirement savings plan (PER)</translation>
        </message>
        <message>
            <source>Ponctuelle</source>
            <translation>One-off</translation>
        </message>
        <message>
            <source>Prestations de services</source>
            <translation>Services</translation>
        </message>
        <message>
            <source>Prélèvement</source>
            <translation>Direct debit</translation>
        </message>
        <message>
            <source>Publicité</source>
            <translation>Advertising</translation>
        </message>
        <message>
            <source>Refusé</source>
            <translation>Declined</translation>
        </message>
        <message>
            <source>Remplacé</source>
            <translation>Superseded</translation>
        </message>
        <message>
            <source>Repas</source>
            <translation>Meals</translation>
        </message>
        <message>
            <source>Réception et représentation</source>
            <translation>Entertainment and hospitality</translation>
        </message>
        <message>
            <source>SASU (société par actions simplifiée unipersonnelle)</source>
            <translation>SASU (single-shareholder simplified joint-stock company)</translation>
        </message>
        <message>
            <source>Sans client</source>
            <translation>No client</translation>
        </message>
        <message>
            <source>Semestrielle</source>
            <translation>Half-yearly</translation>
        </message>
        <message>
            <source>Services extérieurs</source>
            <translation>External services</translation>
        </message>
        <message>
            <source>Seule une date passée peut être close (au plus tard hier).</source>
            <translation>Only a past date can be closed (yesterday at the latest).</translation>
        </message>
        <message>
            <source>T%1 %2 (%3 – %4)</source>
            <translation>Q%1 %2 (%3 – %4)</translation>
        </message>
        <message>
            <source>TVA reversée au Trésor</source>
            <translation>VAT paid to the Treasury</translation>
        </message>
        <message>
            <source>Titre en couleur, tableau et totaux sur fond teinté.</source>
            <translation>Coloured title, table and totals on a tinted background.</translation>
        </message>
        <message>
            <source>Trimestrielle</source>
            <translation>Quarterly</translation>
        </message>
        <message>
            <source>Téléphone et internet</source>
            <translation>Phone and internet</translation>
        </message>
        <message>
            <source>Validé</source>
            <translation>Confirmed</translation>
        </message>
        <message>
            <source>Validée</source>
            <translation>Confirmed</translation>
        </message>
        <message>
            <source>Virement</source>
            <translation>Bank transfer</translation>
        </message>
        <message>
            <source>adresse</source>
            <translation>address</translation>
        </message>
        <message>
            <source>capital social</source>
            <translation>share capital</translation>
        </message>
        <message>
            <source>dénomination</source>
            <translation>company name</translation>
        </message>
        <message>
            <source>nom</source>
            <translation>name</translation>
        </message>
        <message>
            <source>siège social</source>
            <translation>registered office</translation>
        </message>
        <message>
            <source>À envoyer par courrier au service des impôts des entreprises (SIE) avant le 31 décembre de l'année de création : c'est la condition de l'exonération de cette année-là. Base réduite de moitié l'année suivante.</source>
            <translation>To be sent by post to the business tax office (SIE) before 31 December of the year of creation: this is the condition for that year's exemption. The base is halved the following year.</translation>
        </message>
        <message>
            <source>Élégant</source>
            <translation>Elegant</translation>
        </message>
        <message>
            <source>Émis</source>
            <translation>Issued</translation>
        </message>
        <message>
            <source>Épuré</source>
            <translation>Minimal</translation>
        </message>
        <message>
            <source>Le nombre d'itérations du chiffrement est hors limites : rien n'a été écrit.</source>
            <translation>The encryption iteration count is out of range: nothing was written.</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>%1 au capital de %2</source>
            <translation>%1 with a share capital of %2</translation>
        </message>
        <message>
            <source>Avoir</source>
            <translation>Credit note</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Quote</translation>
        </message>
        <message>
            <source>Facture</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Siège social</source>
            <translation>Registered office</translation>
        </message>
    </context>
</TS>
