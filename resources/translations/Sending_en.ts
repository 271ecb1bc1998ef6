<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Relance — facture %1 — %2</source>
            <translation>Reminder — invoice %1 — %2</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucune app de messagerie n'est configurée sur cet ordinateur.</source>
            <translation>No mail app is set up on this computer.</translation>
        </message>
        <message>
            <source>Le message s'ouvre sans pièce jointe : joignez-y le fichier %1 du dossier %2.</source>
            <translation>The message opens without an attachment: attach the file %1 from the folder %2.</translation>
        </message>
        <message>
            <source>Le dossier temporaire d'envoi n'a pas pu être créé.</source>
            <translation>The temporary folder for sending could not be created.</translation>
        </message>
        <message>
            <source>Le dossier temporaire d'envoi n'est pas sûr : il n'appartient pas à votre compte.</source>
            <translation>The temporary folder for sending is not safe: it does not belong to your account.</translation>
        </message>
        <message>
            <source>Le nom du fichier à joindre n'est pas valable.</source>
            <translation>The name of the file to attach is not valid.</translation>
        </message>
        <message>
            <source>Le fichier à joindre n'a pas pu être écrit.</source>
            <translation>The file to attach could not be written.</translation>
        </message>
        <message>
            <source>Déclaration URSSAF dans 7 jours</source>
            <translation>URSSAF return due in 7 days</translation>
        </message>
        <message>
            <source>À faire avant le %1 sur %2.</source>
            <translation>To be filed by %1 on %2.</translation>
        </message>
        <message>
            <source>Déclaration URSSAF aujourd'hui</source>
            <translation>URSSAF return due today</translation>
        </message>
        <message>
            <source>Dernier jour pour déclarer votre chiffre d'affaires.</source>
            <translation>Last day to declare your turnover.</translation>
        </message>
        <message>
            <source>Échéance le %1.</source>
            <translation>Due on %1.</translation>
        </message>
        <message>
            <source>Facture %1 échue</source>
            <translation>Invoice %1 overdue</translation>
        </message>
        <message>
            <source>%1 : %2 restent à encaisser. Pensez à relancer.</source>
            <translation>%1: %2 still to be collected. Time to send a reminder.</translation>
        </message>
        <message>
            <source>Tâche du jour</source>
            <translation>Today's task</translation>
        </message>
        <message>
            <source>Déclaration 2035 des revenus %1</source>
            <translation>Form 2035 return for %1 income</translation>
        </message>
        <message>
            <source>%1 en attente · %2</source>
            <translation>%1 pending · %2</translation>
        </message>
        <message>
            <source>%1 à encaisser · %2</source>
            <translation>%1 to collect · %2</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Quotes</translation>
        </message>
        <message>
            <source>Factures</source>
            <translation>Invoices</translation>
        </message>
        <message>
            <source>Factures récurrentes</source>
            <translation>Recurring invoices</translation>
        </message>
        <message>
            <source>Nouveau devis</source>
            <translation>New quote</translation>
        </message>
        <message>
            <source>Nouvelle facture</source>
            <translation>New invoice</translation>
        </message>
        <message>
            <source>Client, numéro, objet</source>
            <translation>Client, number, subject</translation>
        </message>
        <message>
            <source>Tous</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Toutes les années</source>
            <translation>All years</translation>
        </message>
        <message>
            <source>Toutes les marques</source>
            <translation>All brands</translation>
        </message>
        <message>
            <source>Aucun devis</source>
            <translation>No quotes</translation>
        </message>
        <message>
            <source>Aucune facture</source>
            <translation>No invoices</translation>
        </message>
        <message>
            <source>Créez votre premier document avec le bouton +.</source>
            <translation>Create your first document with the + button.</translation>
        </message>
        <message>
            <source>Aucun document sélectionné</source>
            <translation>No document selected</translation>
        </message>
        <message>
            <source>Choisissez un document dans la liste.</source>
            <translation>Choose a document from the list.</translation>
        </message>
        <message>
            <source>Relancer par e-mail</source>
            <translation>Send a reminder by e-mail</translation>
        </message>
        <message>
            <source>Envoyer le projet par e-mail</source>
            <translation>Send the draft by e-mail</translation>
        </message>
        <message>
            <source>Envoyer par e-mail</source>
            <translation>Send by e-mail</translation>
        </message>
        <message>
            <source>Projet de facture · %1</source>
            <translation>Draft invoice · %1</translation>
        </message>
        <message>
            <source>Le document reste en %1 ; cet envoi et son PDF sont en %2, avec les mentions françaises.</source>
            <translation>The document stays in %1; this e-mail and its PDF are in %2, with the French legal notices.</translation>
        </message>
        <message>
            <source>Écrire le message</source>
            <translation>Write the message</translation>
        </message>
        <message>
            <source>Fermer</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Langue du message et du PDF joint</source>
            <translation>Language of the message and the attached PDF</translation>
        </message>
        <message>
            <source>Objet du message</source>
            <translation>Subject</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Le PDF porte « Projet – ne vaut pas facture », sans numéro. La facture reste un brouillon modifiable : l'envoyer ne la valide pas.</source>
            <translation>The PDF reads “Draft – not a valid invoice”, with no number. The invoice stays an editable draft: sending it does not finalise it.</translation>
        </message>
        <message>
            <source>Le message s'ouvre ensuite dans votre messagerie : vous pouvez encore le modifier avant de l'envoyer.</source>
            <translation>The message then opens in your mail app: you can still edit it before sending.</translation>
        </message>
    </context>
</TS>