<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 : montants trop grands pour être calculés, pièce non comptabilisée.</source>
            <translation>%1: amounts too large to compute, document not posted.</translation>
        </message>
        <message>
            <source>%1 en %2 sans montant en euros connu (ni TVA en euros, ni encaissement) : non comptabilisée.</source>
            <translation>%1 in %2 with no known amount in euros (neither VAT in euros nor a receipt): not posted.</translation>
        </message>
        <message>
            <source>%1 recettes sans facture : portées en produit pour leur montant, sans TVA (à vérifier par le cabinet).</source>
            <translation>%1 receipts without invoice: posted to revenue for their amount, without VAT (for the accounting firm to check).</translation>
        </message>
        <message>
            <source>%1 règlements portent sur des pièces d'un exercice antérieur : les soldes d'ouverture (à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.</source>
            <translation>%1 payments relate to documents of an earlier financial year: the opening balances are not in the FEC, the accounting firm carries them forward.</translation>
        </message>
        <message>
            <source>1 recette sans facture : portée en produit pour son montant, sans TVA (à vérifier par le cabinet).</source>
            <translation>1 receipt without invoice: posted to revenue for its amount, without VAT (for the accounting firm to check).</translation>
        </message>
        <message>
            <source>1 règlement porte sur une pièce d'un exercice antérieur : les soldes d'ouverture (à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.</source>
            <translation>1 payment relates to a document of an earlier financial year: the opening balances are not in the FEC, the accounting firm carries them forward.</translation>
        </message>
        <message>
            <source>Caisse (espèces)</source>
            <translation>Cash box (cash)</translation>
        </message>
        <message>
            <source>Clients – avances et acomptes reçus</source>
            <translation>Customers – advances and deposits received</translation>
        </message>
        <message>
            <source>Compte de l'exploitant</source>
            <translation>Owner's account</translation>
        </message>
        <message>
            <source>Encaissement de %1 en %2 non comptabilisé : la facture n'a pas de montant en euros connu (ni TVA en euros, ni encaissement avec son montant en devise).</source>
            <translation>Receipt for %1 in %2 not posted: the invoice has no known amount in euros (neither VAT in euros nor a receipt with its amount in the currency).</translation>
        </message>
        <message>
            <source>Encaissement de %1 sans montant dans la devise de la facture : non comptabilisé.</source>
            <translation>Receipt for %1 without an amount in the invoice's currency: not posted.</translation>
        </message>
        <message>
            <source>Fournisseurs</source>
            <translation>Suppliers</translation>
        </message>
        <message>
            <source>Fournisseurs d'immobilisations</source>
            <translation>Fixed asset suppliers</translation>
        </message>
        <message>
            <source>Gains de change</source>
            <translation>Exchange gains</translation>
        </message>
        <message>
            <source>Immobilisation : %1</source>
            <translation>Fixed asset: %1</translation>
        </message>
        <message>
            <source>Immobilisation « %1 » sans dépense d'achat : non comptabilisée (enregistrez la facture d'achat dans les dépenses).</source>
            <translation>Fixed asset “%1” without a purchase expense: not posted (record the purchase invoice among the expenses).</translation>
        </message>
        <message>
            <source>Pertes de change</source>
            <translation>Exchange losses</translation>
        </message>
        <message>
            <source>TVA collectée</source>
            <translation>VAT collected</translation>
        </message>
        <message>
            <source>TVA déductible sur biens et services</source>
            <translation>Deductible VAT on goods and services</translation>
        </message>
        <message>
            <source>TVA déductible sur immobilisations</source>
            <translation>Deductible VAT on fixed assets</translation>
        </message>
        <message>
            <source>TVA à décaisser</source>
            <translation>VAT payable</translation>
        </message>
        <message>
            <source>Ventes de marchandises</source>
            <translation>Sales of goods</translation>
        </message>
        <message>
            <source>Ventes de prestations de services</source>
            <translation>Sales of services</translation>
        </message>
    </context>
</TS>
