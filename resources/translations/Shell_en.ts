<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>14 chiffres</source>
            <translation>14 digits</translation>
        </message>
        <message>
            <source>9 chiffres</source>
            <translation>9 digits</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 minutes</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 minutes</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30 minutes</translation>
        </message>
        <message>
            <source>Activité</source>
            <translation>Activity</translation>
        </message>
        <message>
            <source>Adresse</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Aide</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Aller</source>
            <translation>Go</translation>
        </message>
        <message>
            <source>Après 1 minute</source>
            <translation>After 1 minute</translation>
        </message>
        <message>
            <source>Après 5 minutes</source>
            <translation>After 5 minutes</translation>
        </message>
        <message>
            <source>Après 15 minutes</source>
            <translation>After 15 minutes</translation>
        </message>
        <message>
            <source>Arrêter le chronomètre</source>
            <translation>Stop the timer</translation>
        </message>
        <message>
            <source>Assistance</source>
            <translation>Support</translation>
        </message>
        <message>
            <source>Banque</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Bienvenue dans Tavolin</source>
            <translation>Welcome to Tavolin</translation>
        </message>
        <message>
            <source>Bureau</source>
            <translation>Office</translation>
        </message>
        <message>
            <source>Capital social (€)</source>
            <translation>Share capital (€)</translation>
        </message>
        <message>
            <source>Catégorie des opérations</source>
            <translation>Type of transactions</translation>
        </message>
        <message>
            <source>Ce qui figure sur vos devis et factures</source>
            <translation>What appears on your quotes and invoices</translation>
        </message>
        <message>
            <source>Ces informations figurent sur vos devis et factures. Vous pourrez tout compléter plus tard dans Entreprise (IBAN, logo, conditions).</source>
            <translation>This information appears on your quotes and invoices. You can complete everything later under Company (IBAN, logo, terms).</translation>
        </message>
        <message>
            <source>Cet écran arrive dans une prochaine version.</source>
            <translation>This screen is coming in a future version.</translation>
        </message>
        <message>
            <source>Client Tavolin</source>
            <translation>Tavolin client</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Clients</translation>
        </message>
        <message>
            <source>Code postal</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Commencer</source>
            <translation>Get started</translation>
        </message>
        <message>
            <source>Comprendre les statuts</source>
            <translation>Understand legal statuses</translation>
        </message>
        <message>
            <source>Comptabilité</source>
            <translation>Accounting</translation>
        </message>
        <message>
            <source>Configurer mon entreprise</source>
            <translation>Set up my business</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Contacts</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Quotes</translation>
        </message>
        <message>
            <source>Devis et factures conformes</source>
            <translation>Compliant quotes and invoices</translation>
        </message>
        <message>
            <source>Début d'activité</source>
            <translation>Start of business</translation>
        </message>
        <message>
            <source>Déclaration URSSAF</source>
            <translation>URSSAF declaration</translation>
        </message>
        <message>
            <source>Déclarations</source>
            <translation>Declarations</translation>
        </message>
        <message>
            <source>Démarrer le chronomètre</source>
            <translation>Start the timer</translation>
        </message>
        <message>
            <source>Dénomination sociale</source>
            <translation>Company name</translation>
        </message>
        <message>
            <source>Dépenses</source>
            <translation>Expenses</translation>
        </message>
        <message>
            <source>Déverrouiller avec votre mot de passe</source>
            <translation>Unlock with your password</translation>
        </message>
        <message>
            <source>Encaissements</source>
            <translation>Receipts</translation>
        </message>
        <message>
            <source>Encaissements suivis pour vous, seuils surveillés et échéances rappelées (URSSAF en micro-entreprise, TVA, CFE).</source>
            <translation>Payments received tracked for you, thresholds watched and deadlines recalled (URSSAF for micro-enterprises, VAT, CFE).</translation>
        </message>
        <message>
            <source>Enregistrement impossible</source>
            <translation>Could not save</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au réel</source>
            <translation>Sole trader, actual-profit regime</translation>
        </message>
        <message>
            <source>Entreprise</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Factures</source>
            <translation>Invoices</translation>
        </message>
        <message>
            <source>Fenêtre</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Fenêtre principale</source>
            <translation>Main window</translation>
        </message>
        <message>
            <source>Fichier</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Franchise en base de TVA</source>
            <translation>VAT exemption (franchise en base)</translation>
        </message>
        <message>
            <source>Immobilisations</source>
            <translation>Fixed assets</translation>
        </message>
        <message>
            <source>Immédiatement</source>
            <translation>Immediately</translation>
        </message>
        <message>
            <source>Impossible d'ouvrir les données</source>
            <translation>The data could not be opened</translation>
        </message>
        <message>
            <source>Jamais</source>
            <translation>Never</translation>
        </message>
        <message>
            <source>Jamais vérifié</source>
            <translation>Never checked</translation>
        </message>
        <message>
            <source>La gestion de votre entreprise, simplement : entrepreneur individuel ou société.</source>
            <translation>Running your business, simply: sole trader or company.</translation>
        </message>
        <message>
            <source>Le compte de la session est introuvable.</source>
            <translation>The session's user account cannot be found.</translation>
        </message>
        <message>
            <source>Le mot de passe n'a pas pu être vérifié.</source>
            <translation>The password could not be checked.</translation>
        </message>
        <message>
            <source>Liens et infos</source>
            <translation>Links and info</translation>
        </message>
        <message>
            <source>Livre des recettes</source>
            <translation>Receipts book</translation>
        </message>
        <message>
            <source>Mentions obligatoires, numérotation continue, PDF et Factur-X.</source>
            <translation>Mandatory notices, continuous numbering, PDF and Factur-X.</translation>
        </message>
        <message>
            <source>Micro-entrepreneur</source>
            <translation>Micro-entrepreneur</translation>
        </message>
        <message>
            <source>Mot de passe de la session</source>
            <translation>Session password</translation>
        </message>
        <message>
            <source>Mot de passe incorrect.</source>
            <translation>Incorrect password.</translation>
        </message>
        <message>
            <source>Mémos</source>
            <translation>Memos</translation>
        </message>
        <message>
            <source>Nom commercial (facultatif)</source>
            <translation>Trade name (optional)</translation>
        </message>
        <message>
            <source>Nom de la société</source>
            <translation>Company name</translation>
        </message>
        <message>
            <source>Nom et prénom</source>
            <translation>Full name</translation>
        </message>
        <message>
            <source>Nouveau contact</source>
            <translation>New contact</translation>
        </message>
        <message>
            <source>Nouveau devis</source>
            <translation>New quote</translation>
        </message>
        <message>
            <source>Nouveau mémo</source>
            <translation>New memo</translation>
        </message>
        <message>
            <source>Nouvelle dépense</source>
            <translation>New expense</translation>
        </message>
        <message>
            <source>Nouvelle facture</source>
            <translation>New invoice</translation>
        </message>
        <message>
            <source>Nouvelle tâche</source>
            <translation>New task</translation>
        </message>
        <message>
            <source>N° et rue</source>
            <translation>Number and street</translation>
        </message>
        <message>
            <source>Ouvrir</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Pilotage</source>
            <translation>Overview</translation>
        </message>
        <message>
            <source>Plus tard</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Prestations</source>
            <translation>Services</translation>
        </message>
        <message>
            <source>Prénom Nom</source>
            <translation>First name Last name</translation>
        </message>
        <message>
            <source>Questions fréquentes</source>
            <translation>Frequently asked questions</translation>
        </message>
        <message>
            <source>Quitter</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>Recettes</source>
            <translation>Income</translation>
        </message>
        <message>
            <source>Recettes et échéances</source>
            <translation>Income and deadlines</translation>
        </message>
        <message>
            <source>Rechercher les mises à jour…</source>
            <translation>Check for updates…</translation>
        </message>
        <message>
            <source>Restaurer une sauvegarde…</source>
            <translation>Restore a backup…</translation>
        </message>
        <message>
            <source>Rien n'a été modifié. Vos sauvegardes sont dans le dossier Sauvegardes. Détail : %1</source>
            <translation>Nothing has been changed. Your backups are in the Sauvegardes folder. Details: %1</translation>
        </message>
        <message>
            <source>Réglages</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Réglages…</source>
            <translation>Settings…</translation>
        </message>
        <message>
            <source>Sauvegarder dans un fichier…</source>
            <translation>Back up to a file…</translation>
        </message>
        <message>
            <source>Siège social</source>
            <translation>Registered office</translation>
        </message>
        <message>
            <source>Statut</source>
            <translation>Legal status</translation>
        </message>
        <message>
            <source>Sur votre ordinateur, sans compte à créer ; vos sauvegardes restent à vous.</source>
            <translation>On your computer, no account to create; your backups stay yours.</translation>
        </message>
        <message>
            <source>TVA, CFE et export</source>
            <translation>VAT, CFE and export</translation>
        </message>
        <message>
            <source>Tableau de bord</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Tavolin est mis à jour par le gestionnaire de paquets de votre système.</source>
            <translation>Tavolin is updated by your system's package manager.</translation>
        </message>
        <message>
            <source>Tavolin est verrouillé</source>
            <translation>Tavolin is locked</translation>
        </message>
        <message>
            <source>Temps</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Trésorerie</source>
            <translation>Cash flow</translation>
        </message>
        <message>
            <source>Tâches</source>
            <translation>Tasks</translation>
        </message>
        <message>
            <source>Ventes</source>
            <translation>Sales</translation>
        </message>
        <message>
            <source>Ventes en ligne</source>
            <translation>Online sales</translation>
        </message>
        <message>
            <source>Ville</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>Voir la trésorerie</source>
            <translation>Show the cash forecast</translation>
        </message>
        <message>
            <source>Vos données restent chez vous</source>
            <translation>Your data stays with you</translation>
        </message>
        <message>
            <source>Votre entreprise</source>
            <translation>Your business</translation>
        </message>
        <message>
            <source>À propos</source>
            <translation>About</translation>
        </message>
        <message>
            <source>À propos de Tavolin</source>
            <translation>About Tavolin</translation>
        </message>
        <message>
            <source>Le dossier des données ne peut pas être créé : %1</source>
            <translation>The data folder cannot be created: %1</translation>
        </message>
    </context>
</TS>
