<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Assurance professionnelle</source>
            <translation>Professional liability insurance</translation>
        </message>
        <message>
            <source>Brouillon</source>
            <translation>Draft</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Livraison de biens et prestations de services</source>
            <translation>Type of transaction: supply of goods and services</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Livraison de biens</source>
            <translation>Type of transaction: supply of goods</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Prestations de services</source>
            <translation>Type of transaction: supply of services</translation>
        </message>
        <message>
            <source>Escompte pour paiement anticipé : néant</source>
            <translation>No discount for early payment</translation>
        </message>
        <message>
            <source>Facture d'acompte</source>
            <translation>Deposit invoice</translation>
        </message>
        <message>
            <source>Facture de solde</source>
            <translation>Final invoice</translation>
        </message>
        <message>
            <source>Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. 217-3 et suivants du code de la consommation).</source>
            <translation>Legal guarantee of conformity: two years from delivery of the goods (articles L. 217-3 et seq. of the French Consumer Code).</translation>
        </message>
        <message>
            <source>Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €.</source>
            <translation>Fixed compensation for recovery costs in the event of late payment: €40.</translation>
        </message>
        <message>
            <source>Option pour le paiement de la taxe d'après les débits</source>
            <translation>Option to account for VAT on an invoice (accruals) basis</translation>
        </message>
        <message>
            <source>Projet de facture</source>
            <translation>Draft invoice</translation>
        </message>
        <message>
            <source>Projet – ne vaut pas facture</source>
            <translation>Draft – not a valid invoice</translation>
        </message>
        <message>
            <source>Projet</source>
            <translation>Draft</translation>
        </message>
        <message>
            <source>Pénalités de retard : trois fois le taux d'intérêt légal.</source>
            <translation>Late payment penalties: three times the statutory interest rate.</translation>
        </message>
        <message>
            <source>Remplacé</source>
            <translation>Superseded</translation>
        </message>
        <message>
            <source>TVA non applicable, art. 293 B du CGI</source>
            <translation>VAT not applicable, article 293 B of the French General Tax Code</translation>
        </message>
        <message>
            <source>TVA non applicable, art. L. 233-3 du CIBS</source>
            <translation>VAT not applicable, article L. 233-3 of the French Code of Taxes on Goods and Services</translation>
        </message>
        <message>
            <source>Version %1 — remplace la version %2 du %3</source>
            <translation>Version %1 — replaces version %2 of %3</translation>
        </message>
        <message>
            <source>Temps passé</source>
            <translation>Time spent</translation>
        </message>
        <message>
            <source>Avoir sur facture %1</source>
            <translation>Credit note for invoice %1</translation>
        </message>
        <message>
            <source>Annule la facture %1 du %2.</source>
            <translation>Cancels invoice %1 dated %2.</translation>
        </message>
        <message>
            <source>Remplace la facture n° %1, annulée par l'avoir n° %2.</source>
            <translation>Replaces invoice no. %1, cancelled by credit note no. %2.</translation>
        </message>
        <message>
            <source>Acompte de %1 sur le devis %2</source>
            <translation>Deposit of %1 on quote %2</translation>
        </message>
        <message>
            <source>Acompte à valoir sur le devis %1.</source>
            <translation>Deposit on account of quote %1.</translation>
        </message>
        <message>
            <source>Acompte déjà facturé (%1)</source>
            <translation>Deposit already invoiced (%1)</translation>
        </message>
        <message>
            <source>Selon devis %1.</source>
            <translation>As per quote %1.</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>n° de TVA</source>
            <translation>VAT number</translation>
        </message>
        <message>
            <source>Le profil de l'entreprise est incomplet (%1). Complétez-le dans les Réglages.</source>
            <translation>The company profile is incomplete (%1). Complete it in Settings.</translation>
        </message>
        <message>
            <source>La date d'émission ne peut pas précéder celle du document %1 : la numérotation doit rester chronologique.</source>
            <translation>The issue date cannot be earlier than that of document %1: numbering must stay in chronological order.</translation>
        </message>
        <message>
            <source>Ce document est déjà émis : il ne peut plus être modifié.</source>
            <translation>This document has already been issued: it can no longer be changed.</translation>
        </message>
        <message>
            <source>Choisissez un client.</source>
            <translation>Choose a customer.</translation>
        </message>
        <message>
            <source>Ajoutez au moins une ligne avec un montant.</source>
            <translation>Add at least one line with an amount.</translation>
        </message>
        <message>
            <source>Cette action ne s'applique qu'à une facture émise.</source>
            <translation>This action only applies to an issued invoice.</translation>
        </message>
        <message>
            <source>Cette action ne s'applique qu'à un devis.</source>
            <translation>This action only applies to a quote.</translation>
        </message>
        <message>
            <source>Ce devis a déjà été transformé en facture.</source>
            <translation>This quote has already been turned into an invoice.</translation>
        </message>
        <message>
            <source>Le montant doit être supérieur à zéro.</source>
            <translation>The amount must be greater than zero.</translation>
        </message>
        <message>
            <source>Facture en devise soumise à la TVA : indiquez le montant de la TVA en euros (obligatoire).</source>
            <translation>Foreign-currency invoice subject to VAT: enter the VAT amount in euros (required).</translation>
        </message>
        <message>
            <source>Cette facture a déjà reçu un paiement : Tavolin ne la corrige pas d'un geste. Créez l'avoir à la main (« Créer un avoir »), puis reportez le paiement sur la nouvelle facture.</source>
            <translation>This invoice has already received a payment: Tavolin cannot correct it in one step. Create the credit note yourself (“Create a credit note”), then move the payment to the new invoice.</translation>
        </message>
        <message>
            <source>Cette facture a déjà un avoir : corrigez-la à la main (« Créer un avoir » au besoin, puis une nouvelle facture).</source>
            <translation>This invoice already has a credit note: correct it by hand (“Create a credit note” if needed, then a new invoice).</translation>
        </message>
        <message>
            <source>Ce devis est accepté, refusé ou facturé : il ne peut plus être modifié.</source>
            <translation>This quote has been accepted, declined or invoiced: it can no longer be changed.</translation>
        </message>
        <message>
            <source>Ce devis n'a pas encore été envoyé : modifiez-le directement, sans nouvelle version.</source>
            <translation>This quote has not been sent yet: edit it directly, without a new version.</translation>
        </message>
        <message>
            <source>Des factures d'acompte ont déjà été émises sur ce devis : elles s'y rapportent, il ne peut plus changer de version.</source>
            <translation>Deposit invoices have already been issued for this quote: they refer to it, so it can no longer get a new version.</translation>
        </message>
        <message>
            <source>Cette version du devis a été remplacée : ouvrez la version en cours.</source>
            <translation>This version of the quote has been superseded: open the current version.</translation>
        </message>
        <message>
            <source>Un document numéroté ne peut pas être supprimé : sa numérotation doit rester continue. Annulez une facture par un avoir.</source>
            <translation>A numbered document cannot be deleted: numbering must stay unbroken. Cancel an invoice with a credit note.</translation>
        </message>
        <message>
            <source>Un montant du document dépasse les limites de calcul : vérifiez les quantités et les prix.</source>
            <translation>An amount in the document exceeds the calculation limits: check the quantities and prices.</translation>
        </message>
        <message>
            <source>Client particulier : le devis doit être rédigé en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.</source>
            <translation>Private customer: the quote must be written in French (Law no. 94-665 of 4 August 1994, art. 2); a translation may accompany it.</translation>
        </message>
        <message>
            <source>Client particulier : la facture doit être rédigée en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.</source>
            <translation>Private customer: the invoice must be written in French (Law no. 94-665 of 4 August 1994, art. 2); a translation may accompany it.</translation>
        </message>
    </context>
</TS>
