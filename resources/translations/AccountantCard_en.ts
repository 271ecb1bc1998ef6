<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Trimestre</source>
            <translation>Quarter</translation>
        </message>
        <message>
            <source>Mois</source>
            <translation>Month</translation>
        </message>
        <message>
            <source>Le fichier des écritures comptables (FEC) de l'exercice, au format de l'administration fiscale, et un paquet pour votre cabinet : le FEC et sa description, la liste des pièces, vos factures en PDF et les justificatifs des dépenses. Les amortissements, le bilan et la liasse fiscale restent à votre expert-comptable.</source>
            <translation>The year's accounting entries file (FEC), in the tax administration's format, and a package for your firm: the FEC and its description, the list of records, your invoices as PDF and the expense receipts. Depreciation, the balance sheet and the tax return remain with your accountant.</translation>
        </message>
        <message>
            <source>Les pièces de la période, pour un envoi au fil de l'eau : la liste des pièces, vos factures et avoirs émis en PDF et les justificatifs des dépenses, chacun à sa date. Le FEC, lui, se fait par exercice.</source>
            <translation>The period's records, to send as the year goes: the list of records, your issued invoices and credit notes as PDF and the expense receipts, each at its date. The FEC itself is made per fiscal year.</translation>
        </message>
        <message>
            <source>Exercice en cours : l'export rassemble ce qui est déjà saisi ; le fichier définitif se prépare après la clôture du %1.</source>
            <translation>Current fiscal year: the export gathers what is already entered; the final file is prepared after the closing on %1.</translation>
        </message>
        <message>
            <source>Vérification des écritures de l'exercice…</source>
            <translation>Checking the year's entries…</translation>
        </message>
        <message>
            <source>Envoyer au comptable…</source>
            <translation>Send to the accountant…</translation>
        </message>
        <message>
            <source>Nouveau message dans votre app de messagerie, avec le paquet (ZIP) en pièce jointe, un objet et un mot pour votre comptable</source>
            <translation>New message in your mail app, with the package (ZIP) attached, a subject and a note for your accountant</translation>
        </message>
        <message>
            <source>Enregistrer le paquet (ZIP)</source>
            <translation>Save the package (ZIP)</translation>
        </message>
        <message>
            <source>FEC, sa description, liste des pièces, factures en PDF et justificatifs des dépenses</source>
            <translation>FEC, its description, list of records, invoices as PDF and expense receipts</translation>
        </message>
        <message>
            <source>Liste des pièces, factures en PDF et justificatifs des dépenses de la période</source>
            <translation>List of records, invoices as PDF and expense receipts of the period</translation>
        </message>
        <message>
            <source>FEC seul</source>
            <translation>FEC only</translation>
        </message>
        <message>
            <source>Fichier des écritures comptables de l'exercice (SirenFECAAAAMMJJ.txt)</source>
            <translation>The year's accounting entries file (SirenFECYYYYMMDD.txt)</translation>
        </message>
        <message>
            <source>Export impossible</source>
            <translation>Export failed</translation>
        </message>
        <message>
            <source>Message ouvert</source>
            <translation>Message opened</translation>
        </message>
        <message>
            <source>Votre messagerie par défaut ne reçoit pas les pièces jointes envoyées par une autre app : le message est ouvert avec son objet et son texte, et le paquet est montré dans son dossier. Glissez-le dans le message.</source>
            <translation>Your default mail app does not take attachments sent by another app: the message is open with its subject and text, and the package is shown in its folder. Drag it into the message.</translation>
        </message>
        <message>
            <source>Le message n'a pas pu être préparé.</source>
            <translation>The message could not be prepared.</translation>
        </message>
        <message>
            <source>Aucune app de messagerie n'a répondu : le paquet vous est proposé à l'enregistrement.</source>
            <translation>No mail app answered: the package is offered for you to save.</translation>
        </message>
    </context>
</TS>
