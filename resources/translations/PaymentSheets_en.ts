<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Montant (€)</source>
            <translation>Amount (€)</translation>
        </message>
        <message>
            <source>Montant reçu en euros (livre des recettes)</source>
            <translation>Amount received in euros (receipts book)</translation>
        </message>
        <message>
            <source>Montant réglé en %1</source>
            <translation>Amount paid in %1</translation>
        </message>
        <message>
            <source>tous les %1 mois</source>
            <translation>every %1 months</translation>
        </message>
        <message>
            <source>Sans objet</source>
            <translation>No subject</translation>
        </message>
        <message>
            <source>%1 · %2 · prochaine le %3</source>
            <translation>%1 · %2 · next on %3</translation>
        </message>
        <message>
            <source>%1 modèle(s)</source>
            <translation>%1 template(s)</translation>
        </message>
        <message>
            <source>Autre montant : %1</source>
            <translation>Other amount: %1</translation>
        </message>
        <message>
            <source>Période close : la pièce sera enregistrée au %1 (sa date reste celle de la pièce).</source>
            <translation>Closed period: the entry will be booked on %1 (it keeps its own date).</translation>
        </message>
        <message>
            <source>Paiement reçu</source>
            <translation>Payment received</translation>
        </message>
        <message>
            <source>Date d'encaissement</source>
            <translation>Date received</translation>
        </message>
        <message>
            <source>Mode de règlement</source>
            <translation>Payment method</translation>
        </message>
        <message>
            <source>Référence (n° de chèque, de virement…)</source>
            <translation>Reference (cheque or transfer no.…)</translation>
        </message>
        <message>
            <source>Créer le brouillon</source>
            <translation>Create the draft</translation>
        </message>
        <message>
            <source>Facture d'acompte</source>
            <translation>Deposit invoice</translation>
        </message>
        <message>
            <source>Un pourcentage du devis</source>
            <translation>A percentage of the quote</translation>
        </message>
        <message>
            <source>Diminuer</source>
            <translation>Decrease</translation>
        </message>
        <message>
            <source>Augmenter</source>
            <translation>Increase</translation>
        </message>
        <message>
            <source>La facture d'acompte est créée en brouillon. La facture de solde, faite ensuite depuis le devis (« Transformer en facture »), déduira chaque acompte facturé.</source>
            <translation>The deposit invoice is created as a draft. The final invoice, made later from the quote (“Convert to invoice”), will deduct each deposit invoiced.</translation>
        </message>
        <message>
            <source>Créer la récurrence</source>
            <translation>Create the recurrence</translation>
        </message>
        <message>
            <source>Facturation récurrente</source>
            <translation>Recurring invoicing</translation>
        </message>
        <message>
            <source>Prochaine facture le</source>
            <translation>Next invoice on</translation>
        </message>
        <message>
            <source>À chaque échéance, Tavolin prépare un brouillon reprenant les lignes de cette facture ; vous le relisez puis le validez. Les récurrences se gèrent depuis la liste des factures.</source>
            <translation>At each due date, Tavolin prepares a draft with the lines of this invoice; you review it and then issue it. Recurrences are managed from the invoice list.</translation>
        </message>
        <message>
            <source>Facturations récurrentes</source>
            <translation>Recurring invoices</translation>
        </message>
        <message>
            <source>Aucune. Ouvrez une facture émise › … › Facturation récurrente.</source>
            <translation>None. Open an issued invoice › … › Recurring invoicing.</translation>
        </message>
        <message>
            <source>Suspendre</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Reprendre</source>
            <translation>Resume</translation>
        </message>
    </context>
</TS>
