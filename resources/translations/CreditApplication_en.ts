<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Imputation</source>
            <translation>Applied credit</translation>
        </message>
        <message>
            <source>Imputer sur une autre facture…</source>
            <translation>Apply to another invoice…</translation>
        </message>
        <message>
            <source>Imputation sur facture</source>
            <translation>Applied to an invoice</translation>
        </message>
        <message>
            <source>Montant imputé (€)</source>
            <translation>Amount applied (€)</translation>
        </message>
        <message>
            <source>Date de l'imputation</source>
            <translation>Date applied</translation>
        </message>
        <message>
            <source>Aucune autre facture de ce client n'attend de paiement.</source>
            <translation>No other invoice of this client is awaiting payment.</translation>
        </message>
        <message>
            <source>Au plus %1 : ce que le client a payé au-delà de la facture %2, avoirs déduits (%3), sans dépasser ce que la facture %4 doit encore (%5).</source>
            <translation>At most %1: what the client paid beyond invoice %2, credit notes deducted (%3), and no more than invoice %4 still owes (%5).</translation>
        </message>
        <message>
            <source>%1 — reste %2</source>
            <translation>%1 — %2 left</translation>
        </message>
        <message>
            <source>Aucune facture en attente</source>
            <translation>No invoice awaiting payment</translation>
        </message>
        <message>
            <source>Facture à régler</source>
            <translation>Invoice to settle</translation>
        </message>
        <message>
            <source>Une imputation porte au plus sur ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.</source>
            <translation>An application moves at most what the client paid beyond what the invoice still owes, credit notes deducted: %1.</translation>
        </message>
        <message>
            <source>Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à imputer.</source>
            <translation>The client paid nothing beyond what the invoice still owes, credit notes deducted: there is nothing to apply.</translation>
        </message>
        <message>
            <source>Une imputation règle au plus ce que la facture %1 doit encore : %2.</source>
            <translation>An application settles at most what invoice %1 still owes: %2.</translation>
        </message>
        <message>
            <source>La facture %1 ne doit plus rien : rien ne peut y être imputé.</source>
            <translation>Invoice %1 owes nothing more: nothing can be applied to it.</translation>
        </message>
        <message>
            <source>L'argent d'un client ne règle que ses propres factures : choisissez une facture de ce client.</source>
            <translation>A client's money settles only that client's own invoices: choose an invoice of this client.</translation>
        </message>
        <message>
            <source>Une imputation se fait d'une facture en euros sur une autre facture en euros.</source>
            <translation>An application goes from an invoice in euros to another invoice in euros.</translation>
        </message>
        <message>
            <source>Une imputation en sens inverse, datée d'aujourd'hui, annulera celle-ci sur les deux factures : l'argent du client revient sur la facture qui le détenait.</source>
            <translation>An application the other way, dated today, will cancel this one on both invoices: the client's money goes back to the invoice that held it.</translation>
        </message>
        <message>
            <source>Supprimer cette imputation ?</source>
            <translation>Delete this application?</translation>
        </message>
        <message>
            <source>Elle est retirée des deux factures : l'argent du client revient sur celle qui le détenait, l'autre le doit de nouveau.</source>
            <translation>It is removed from both invoices: the client's money goes back to the one that held it, and the other owes it again.</translation>
        </message>
    </context>
</TS>
