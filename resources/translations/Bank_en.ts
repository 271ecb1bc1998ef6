<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 mouvement(s) importé(s), %2 déjà présent(s), %3 ligne(s) illisible(s) ignorée(s).</source>
            <translation>%1 transaction(s) imported, %2 already present, %3 unreadable line(s) skipped.</translation>
        </message>
        <message>
            <source>%1 mouvement(s) à traiter</source>
            <translation>%1 transaction(s) to process</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s). Attention : montants nets, frais inconnus.</source>
            <translation>%1 payout(s) imported, %2 already present. Note: net amounts, fees unknown.</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s).</source>
            <translation>%1 payout(s) imported, %2 already present.</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — %3 left</translation>
        </message>
        <message>
            <source>Banques en ligne</source>
            <translation>Online banks</translation>
        </message>
        <message>
            <source>Correspond à la dépense « %1 »</source>
            <translation>Matches the expense “%1”</translation>
        </message>
        <message>
            <source>Correspond à la recette « %1 »</source>
            <translation>Matches the receipt “%1”</translation>
        </message>
        <message>
            <source>Fichier illisible.</source>
            <translation>Unreadable file.</translation>
        </message>
        <message>
            <source>Ignorés</source>
            <translation>Ignored</translation>
        </message>
        <message>
            <source>Néobanques et comptes pros</source>
            <translation>Neobanks and business accounts</translation>
        </message>
        <message>
            <source>Rapprochés</source>
            <translation>Matched</translation>
        </message>
        <message>
            <source>Règlement probable de %1 (%2)</source>
            <translation>Likely payment of %1 (%2)</translation>
        </message>
        <message>
            <source>Réseaux bancaires</source>
            <translation>Bank networks</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>No supplier</translation>
        </message>
        <message>
            <source>Ventes déjà comptées par une boutique connectée retirées : %1 versement(s) entièrement, %2 en partie.</source>
            <translation>Sales already counted by a connected shop removed: %1 payout(s) entirely, %2 partly.</translation>
        </message>
        <message>
            <source>Versement Stripe</source>
            <translation>Stripe payout</translation>
        </message>
        <message>
            <source>Virement Apple : ventes App Store</source>
            <translation>Apple transfer: App Store sales</translation>
        </message>
        <message>
            <source>À traiter</source>
            <translation>To process</translation>
        </message>
        <message>
            <source>Format Stripe non reconnu. Exportez le rapport « Rapprochement des versements » (colonnes gross, fee, net) ou la liste des versements (id, Amount, Arrival Date).</source>
            <translation>Stripe format not recognised. Export the “Payout reconciliation” report (columns gross, fee, net) or the payout list (id, Amount, Arrival Date).</translation>
        </message>
        <message>
            <source>%1 versement(s) non importé(s) : ils peuvent contenir des ventes déjà comptées par une boutique. Importez le rapport détaillé « Rapprochement des versements ».</source>
            <translation>%1 payout(s) not imported: they may contain sales already counted by a shop. Import the detailed “Payout reconciliation” report.</translation>
        </message>
        <message>
            <source>App Store, Stripe et boutiques</source>
            <translation>App Store, Stripe and shops</translation>
        </message>
        <message>
            <source>Apple vend vos apps et vous reverse chaque mois le produit de vos ventes. Votre recette est le montant reçu sur votre compte : importez votre relevé dans Banque, puis choisissez « Recette Ventes App Store » sur le virement d'Apple. Le détail par app reste dans App Store Connect (Paiements et rapports financiers).</source>
            <translation>Apple sells your apps and pays you the proceeds of your sales every month. Your receipt is the amount received in your account: import your statement in Bank, then choose “App Store sales receipt” on Apple's transfer. The details per app stay in App Store Connect (Payments and Financial Reports).</translation>
        </message>
        <message>
            <source>Aucun relevé importé</source>
            <translation>No statement imported</translation>
        </message>
        <message>
            <source>Aucune banque de la liste ne correspond : choisissez « Autre banque… ».</source>
            <translation>No bank in the list matches: choose “Other bank…”.</translation>
        </message>
        <message>
            <source>Aucune pour l'instant.</source>
            <translation>None yet.</translation>
        </message>
        <message>
            <source>Autre banque…</source>
            <translation>Other bank…</translation>
        </message>
        <message>
            <source>Banque du compte des factures</source>
            <translation>Bank of the invoicing account</translation>
        </message>
        <message>
            <source>Banque non renseignée</source>
            <translation>Bank not specified</translation>
        </message>
        <message>
            <source>Banque reconnue d'après l'IBAN</source>
            <translation>Bank recognised from the IBAN</translation>
        </message>
        <message>
            <source>Boutiques en ligne</source>
            <translation>Online shops</translation>
        </message>
        <message>
            <source>Choisir %1</source>
            <translation>Choose %1</translation>
        </message>
        <message>
            <source>Choisissez la banque du compte dans la liste.</source>
            <translation>Choose the account's bank in the list.</translation>
        </message>
        <message>
            <source>Choisissez la banque pour afficher son logo</source>
            <translation>Choose the bank to show its logo</translation>
        </message>
        <message>
            <source>Code banque %1 : banque absente de la liste, choisissez « Autre banque… ».</source>
            <translation>Bank code %1: bank not in the list, choose “Other bank…”.</translation>
        </message>
        <message>
            <source>Colonnes du relevé</source>
            <translation>Statement columns</translation>
        </message>
        <message>
            <source>Compte</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Compte de l'entreprise</source>
            <translation>Company account</translation>
        </message>
        <message>
            <source>Crédit</source>
            <translation>Credit</translation>
        </message>
        <message>
            <source>Créer une dépense</source>
            <translation>Create an expense</translation>
        </message>
        <message>
            <source>Demander l'icône de %1</source>
            <translation>Request the icon of %1</translation>
        </message>
        <message>
            <source>Débit</source>
            <translation>Debit</translation>
        </message>
        <message>
            <source>Débit et crédit dans deux colonnes</source>
            <translation>Debit and credit in two columns</translation>
        </message>
        <message>
            <source>Délier</source>
            <translation>Unlink</translation>
        </message>
        <message>
            <source>Dépense : %1</source>
            <translation>Expense: %1</translation>
        </message>
        <message>
            <source>Désactivé dans les Réglages</source>
            <translation>Turned off in Settings</translation>
        </message>
        <message>
            <source>En-tête non reconnu : indiquez les colonnes</source>
            <translation>Header not recognised: point out the columns</translation>
        </message>
        <message>
            <source>Encaisser</source>
            <translation>Collect</translation>
        </message>
        <message>
            <source>Encaisser une facture</source>
            <translation>Collect an invoice</translation>
        </message>
        <message>
            <source>Ex. : Banque des Tilleuls</source>
            <translation>E.g. Banque des Tilleuls</translation>
        </message>
        <message>
            <source>Exemple : %1</source>
            <translation>Example: %1</translation>
        </message>
        <message>
            <source>Exportez vos opérations en CSV depuis votre banque (Bourso : Mes comptes › Exporter), puis importez-les. Un même relevé importé deux fois ne crée aucun doublon.</source>
            <translation>Export your transactions as CSV from your bank (Bourso: My accounts › Export), then import them. The same statement imported twice creates no duplicate.</translation>
        </message>
        <message>
            <source>Exports (*.csv *.txt);;Tous les fichiers (*)</source>
            <translation>Exports (*.csv *.txt);;All files (*)</translation>
        </message>
        <message>
            <source>IBAN de %1</source>
            <translation>IBAN of %1</translation>
        </message>
        <message>
            <source>IBAN des factures (Entreprise › Coordonnées)</source>
            <translation>Invoice IBAN (Company › Contact details)</translation>
        </message>
        <message>
            <source>IBAN du compte (facultatif : la banque est reconnue d'après l'IBAN)</source>
            <translation>Account IBAN (optional: the bank is recognised from the IBAN)</translation>
        </message>
        <message>
            <source>IBAN hors de France : choisissez la banque dans la liste.</source>
            <translation>IBAN from outside France: choose the bank in the list.</translation>
        </message>
        <message>
            <source>IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).</source>
            <translation>Incomplete or wrong IBAN (its check digits do not match).</translation>
        </message>
        <message>
            <source>Ignorer ce mouvement</source>
            <translation>Ignore this transaction</translation>
        </message>
        <message>
            <source>Ignoré (virement interne, apport personnel…)</source>
            <translation>Ignored (internal transfer, personal contribution…)</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier PNG ou JPEG.</source>
            <translation>Unreadable image: choose a PNG or JPEG file.</translation>
        </message>
        <message>
            <source>Importer un export Stripe…</source>
            <translation>Import a Stripe export…</translation>
        </message>
        <message>
            <source>Importer un relevé CSV…</source>
            <translation>Import a CSV statement…</translation>
        </message>
        <message>
            <source>Informations banque</source>
            <translation>Bank details</translation>
        </message>
        <message>
            <source>Informations banque du compte (banque, logo)</source>
            <translation>The account's bank details (bank, logo)</translation>
        </message>
        <message>
            <source>Informations banque…</source>
            <translation>Bank details…</translation>
        </message>
        <message>
            <source>Le logo n'a pas pu être enregistré</source>
            <translation>The logo could not be saved</translation>
        </message>
        <message>
            <source>Lier</source>
            <translation>Link</translation>
        </message>
        <message>
            <source>Ligne des titres : %1</source>
            <translation>Title row: %1</translation>
        </message>
        <message>
            <source>Logo demandé au site %1…</source>
            <translation>Logo requested from %1…</translation>
        </message>
        <message>
            <source>Logo demandé…</source>
            <translation>Logo requested…</translation>
        </message>
        <message>
            <source>Logo du site</source>
            <translation>Site logo</translation>
        </message>
        <message>
            <source>Logo du site %1</source>
            <translation>Logo of %1</translation>
        </message>
        <message>
            <source>Logo du site indisponible (pas de réseau ou pas d'icône) : pastille aux couleurs de la banque.</source>
            <translation>Site logo unavailable (no network or no icon): badge in the bank's colours.</translation>
        </message>
        <message>
            <source>Logo importé</source>
            <translation>Imported logo</translation>
        </message>
        <message>
            <source>Nom de la banque</source>
            <translation>Bank name</translation>
        </message>
        <message>
            <source>Nom libre, avec votre logo si vous le souhaitez</source>
            <translation>A name of your own, with your logo if you wish</translation>
        </message>
        <message>
            <source>Nom ou code banque</source>
            <translation>Name or bank code</translation>
        </message>
        <message>
            <source>Pastille</source>
            <translation>Badge</translation>
        </message>
        <message>
            <source>Pastille aux couleurs de la banque</source>
            <translation>Badge in the bank's colours</translation>
        </message>
        <message>
            <source>Pastille aux couleurs de la banque (logo du site désactivé dans les Réglages)</source>
            <translation>Badge in the bank's colours (site logo turned off in Settings)</translation>
        </message>
        <message>
            <source>Payer</source>
            <translation>Pay</translation>
        </message>
        <message>
            <source>Recette : %1</source>
            <translation>Receipt: %1</translation>
        </message>
        <message>
            <source>Recette sans facture</source>
            <translation>Receipt without invoice</translation>
        </message>
        <message>
            <source>Recette « Ventes App Store »</source>
            <translation>“App Store sales” receipt</translation>
        </message>
        <message>
            <source>Recettes en ligne enregistrées</source>
            <translation>Online receipts recorded</translation>
        </message>
        <message>
            <source>Rechercher une banque</source>
            <translation>Search for a bank</translation>
        </message>
        <message>
            <source>Reconnue d'après l'IBAN</source>
            <translation>Recognised from the IBAN</translation>
        </message>
        <message>
            <source>Relevés (*.csv *.tsv *.txt);;Tous les fichiers (*)</source>
            <translation>Statements (*.csv *.tsv *.txt);;All files (*)</translation>
        </message>
        <message>
            <source>Relier à la dépense</source>
            <translation>Link to the expense</translation>
        </message>
        <message>
            <source>Relier à la dépense à payer : elle est marquée payée à la date du mouvement</source>
            <translation>Link to the bill to pay: it is marked paid on the transaction's date</translation>
        </message>
        <message>
            <source>Rien ici</source>
            <translation>Nothing here</translation>
        </message>
        <message>
            <source>Régler une dépense à payer</source>
            <translation>Settle a bill to pay</translation>
        </message>
        <message>
            <source>Rétablir</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Tous les comptes</source>
            <translation>All accounts</translation>
        </message>
        <message>
            <source>Vous vendez directement à vos clients : le chiffre d'affaires est le montant brut payé, les frais Stripe sont une dépense. Dans Stripe : Rapports › Rapprochement des versements › Télécharger (colonnes gross, fee, net). À défaut, l'export des versements donne le seul montant net.</source>
            <translation>You sell directly to your customers: the turnover is the gross amount paid, Stripe's fees are an expense. In Stripe: Reports › Payout reconciliation › Download (columns gross, fee, net). Failing that, the payout export gives only the net amount.</translation>
        </message>
    </context>
</TS>
