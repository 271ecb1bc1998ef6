<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 — %2 — à rembourser %3</source>
            <translation>%1 — %2 — %3 to refund</translation>
        </message>
        <message>
            <source>Au plus %1 : ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits.</source>
            <translation>At most %1: what the client paid beyond what the invoice still owes, credit notes deducted.</translation>
        </message>
        <message>
            <source>Avoir %1 · facture %2</source>
            <translation>Credit note %1 · invoice %2</translation>
        </message>
        <message>
            <source>Date du remboursement</source>
            <translation>Refund date</translation>
        </message>
        <message>
            <source>Enregistrer un remboursement</source>
            <translation>Record a refund</translation>
        </message>
        <message>
            <source>Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à rembourser.</source>
            <translation>The client paid nothing beyond what the invoice still owes, credit notes deducted: there is nothing to refund.</translation>
        </message>
        <message>
            <source>Montant remboursé (€)</source>
            <translation>Amount refunded (€)</translation>
        </message>
        <message>
            <source>Montant remboursé en %1</source>
            <translation>Amount refunded in %1</translation>
        </message>
        <message>
            <source>Montant remboursé en euros (livre des recettes)</source>
            <translation>Amount refunded in euros (receipts book)</translation>
        </message>
        <message>
            <source>Payé %1 · avoirs %2 · à rembourser %3</source>
            <translation>Paid %1 · credit notes %2 · %3 to refund</translation>
        </message>
        <message>
            <source>Payé %1 · à rembourser %2</source>
            <translation>Paid %1 · %2 to refund</translation>
        </message>
        <message>
            <source>Remboursement au client</source>
            <translation>Refund to the client</translation>
        </message>
        <message>
            <source>Remboursement d'un avoir</source>
            <translation>Refund of a credit note</translation>
        </message>
        <message>
            <source>Un remboursement rend au plus ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.</source>
            <translation>A refund gives back at most what the client paid beyond what the invoice still owes, credit notes deducted: %1.</translation>
        </message>
    </context>
</TS>
