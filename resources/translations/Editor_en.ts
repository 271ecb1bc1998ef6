<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Remise illisible : tapez un pourcentage, par exemple 10 ou 12,5.</source>
            <translation>Unreadable discount: type a percentage, for example 10 or 12.5.</translation>
        </message>
        <message>
            <source>Une remise ne peut pas être négative.</source>
            <translation>A discount cannot be negative.</translation>
        </message>
        <message>
            <source>Une remise ne peut pas dépasser 100 %.</source>
            <translation>A discount cannot exceed 100%.</translation>
        </message>
        <message>
            <source>Une remise s'écrit avec deux décimales au plus.</source>
            <translation>A discount has at most two decimal places.</translation>
        </message>
        <message>
            <source>Valable jusqu'au</source>
            <translation>Valid until</translation>
        </message>
        <message>
            <source>Échéance</source>
            <translation>Due date</translation>
        </message>
        <message>
            <source>%1 (d'après l'activité)</source>
            <translation>%1 (from the business activity)</translation>
        </message>
        <message>
            <source>Les encaissements se saisissent aussi en euros. Pas de QR code de virement hors euros.</source>
            <translation>Payments received are also entered in euros. No transfer QR code outside the euro.</translation>
        </message>
        <message>
            <source>Les encaissements se saisissent aussi en euros (livre des recettes, URSSAF). Pas de QR code de virement hors euros.</source>
            <translation>Payments received are also entered in euros (receipts book, URSSAF). No transfer QR code outside the euro.</translation>
        </message>
        <message>
            <source>Devis %1 émis, pas encore envoyé : il se modifie encore. Une fois envoyé, une modification créera une nouvelle version.</source>
            <translation>Quote %1 issued, not sent yet: it can still be changed. Once sent, a change will create a new version.</translation>
        </message>
        <message>
            <source>Version %1 : modifiez-la puis renvoyez-la au client</source>
            <translation>Version %1: edit it, then send it to the client again</translation>
        </message>
        <message>
            <source>Mixte (biens et services)</source>
            <translation>Mixed (goods and services)</translation>
        </message>
        <message>
            <source>montant trop grand</source>
            <translation>amount too large</translation>
        </message>
        <message>
            <source>Total HT %1</source>
            <translation>Total excl. VAT %1</translation>
        </message>
        <message>
            <source>TVA %1 %2</source>
            <translation>VAT %1 %2</translation>
        </message>
        <message>
            <source>Total TTC</source>
            <translation>Total incl. VAT</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Seules les catégories cochées apparaissent dans « Depuis les prestations » des devis et factures, avec leurs prestations en sous-menu.</source>
            <translation>Only the ticked categories appear under “From the catalogue” in quotes and invoices, with their items in a submenu.</translation>
        </message>
        <message>
            <source>Renvoyer</source>
            <translation>Send again</translation>
        </message>
        <message>
            <source>En-tête</source>
            <translation>Header</translation>
        </message>
        <message>
            <source>Choisir…</source>
            <translation>Choose…</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Ex. : Développement de l'application X</source>
            <translation>E.g. Development of app X</translation>
        </message>
        <message>
            <source>Objet</source>
            <translation>Subject</translation>
        </message>
        <message>
            <source>Aucune</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Marque</source>
            <translation>Brand</translation>
        </message>
        <message>
            <source>La date d'émission d'un devis numéroté ne change plus : la chronologie des numéros en dépend.</source>
            <translation>The issue date of a numbered quote no longer changes: the order of the numbers depends on it.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>au</source>
            <translation>to</translation>
        </message>
        <message>
            <source>Période de prestation</source>
            <translation>Service period</translation>
        </message>
        <message>
            <source>Catégorie de l'opération (mention obligatoire)</source>
            <translation>Type of transaction (mandatory statement)</translation>
        </message>
        <message>
            <source>N° de bon de commande du client</source>
            <translation>Client's purchase order no.</translation>
        </message>
        <message>
            <source>Si le client en a établi un</source>
            <translation>If the client issued one</translation>
        </message>
        <message>
            <source>Lien de paiement en ligne (facultatif)</source>
            <translation>Online payment link (optional)</translation>
        </message>
        <message>
            <source>Devise</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Langue du document</source>
            <translation>Document language</translation>
        </message>
        <message>
            <source>TVA en euros (obligatoire)</source>
            <translation>VAT in euros (mandatory)</translation>
        </message>
        <message>
            <source>Nom ou raison sociale</source>
            <translation>Name or company name</translation>
        </message>
        <message>
            <source>Depuis les prestations</source>
            <translation>From the catalogue</translation>
        </message>
        <message>
            <source>Désignation</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Prix unitaire</source>
            <translation>Unit price</translation>
        </message>
        <message>
            <source>Remise %</source>
            <translation>Discount %</translation>
        </message>
        <message>
            <source>TVA</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>Montant</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Lignes</source>
            <translation>Lines</translation>
        </message>
        <message>
            <source>Ligne</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>Soumis à la TVA</source>
            <translation>Subject to VAT</translation>
        </message>
        <message>
            <source>Mentions</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Note affichée sur le document</source>
            <translation>Note shown on the document</translation>
        </message>
        <message>
            <source>Conditions de règlement</source>
            <translation>Payment terms</translation>
        </message>
        <message>
            <source>Ex. : Acompte de 30 % à la commande</source>
            <translation>E.g. 30% deposit with the order</translation>
        </message>
        <message>
            <source>Ligne %1 : %2</source>
            <translation>Line %1: %2</translation>
        </message>
        <message>
            <source>Le document n'a pas pu être enregistré</source>
            <translation>The document could not be saved</translation>
        </message>
        <message>
            <source>Objets enregistrés</source>
            <translation>Saved subjects</translation>
        </message>
        <message>
            <source>Enregistrer l'objet actuel</source>
            <translation>Save the current subject</translation>
        </message>
        <message>
            <source>Gérer les objets…</source>
            <translation>Manage subjects…</translation>
        </message>
        <message>
            <source>Proposés à droite du champ « Objet »</source>
            <translation>Offered to the right of the “Subject” field</translation>
        </message>
        <message>
            <source>Ex. : Maintenance mensuelle</source>
            <translation>E.g. Monthly maintenance</translation>
        </message>
        <message>
            <source>Nouvel objet</source>
            <translation>New subject</translation>
        </message>
        <message>
            <source>Cet objet est déjà dans la liste.</source>
            <translation>This subject is already in the list.</translation>
        </message>
        <message>
            <source>Aucun objet enregistré. Ajoutez ici vos objets courants, ou enregistrez celui d'un devis ou d'une facture depuis son bouton « Objets ».</source>
            <translation>No saved subject. Add your usual subjects here, or save the one of a quote or invoice from its “Subjects” button.</translation>
        </message>
        <message>
            <source>Nom vide ou déjà utilisé : l'objet garde son nom.</source>
            <translation>Empty or already used name: the subject keeps its name.</translation>
        </message>
        <message>
            <source>Monter</source>
            <translation>Move up</translation>
        </message>
        <message>
            <source>Descendre</source>
            <translation>Move down</translation>
        </message>
        <message>
            <source>Supprimer l'objet</source>
            <translation>Delete the subject</translation>
        </message>
        <message>
            <source>Modifier un objet ici ne change pas les devis et factures déjà rédigés.</source>
            <translation>Changing a subject here does not change quotes and invoices already written.</translation>
        </message>
        <message>
            <source>Détail (facultatif)</source>
            <translation>Details (optional)</translation>
        </message>
        <message>
            <source>Supprimer la ligne</source>
            <translation>Delete the line</translation>
        </message>
        <message>
            <source>Zone de signature</source>
            <translation>Signature area</translation>
        </message>
        <message>
            <source>Signez ici</source>
            <translation>Sign here</translation>
        </message>
        <message>
            <source>Signer</source>
            <translation>Sign</translation>
        </message>
        <message>
            <source>Signature du devis</source>
            <translation>Quote signature</translation>
        </message>
        <message>
            <source>Bon pour accord : le client accepte le devis %1 du %2, d'un montant de %3, et ses conditions.</source>
            <translation>Approved: the client accepts quote %1 of %2, for an amount of %3, and its terms.</translation>
        </message>
        <message>
            <source>Ex. : Marie Martin, gérante</source>
            <translation>E.g. Marie Martin, managing director</translation>
        </message>
        <message>
            <source>Nom et qualité du signataire</source>
            <translation>Signatory's name and position</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Signature</translation>
        </message>
        <message>
            <source>Effacer</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Signature électronique simple : son image, le nom du signataire, la date et l'heure figurent sur le devis, qui passe à « accepté ».</source>
            <translation>Simple electronic signature: its image, the signatory's name, the date and the time appear on the quote, which becomes “accepted”.</translation>
        </message>
    </context>
</TS>
