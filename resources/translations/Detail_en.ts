<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 (brouillon)</source>
            <translation>%1 (draft)</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Actions</translation>
        </message>
        <message>
            <source>Corriger</source>
            <translation>Correct</translation>
        </message>
        <message>
            <source>Corriger cette facture ?</source>
            <translation>Correct this invoice?</translation>
        </message>
        <message>
            <source>Créer un avoir</source>
            <translation>Create a credit note</translation>
        </message>
        <message>
            <source>Créer une nouvelle version ?</source>
            <translation>Create a new version?</translation>
        </message>
        <message>
            <source>Dupliquer</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Elle reçoit son numéro définitif et ne pourra plus être modifiée ni supprimée. Pour la corriger ensuite : « Corriger » (avoir d'annulation et nouvelle facture).</source>
            <translation>It receives its final number and can no longer be changed or deleted. To correct it later: “Correct” (cancelling credit note and new invoice).</translation>
        </message>
        <message>
            <source>Enregistrer un paiement</source>
            <translation>Record a payment</translation>
        </message>
        <message>
            <source>Envoyer le projet par e-mail…</source>
            <translation>Email the draft…</translation>
        </message>
        <message>
            <source>Envoyer par e-mail…</source>
            <translation>Send by email…</translation>
        </message>
        <message>
            <source>Exporter en Factur-X…</source>
            <translation>Export as Factur-X…</translation>
        </message>
        <message>
            <source>Exporter le projet en PDF…</source>
            <translation>Export the draft as PDF…</translation>
        </message>
        <message>
            <source>Facturation récurrente…</source>
            <translation>Recurring invoicing…</translation>
        </message>
        <message>
            <source>Facture d'acompte…</source>
            <translation>Deposit invoice…</translation>
        </message>
        <message>
            <source>Faire signer sur cet appareil…</source>
            <translation>Sign on this device…</translation>
        </message>
        <message>
            <source>Il reçoit son numéro définitif et ne pourra plus être modifié ni supprimé. La facture qu'il annule passe à « Annulée » s'il en couvre tout le montant.</source>
            <translation>It receives its final number and can no longer be changed or deleted. The invoice it cancels becomes “Cancelled” if it covers the whole amount.</translation>
        </message>
        <message>
            <source>Il reçoit son numéro. Vous pourrez encore le modifier tant qu'il n'est ni accepté, ni refusé, ni facturé ; une fois envoyé, une modification crée une nouvelle version.</source>
            <translation>It receives its number. You can still change it as long as it is neither accepted, refused nor invoiced; once sent, a change creates a new version.</translation>
        </message>
        <message>
            <source>Langue du document : %1</source>
            <translation>Document language: %1</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être préparé.</source>
            <translation>The PDF could not be prepared.</translation>
        </message>
        <message>
            <source>Le devis envoyé reste tel quel, marqué « Remplacé ». La nouvelle version garde son numéro : modifiez-la, puis renvoyez-la au client.</source>
            <translation>The quote sent stays as it is, marked “Superseded”. The new version keeps its number: edit it, then send it to the client again.</translation>
        </message>
        <message>
            <source>Marquer comme accepté</source>
            <translation>Mark as accepted</translation>
        </message>
        <message>
            <source>Marquer comme envoyé</source>
            <translation>Mark as sent</translation>
        </message>
        <message>
            <source>Marquer comme refusé</source>
            <translation>Mark as refused</translation>
        </message>
        <message>
            <source>Modifier (nouvelle version)</source>
            <translation>Edit (new version)</translation>
        </message>
        <message>
            <source>Nouvelle version</source>
            <translation>New version</translation>
        </message>
        <message>
            <source>Projet de facture</source>
            <translation>Draft invoice</translation>
        </message>
        <message>
            <source>Relancer par e-mail…</source>
            <translation>Send a reminder by email…</translation>
        </message>
        <message>
            <source>Supprimer ce brouillon ?</source>
            <translation>Delete this draft?</translation>
        </message>
        <message>
            <source>Supprimer le brouillon</source>
            <translation>Delete the draft</translation>
        </message>
        <message>
            <source>Tavolin émet l'avoir qui l'annule (numéro définitif), puis crée une copie en brouillon à corriger et à valider.</source>
            <translation>Tavolin issues the credit note that cancels it (final number), then creates a draft copy to correct and validate.</translation>
        </message>
        <message>
            <source>Transformer en facture</source>
            <translation>Turn into an invoice</translation>
        </message>
        <message>
            <source>Valider</source>
            <translation>Validate</translation>
        </message>
        <message>
            <source>Valider cet avoir ?</source>
            <translation>Validate this credit note?</translation>
        </message>
        <message>
            <source>Valider cette facture ?</source>
            <translation>Validate this invoice?</translation>
        </message>
        <message>
            <source>Valider l'avoir</source>
            <translation>Validate the credit note</translation>
        </message>
        <message>
            <source>Valider la facture</source>
            <translation>Validate the invoice</translation>
        </message>
        <message>
            <source>Voir la version en cours</source>
            <translation>See the current version</translation>
        </message>
        <message>
            <source>Voir la version précédente (v%1)</source>
            <translation>See the previous version (v%1)</translation>
        </message>
        <message>
            <source>v%1</source>
            <translation>v%1</translation>
        </message>
        <message>
            <source>Émettre</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Émettre ce devis ?</source>
            <translation>Issue this quote?</translation>
        </message>
    </context>
</TS>
