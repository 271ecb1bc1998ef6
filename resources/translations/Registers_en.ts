<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>6,8 points de CSG sur 9,2 sont déductibles : reprenez le montant de l'attestation de versement de la CSG-CRDS envoyée par l'URSSAF.</source>
            <translation>6.8 of the 9.2 CSG points are deductible: use the amount on the CSG-CRDS payment certificate sent by URSSAF.</translation>
        </message>
        <message>
            <source>Amortissement linéaire de %1 (%2 par an) : %3 en %4, au prorata depuis la mise en service. Durée d'usage à vérifier pour votre bien.</source>
            <translation>Straight-line depreciation of %1 (%2 a year): %3 in %4, prorated from the date in service. Check the useful life for your asset.</translation>
        </message>
        <message>
            <source>Annulée par l'écriture inverse du %1 (%2).</source>
            <translation>Cancelled by the reverse entry of %1 (%2).</translation>
        </message>
        <message>
            <source>Ce fichier n'est ni un PDF ni une image lisible : il reste conservé dans les données.</source>
            <translation>This file is neither a PDF nor a readable image: it stays kept in the data.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement : la charge compte à la date de la facture, la dette jusqu'au paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date.</source>
            <translation>Accrual accounting: the charge counts on the invoice date, the debt until payment. A linked bank movement (Bank) marks it paid on its date.</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Une erreur se corrige par une écriture inverse, qui annule cette pièce à la date d'aujourd'hui.</source>
            <translation>Books closed up to %1. A mistake is corrected by a reverse entry, which cancels this piece as of today.</translation>
        </message>
        <message>
            <source>Créer l'écriture inverse</source>
            <translation>Create the reverse entry</translation>
        </message>
        <message>
            <source>L'avoir %1 de %2 est déjà dans vos dépenses.</source>
            <translation>Credit note %1 from %2 is already in your expenses.</translation>
        </message>
        <message>
            <source>La récurrence s'arrête à l'enregistrement : les dépenses déjà créées restent.</source>
            <translation>The recurrence stops when saved: the expenses already created stay.</translation>
        </message>
        <message>
            <source>Les factures de vos fournisseurs enregistrées avant leur paiement (case « Facture à payer » de la fiche) restent ici jusqu'à leur règlement.</source>
            <translation>Your suppliers' invoices recorded before payment (“Bill to pay” box on the form) stay here until they are settled.</translation>
        </message>
        <message>
            <source>Notez chaque dépense avec son justificatif : votre comptabilité et le registre des achats s'en servent.</source>
            <translation>Record each expense with its receipt: your books and the purchases register use them.</translation>
        </message>
        <message>
            <source>Paiement d'une facture</source>
            <translation>Payment of an invoice</translation>
        </message>
        <message>
            <source>Plus de 500 € HT : un bien durable (ordinateur, mobilier…) s'immobilise et s'amortit ; en dessous, ou pour une charge courante, la dépense se déduit tout de suite.</source>
            <translation>Over €500 excl. VAT: a durable asset (computer, furniture…) is capitalised and depreciated; below that, or for a running cost, the expense is deducted at once.</translation>
        </message>
        <message>
            <source>TVA d'un véhicule de tourisme et de ses frais non déductible ; carburant : 80 % de la TVA (gazole, essence). Laissez la TVA déductible à zéro sinon.</source>
            <translation>VAT on a passenger car and its costs is not deductible; fuel: 80% of the VAT (diesel, petrol). Otherwise leave the deductible VAT at zero.</translation>
        </message>
        <message>
            <source>TVA de l'hébergement (hôtel) non déductible : ne la portez pas en TVA déductible.</source>
            <translation>VAT on lodging (hotel) is not deductible: do not enter it as deductible VAT.</translation>
        </message>
        <message>
            <source>Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci (« Annulation : … »). Saisissez ensuite, si besoin, la recette corrigée.</source>
            <translation>A receipt of %1, dated today, will cancel this one (“Annulation : …”). Then enter the corrected receipt if needed.</translation>
        </message>
        <message>
            <source>Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci ; il reste alors à encaisser sur la facture %2. Enregistrez ensuite le bon paiement depuis la facture.</source>
            <translation>A receipt of %1, dated today, will cancel this one; invoice %2 will then be due again. Then record the right payment from the invoice.</translation>
        </message>
        <message>
            <source>Une nouvelle dépense de %1, datée d'aujourd'hui, annulera celle-ci (« Annulation : … », même fournisseur et même catégorie). Vous pourrez ensuite saisir la dépense corrigée.</source>
            <translation>A new expense of %1, dated today, will cancel this one (“Annulation : …”, same supplier and category). You can then enter the corrected expense.</translation>
        </message>
        <message>
            <source> · dont %1 en retard</source>
            <translation> · %1 overdue</translation>
        </message>
        <message>
            <source>%1 ans et %2 mois</source>
            <translation>%1 years and %2 months</translation>
        </message>
        <message>
            <source>%1 ans et 1 mois</source>
            <translation>%1 years and 1 month</translation>
        </message>
        <message>
            <source>%1 ans</source>
            <translation>%1 years</translation>
        </message>
        <message>
            <source>%1 dépense(s) · %2</source>
            <translation>%1 expense(s) · %2</translation>
        </message>
        <message>
            <source>%1 encaissement(s) · %2</source>
            <translation>%1 receipt(s) · %2</translation>
        </message>
        <message>
            <source>%1 mois</source>
            <translation>%1 months</translation>
        </message>
        <message>
            <source>%1 à payer · %2</source>
            <translation>%1 to pay · %2</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — %3 left</translation>
        </message>
        <message>
            <source>1 an et %1 mois</source>
            <translation>1 year and %1 months</translation>
        </message>
        <message>
            <source>1 an et 1 mois</source>
            <translation>1 year and 1 month</translation>
        </message>
        <message>
            <source>1 an</source>
            <translation>1 year</translation>
        </message>
        <message>
            <source>1 mois</source>
            <translation>1 month</translation>
        </message>
        <message>
            <source>Agencements et installations</source>
            <translation>Fixtures and fittings</translation>
        </message>
        <message>
            <source>Aperçu impossible</source>
            <translation>No preview</translation>
        </message>
        <message>
            <source>Aucune (recette sans facture)</source>
            <translation>None (receipt without invoice)</translation>
        </message>
        <message>
            <source>Aucune dépense à payer</source>
            <translation>No expenses to pay</translation>
        </message>
        <message>
            <source>Aucune dépense</source>
            <translation>No expenses</translation>
        </message>
        <message>
            <source>Aucune facture en attente de paiement</source>
            <translation>No invoice awaiting payment</translation>
        </message>
        <message>
            <source>Aucune recette en %1</source>
            <translation>No receipts in %1</translation>
        </message>
        <message>
            <source>Autre bien</source>
            <translation>Other asset</translation>
        </message>
        <message>
            <source>Calculer la TVA comprise dans le montant TTC</source>
            <translation>Work out the VAT included in the gross amount</translation>
        </message>
        <message>
            <source>Comptabilité de trésorerie : la dépense compte à la date de son paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date.</source>
            <translation>Cash accounting: the expense counts on the date it is paid. A linked bank movement (Bank) marks it paid on its date.</translation>
        </message>
        <message>
            <source>Corriger par une écriture inverse ?</source>
            <translation>Correct with a reverse entry?</translation>
        </message>
        <message>
            <source>Corriger par une écriture inverse</source>
            <translation>Correct with a reverse entry</translation>
        </message>
        <message>
            <source>Durée</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>Dépense récurrente : %1</source>
            <translation>Recurring expense: %1</translation>
        </message>
        <message>
            <source>En micro-entreprise, les dépenses ne réduisent pas les cotisations, mais leur suivi reste utile (et le registre des achats peut être demandé).</source>
            <translation>As a micro-entrepreneur, expenses do not reduce contributions, but tracking them is still useful (and the purchases register may be requested).</translation>
        </message>
        <message>
            <source>En retard</source>
            <translation>Overdue</translation>
        </message>
        <message>
            <source>Encore à payer : « Marquer payée » reste possible, à une date ouverte.</source>
            <translation>Still to pay: “Mark paid” is still possible, on an open date.</translation>
        </message>
        <message>
            <source>Ex. : %1</source>
            <translation>E.g. %1</translation>
        </message>
        <message>
            <source>Ex. : Apple Distribution International</source>
            <translation>E.g. Apple Distribution International</translation>
        </message>
        <message>
            <source>Ex. : FA-2026-118</source>
            <translation>E.g. FA-2026-118</translation>
        </message>
        <message>
            <source>Ex. : Hébergement annuel</source>
            <translation>E.g. Yearly hosting</translation>
        </message>
        <message>
            <source>Ex. : Ventes App Store — octobre 2026</source>
            <translation>E.g. App Store sales — October 2026</translation>
        </message>
        <message>
            <source>Exporter en CSV (tableur)…</source>
            <translation>Export as CSV (spreadsheet)…</translation>
        </message>
        <message>
            <source>Exporter</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Facture du fournisseur</source>
            <translation>Supplier's invoice</translation>
        </message>
        <message>
            <source>Facture réglée par cette recette</source>
            <translation>Invoice settled by this receipt</translation>
        </message>
        <message>
            <source>Facture à payer (enregistrée avant son paiement)</source>
            <translation>Bill to pay (recorded before it is paid)</translation>
        </message>
        <message>
            <source>Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Invoices and receipts (*.pdf *.xml *.png *.jpg *.jpeg *.tif *.tiff *.webp);;All files (*)</translation>
        </message>
        <message>
            <source>Facultatif : libellé de la facture</source>
            <translation>Optional: the invoice's wording</translation>
        </message>
        <message>
            <source>Fournisseur</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Fréquence de paiement</source>
            <translation>Payment frequency</translation>
        </message>
        <message>
            <source>Glissez un justificatif (PDF, photo) ou une facture électronique (Factur-X, UBL, CII) sur cette fenêtre : la dépense est créée, remplie si la facture est électronique.</source>
            <translation>Drop a receipt (PDF, photo) or an e-invoice (Factur-X, UBL, CII) on this window: the expense is created, filled in if the invoice is electronic.</translation>
        </message>
        <message>
            <source>Immobiliser ce bien (amorti sur plusieurs années)</source>
            <translation>Capitalise this asset (depreciated over several years)</translation>
        </message>
        <message>
            <source>Immobilisée : amortie dans le registre des immobilisations</source>
            <translation>Capitalised: depreciated in the fixed-asset register</translation>
        </message>
        <message>
            <source>Importer une facture fournisseur (Factur-X, UBL, CII) ou un justificatif</source>
            <translation>Import a supplier invoice (Factur-X, UBL, CII) or a receipt</translation>
        </message>
        <message>
            <source>Importer</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Joindre un justificatif</source>
            <translation>Attach a receipt</translation>
        </message>
        <message>
            <source>Joindre…</source>
            <translation>Attach…</translation>
        </message>
        <message>
            <source>Justificatif joint</source>
            <translation>Receipt attached</translation>
        </message>
        <message>
            <source>Justificatif non copié : %1</source>
            <translation>Receipt not copied: %1</translation>
        </message>
        <message>
            <source>Justificatif</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>Justificatifs (*.pdf *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Receipts (*.pdf *.png *.jpg *.jpeg *.tif *.tiff *.webp);;All files (*)</translation>
        </message>
        <message>
            <source>La facture %1 de %2 est déjà dans vos dépenses.</source>
            <translation>Invoice %1 from %2 is already in your expenses.</translation>
        </message>
        <message>
            <source>Le justificatif est introuvable dans les données.</source>
            <translation>The receipt cannot be found in the data.</translation>
        </message>
        <message>
            <source>Le justificatif reste conservé dans les données. Les prochaines échéances restent prévues : pour arrêter la récurrence, choisissez « Ponctuelle ».</source>
            <translation>The receipt stays kept in the data. The next occurrences stay planned: to stop the recurrence, choose “One-off”.</translation>
        </message>
        <message>
            <source>Le justificatif reste conservé dans les données.</source>
            <translation>The receipt stays kept in the data.</translation>
        </message>
        <message>
            <source>Le livre des recettes et le statut de la facture liée seront mis à jour.</source>
            <translation>The receipts book and the linked invoice's status will be updated.</translation>
        </message>
        <message>
            <source>Les paiements enregistrés sur vos factures et les recettes sans facture (ventes App Store, Stripe…) apparaissent ici.</source>
            <translation>Payments recorded on your invoices and receipts without invoice (App Store, Stripe sales…) appear here.</translation>
        </message>
        <message>
            <source>Logiciel</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Lu sur le justificatif, à vérifier</source>
            <translation>Read from the receipt, to be checked</translation>
        </message>
        <message>
            <source>Marquer payée</source>
            <translation>Mark paid</translation>
        </message>
        <message>
            <source>Matériel de bureau</source>
            <translation>Office equipment</translation>
        </message>
        <message>
            <source>Mise en service</source>
            <translation>In service from</translation>
        </message>
        <message>
            <source>Mobilier</source>
            <translation>Furniture</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Method</translation>
        </message>
        <message>
            <source>Modifier ou relier à une facture</source>
            <translation>Edit or link to an invoice</translation>
        </message>
        <message>
            <source>Montant HT</source>
            <translation>Amount excl. VAT</translation>
        </message>
        <message>
            <source>Montant TTC (€)</source>
            <translation>Amount incl. VAT (€)</translation>
        </message>
        <message>
            <source>Montant encaissé (€) — négatif pour un remboursement</source>
            <translation>Amount received (€) — negative for a refund</translation>
        </message>
        <message>
            <source>Nature de la recette</source>
            <translation>What the receipt is for</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Nouvel encaissement</source>
            <translation>New receipt</translation>
        </message>
        <message>
            <source>N° de la facture du fournisseur</source>
            <translation>Supplier's invoice number</translation>
        </message>
        <message>
            <source>N° de relevé, de versement…</source>
            <translation>Statement or payout number…</translation>
        </message>
        <message>
            <source>Ouvrir la facture %1</source>
            <translation>Open invoice %1</translation>
        </message>
        <message>
            <source>Part professionnelle</source>
            <translation>Business share</translation>
        </message>
        <message>
            <source>Payeur</source>
            <translation>Payer</translation>
        </message>
        <message>
            <source>Payée le %1</source>
            <translation>Paid on %1</translation>
        </message>
        <message>
            <source>Payée le</source>
            <translation>Paid on</translation>
        </message>
        <message>
            <source>Prochaine dépense créée automatiquement le %1, avec ce fournisseur, cet objet et ce montant ; joignez-y la facture à réception.</source>
            <translation>Next expense created automatically on %1, with this supplier, object and amount; attach the invoice when it arrives.</translation>
        </message>
        <message>
            <source>Période close : cet encaissement ne se modifie plus</source>
            <translation>Closed period: this receipt can no longer be changed</translation>
        </message>
        <message>
            <source>Période close : cette dépense ne se modifie plus</source>
            <translation>Closed period: this expense can no longer be changed</translation>
        </message>
        <message>
            <source>Période close le %1 : cette pièce ne se modifie plus</source>
            <translation>Period closed on %1: this piece can no longer be changed</translation>
        </message>
        <message>
            <source>Recette sans facture</source>
            <translation>Receipt without invoice</translation>
        </message>
        <message>
            <source>Recette sans facture…</source>
            <translation>Receipt without invoice…</translation>
        </message>
        <message>
            <source>Recette</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>Reliée à la facture %1</source>
            <translation>Linked to invoice %1</translation>
        </message>
        <message>
            <source>Remplacer…</source>
            <translation>Replace…</translation>
        </message>
        <message>
            <source>Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible ; saisissez ce montant.</source>
            <translation>Meals: only the part between %1 (meal at home) and %2 per meal is deductible; enter that amount.</translation>
        </message>
        <message>
            <source>Référence de la pièce</source>
            <translation>Piece reference</translation>
        </message>
        <message>
            <source>Saisir la dépense corrigée</source>
            <translation>Enter the corrected expense</translation>
        </message>
        <message>
            <source>Sans TVA</source>
            <translation>No VAT</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>No supplier</translation>
        </message>
        <message>
            <source>Sans justificatif</source>
            <translation>No receipt</translation>
        </message>
        <message>
            <source>Supprimer cet encaissement ?</source>
            <translation>Delete this receipt?</translation>
        </message>
        <message>
            <source>Supprimer cette dépense ?</source>
            <translation>Delete this expense?</translation>
        </message>
        <message>
            <source>Supprimer la dépense</source>
            <translation>Delete the expense</translation>
        </message>
        <message>
            <source>TVA à %1</source>
            <translation>VAT at %1</translation>
        </message>
        <message>
            <source>Toutes les catégories</source>
            <translation>All categories</translation>
        </message>
        <message>
            <source>Toutes</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Usage mixte : seule la part professionnelle est déduite (%1 hors TVA).</source>
            <translation>Mixed use: only the business share is deducted (%1 excl. VAT).</translation>
        </message>
        <message>
            <source>Ventes en ligne, remboursements…</source>
            <translation>Online sales, refunds…</translation>
        </message>
        <message>
            <source>Voir la recette</source>
            <translation>View the receipt</translation>
        </message>
        <message>
            <source>Véhicule</source>
            <translation>Vehicle</translation>
        </message>
        <message>
            <source>dont TVA déductible (€)</source>
            <translation>of which deductible VAT (€)</translation>
        </message>
        <message>
            <source>le fichier dépasse 50 Mo</source>
            <translation>the file is over 50 MB</translation>
        </message>
        <message>
            <source>n° %1</source>
            <translation>no. %1</translation>
        </message>
        <message>
            <source>À payer (%1)</source>
            <translation>To pay (%1)</translation>
        </message>
        <message>
            <source>À payer</source>
            <translation>To pay</translation>
        </message>
        <message>
            <source>Échéance le %1</source>
            <translation>Due on %1</translation>
        </message>
        <message>
            <source>Chargement des encaissements…</source>
            <translation>Loading receipts…</translation>
        </message>
        <message>
            <source>Cette facture a été supprimée entre-temps : choisissez-en une autre.</source>
            <translation>This invoice has been deleted in the meantime: choose another one.</translation>
        </message>
    </context>
</TS>
