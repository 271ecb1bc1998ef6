<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le PDF n'a pas pu être créé : le dessin des pages a échoué.</source>
            <translation>The PDF could not be created: drawing the pages failed.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : le moteur d'impression n'a pas démarré.</source>
            <translation>The PDF could not be created: the print engine did not start.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : sa mise en forme finale a échoué.</source>
            <translation>The PDF could not be created: finalising the file failed.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : un montant du document dépasse les limites de calcul.</source>
            <translation>The PDF could not be created: an amount in the document exceeds the calculation limits.</translation>
        </message>
        <message>
            <source>Exemple de facture</source>
            <translation>Sample invoice</translation>
        </message>
        <message>
            <source>jours</source>
            <translation>days</translation>
        </message>
        <message>
            <source>Maintenance mensuelle</source>
            <translation>Monthly maintenance</translation>
        </message>
        <message>
            <source>Client exemple SAS</source>
            <translation>Sample Client Ltd</translation>
        </message>
        <message>
            <source>Modèle %1</source>
            <translation>Template %1</translation>
        </message>
        <message>
            <source>Sélectionné</source>
            <translation>Selected</translation>
        </message>
        <message>
            <source>Modèle des devis et factures</source>
            <translation>Quote and invoice template</translation>
        </message>
        <message>
            <source>Même contenu et mêmes mentions obligatoires dans tous les modèles ; une marque peut avoir le sien (Entreprise › Marques).</source>
            <translation>Same content and the same mandatory notices in every template; a brand can have its own (Company › Brands).</translation>
        </message>
        <message>
            <source>Afficher le nom commercial à côté du logo</source>
            <translation>Show the trade name next to the logo</translation>
        </message>
        <message>
            <source>Décochez si votre logo porte déjà le nom : le nom légal (avec « EI ») reste toujours affiché.</source>
            <translation>Untick this if your logo already carries the name: the legal name (with “EI”) is always shown.</translation>
        </message>
        <message>
            <source>Chaque devis, facture ou relance part avec le modèle de sa langue. En anglais, en espagnol et en allemand, le texte de Tavolin sert tant que vous ne l'avez pas modifié.</source>
            <translation>Each quote, invoice or reminder goes out with the template of its language. In English, Spanish and German, Tavolin's text is used until you change it.</translation>
        </message>
        <message>
            <source>Aperçu</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Afficher dans le dossier</source>
            <translation>Show in folder</translation>
        </message>
        <message>
            <source>Exporter en PDF…</source>
            <translation>Export as PDF…</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé</source>
            <translation>The PDF could not be created</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ce PDF ne peut pas être affiché.</source>
            <translation>This PDF cannot be displayed.</translation>
        </message>
        <message>
            <source>Développement d'application</source>
            <translation>App development</translation>
        </message>
        <message>
            <source>mois</source>
            <translation>month</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>Bon de commande</source>
            <translation>Purchase order</translation>
        </message>
        <message>
            <source>Bon pour accord — date et signature du client :</source>
            <translation>Approved and accepted — customer's date and signature:</translation>
        </message>
        <message>
            <source>Bon pour accord — signé par %1 le %2 à %3</source>
            <translation>Approved and accepted — signed by %1 on %2 at %3</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Du %1 au %2</source>
            <translation>From %1 to %2</translation>
        </message>
        <message>
            <source>Déjà réglé</source>
            <translation>Already paid</translation>
        </message>
        <message>
            <source>Désignation</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Détails</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Facture réglée</source>
            <translation>Invoice paid</translation>
        </message>
        <message>
            <source>Le %1</source>
            <translation>On %1</translation>
        </message>
        <message>
            <source>Livraison : %1</source>
            <translation>Delivery: %1</translation>
        </message>
        <message>
            <source>Montant HT</source>
            <translation>Amount excl. VAT</translation>
        </message>
        <message>
            <source>Montant de l'avoir TTC</source>
            <translation>Credit note total incl. VAT</translation>
        </message>
        <message>
            <source>Montant de l'avoir</source>
            <translation>Credit note total</translation>
        </message>
        <message>
            <source>Montant du devis TTC</source>
            <translation>Quote total incl. VAT</translation>
        </message>
        <message>
            <source>Montant du devis</source>
            <translation>Quote total</translation>
        </message>
        <message>
            <source>Montant à régler TTC</source>
            <translation>Amount due incl. VAT</translation>
        </message>
        <message>
            <source>Montant à régler</source>
            <translation>Amount due</translation>
        </message>
        <message>
            <source>Montant</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Net à payer</source>
            <translation>Net amount due</translation>
        </message>
        <message>
            <source>N° %1</source>
            <translation>No. %1</translation>
        </message>
        <message>
            <source>PU HT</source>
            <translation>Unit price</translation>
        </message>
        <message>
            <source>Page %1 / %2</source>
            <translation>Page %1 / %2</translation>
        </message>
        <message>
            <source>Payer en ligne</source>
            <translation>Pay online</translation>
        </message>
        <message>
            <source>Payer par virement</source>
            <translation>Pay by bank transfer</translation>
        </message>
        <message>
            <source>Prestation</source>
            <translation>Service</translation>
        </message>
        <message>
            <source>Prix unitaire</source>
            <translation>Unit price</translation>
        </message>
        <message>
            <source>Qté</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Remise %1</source>
            <translation>Discount %1</translation>
        </message>
        <message>
            <source>Remises</source>
            <translation>Discounts</translation>
        </message>
        <message>
            <source>Reste à payer</source>
            <translation>Balance due</translation>
        </message>
        <message>
            <source>Règlement par virement — IBAN %1 — BIC %2</source>
            <translation>Payment by bank transfer — IBAN %1 — BIC %2</translation>
        </message>
        <message>
            <source>Règlement par virement — IBAN %1</source>
            <translation>Payment by bank transfer — IBAN %1</translation>
        </message>
        <message>
            <source>Scannez ce code avec votre application bancaire : IBAN, montant et référence sont préremplis.</source>
            <translation>Scan this code with your banking app: IBAN, amount and reference are filled in for you.</translation>
        </message>
        <message>
            <source>TVA %1 sur %2</source>
            <translation>VAT %1 on %2</translation>
        </message>
        <message>
            <source>TVA %1</source>
            <translation>VAT No. %1</translation>
        </message>
        <message>
            <source>TVA</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>Total HT</source>
            <translation>Total excl. VAT</translation>
        </message>
        <message>
            <source>Total TTC</source>
            <translation>Total incl. VAT</translation>
        </message>
        <message>
            <source>Valable jusqu'au %1</source>
            <translation>Valid until %1</translation>
        </message>
        <message>
            <source>Valable jusqu'au</source>
            <translation>Valid until</translation>
        </message>
        <message>
            <source>À régler avant le %1</source>
            <translation>Due by %1</translation>
        </message>
        <message>
            <source>Échéance</source>
            <translation>Due date</translation>
        </message>
        <message>
            <source>Émetteur</source>
            <translation>From</translation>
        </message>
        <message>
            <source>unité</source>
            <translation>unit</translation>
        </message>
        <message>
            <source>unités</source>
            <translation>units</translation>
        </message>
        <message>
            <source>heure</source>
            <translation>hour</translation>
        </message>
        <message>
            <source>heures</source>
            <translation>hours</translation>
        </message>
        <message>
            <source>jour</source>
            <translation>day</translation>
        </message>
        <message>
            <source>jours</source>
            <translation>days</translation>
        </message>
        <message>
            <source>demi-journée</source>
            <translation>half-day</translation>
        </message>
        <message>
            <source>demi-journées</source>
            <translation>half-days</translation>
        </message>
        <message>
            <source>forfait</source>
            <translation>flat fee</translation>
        </message>
        <message>
            <source>forfaits</source>
            <translation>flat fees</translation>
        </message>
    </context>
</TS>
