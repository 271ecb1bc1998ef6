<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>vous n'avez pas le droit d'écrire dans le dossier des copies</source>
            <translation>you are not allowed to write in the copies folder</translation>
        </message>
        <message>
            <source>Version %1 (%2)</source>
            <translation>Version %1 (%2)</translation>
        </message>
        <message>
            <source>Polices de l'interface et des documents</source>
            <translation>Fonts of the interface and documents</translation>
        </message>
        <message>
            <source>Signes et emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)</source>
            <translation>Symbols and emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)</translation>
        </message>
        <message>
            <source>Icônes</source>
            <translation>Icons</translation>
        </message>
        <message>
            <source>Fenêtres, textes et impression</source>
            <translation>Windows, text and printing</translation>
        </message>
        <message>
            <source>Enregistrement des données</source>
            <translation>Data storage</translation>
        </message>
        <message>
            <source>domaine public</source>
            <translation>public domain</translation>
        </message>
        <message>
            <source>Chiffrement des sauvegardes et des exports</source>
            <translation>Encryption of backups and exports</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>Compression</translation>
        </message>
        <message>
            <source>Nombres, dates et tri dans chaque langue</source>
            <translation>Numbers, dates and sorting in each language</translation>
        </message>
        <message>
            <source>Assemblage des PDF et Factur-X</source>
            <translation>Assembling PDFs and Factur-X</translation>
        </message>
        <message>
            <source>Lecture des PDF</source>
            <translation>Reading PDFs</translation>
        </message>
        <message>
            <source>QR codes de paiement</source>
            <translation>Payment QR codes</translation>
        </message>
        <message>
            <source>Lecture des justificatifs</source>
            <translation>Reading receipts</translation>
        </message>
        <message>
            <source>Cadrage des photos des clients</source>
            <translation>Framing of client photos</translation>
        </message>
        <message>
            <source>Adresses des sites des banques</source>
            <translation>Addresses of bank websites</translation>
        </message>
        <message>
            <source>Clés des boutiques dans le trousseau du système</source>
            <translation>Shop keys in the system keyring</translation>
        </message>
        <message>
            <source>Verrouillage par le mot de passe du compte</source>
            <translation>Locking with the account password</translation>
        </message>
        <message>
            <source>%1 : pas encore depuis l'ouverture de Tavolin</source>
            <translation>%1: not yet since Tavolin was opened</translation>
        </message>
        <message>
            <source>%1 : en cours…</source>
            <translation>%1: in progress…</translation>
        </message>
        <message>
            <source>%1 : réussi à %2</source>
            <translation>%1: succeeded at %2</translation>
        </message>
        <message>
            <source>erreur inconnue</source>
            <translation>unknown error</translation>
        </message>
        <message>
            <source>%1 : échec à %2 — %3</source>
            <translation>%1: failed at %2 — %3</translation>
        </message>
        <message>
            <source>Vérifié à %1.</source>
            <translation>Checked at %1.</translation>
        </message>
        <message>
            <source>Les données n'ont pas pu être comptées : %1</source>
            <translation>The data could not be counted: %1</translation>
        </message>
        <message>
            <source>%1 éléments enregistrés sur cet ordinateur.</source>
            <translation>%1 items stored on this computer.</translation>
        </message>
        <message>
            <source>Le service de synchronisation n'a pas pu être lu : %1</source>
            <translation>The sync service could not be read: %1</translation>
        </message>
        <message>
            <source>Le service de synchronisation ne contient encore aucune donnée de Tavolin. Ouvrez Tavolin sur l'appareil qui a vos données, synchronisation activée, et laissez-le ouvert une minute : il les envoie.</source>
            <translation>The sync service holds no Tavolin data yet. Open Tavolin on the device that has your data, with sync on, and leave it open for a minute: it sends them.</translation>
        </message>
        <message>
            <source>Le service de synchronisation contient %1 éléments, mais la synchronisation est coupée sur cet appareil : activez-la ci-dessus, puis fermez et rouvrez Tavolin.</source>
            <translation>The sync service holds %1 items, but sync is off on this device: turn it on above, then quit and reopen Tavolin.</translation>
        </message>
        <message>
            <source>Le service de synchronisation contient %1 éléments ; il en manque encore ici : %2.</source>
            <translation>The sync service holds %1 items; still missing here: %2.</translation>
        </message>
        <message>
            <source>La réception se fait seule, Tavolin ouvert. Si rien n'arrive en quelques minutes, quittez Tavolin (Ctrl+Q) puis rouvrez-le : elle reprend à l'ouverture. Vérifiez aussi la connexion à Internet.</source>
            <translation>Receiving happens on its own while Tavolin is open. If nothing arrives within a few minutes, quit Tavolin (Ctrl+Q) and reopen it: it resumes on opening. Also check the Internet connection.</translation>
        </message>
        <message>
            <source>Tout est là : %1 éléments dans le service de synchronisation, %2 sur cet appareil.</source>
            <translation>Everything is here: %1 items in the sync service, %2 on this device.</translation>
        </message>
        <message>
            <source>aucune donnée</source>
            <translation>no data</translation>
        </message>
        <message>
            <source>les données ne sont pas enregistrées dans un fichier</source>
            <translation>the data are not stored in a file</translation>
        </message>
        <message>
            <source>les dernières modifications n'ont pas pu être enregistrées (%1)</source>
            <translation>the latest changes could not be saved (%1)</translation>
        </message>
        <message>
            <source>Sauvegarde créée : %1</source>
            <translation>Backup created: %1</translation>
        </message>
        <message>
            <source>Échec de la sauvegarde : %1</source>
            <translation>Backup failed: %1</translation>
        </message>
        <message>
            <source>Déclarations URSSAF (7 jours avant et le jour même), CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>URSSAF returns (7 days before and on the day), CFE, overdue invoices, dated tasks. Notifications at 9 am, on this computer.</translation>
        </message>
        <message>
            <source>Déclaration 2035, CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>Form 2035, CFE, overdue invoices, dated tasks. Notifications at 9 am, on this computer.</translation>
        </message>
        <message>
            <source>CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>CFE, overdue invoices, dated tasks. Notifications at 9 am, on this computer.</translation>
        </message>
        <message>
            <source>Verrouiller Tavolin avec %1</source>
            <translation>Lock Tavolin with %1</translation>
        </message>
        <message>
            <source>Verrouiller Tavolin avec votre mot de passe</source>
            <translation>Lock Tavolin with your password</translation>
        </message>
        <message>
            <source>Numéro de facture, nom de client : un index de recherche local à cet ordinateur.</source>
            <translation>Invoice number, client name: a search index kept on this computer.</translation>
        </message>
        <message>
            <source>Désactivé tant que Tavolin est verrouillé par %1 : l'index les montrerait sans déverrouillage.</source>
            <translation>Off while Tavolin is locked with %1: the index would show them without unlocking.</translation>
        </message>
        <message>
            <source>Désactivé tant que Tavolin est verrouillé par votre mot de passe : l'index les montrerait sans déverrouillage.</source>
            <translation>Off while Tavolin is locked with your password: the index would show them without unlocking.</translation>
        </message>
        <message>
            <source>Tavolin – Factures et compta</source>
            <translation>Tavolin – Invoices and books</translation>
        </message>
        <message>
            <source>Devis, factures et comptabilité pour indépendants et petites sociétés</source>
            <translation>Quotes, invoices and bookkeeping for freelancers and small companies</translation>
        </message>
        <message>
            <source>Fiche de l'app</source>
            <translation>App page</translation>
        </message>
        <message>
            <source>Confidentialité</source>
            <translation>Privacy</translation>
        </message>
        <message>
            <source>Conditions d'utilisation</source>
            <translation>Terms of use</translation>
        </message>
        <message>
            <source>Contrat de licence</source>
            <translation>Licence agreement</translation>
        </message>
        <message>
            <source>Tavolin en quelques secondes</source>
            <translation>Tavolin in a few seconds</translation>
        </message>
        <message>
            <source>Licences</source>
            <translation>Licences</translation>
        </message>
        <message>
            <source>Tavolin est fait avec ces polices, icônes et bibliothèques libres, sous leurs licences.</source>
            <translation>Tavolin is made with these free fonts, icons and libraries, under their licences.</translation>
        </message>
        <message>
            <source>Lire</source>
            <translation>Read</translation>
        </message>
        <message>
            <source>Tavolin vous aide à tenir vos obligations ; il ne remplace pas un expert-comptable. Les cotisations affichées sont des estimations.</source>
            <translation>Tavolin helps you meet your obligations; it does not replace a chartered accountant. The contributions shown are estimates.</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>Licence</translation>
        </message>
        <message>
            <source>Sauvegarde et export</source>
            <translation>Backup and export</translation>
        </message>
        <message>
            <source>Sauvegarder maintenant</source>
            <translation>Back up now</translation>
        </message>
        <message>
            <source>Exporter tout…</source>
            <translation>Export everything…</translation>
        </message>
        <message>
            <source>Afficher les données</source>
            <translation>Show the data</translation>
        </message>
        <message>
            <source>Vérification des données</source>
            <translation>Data check</translation>
        </message>
        <message>
            <source>Emplacement : %1</source>
            <translation>Location: %1</translation>
        </message>
        <message>
            <source>Réception depuis le service de synchronisation</source>
            <translation>Receiving from the sync service</translation>
        </message>
        <message>
            <source>Envoi vers le service de synchronisation</source>
            <translation>Sending to the sync service</translation>
        </message>
        <message>
            <source>Démarrage de la synchronisation impossible : %1</source>
            <translation>Sync could not start: %1</translation>
        </message>
        <message>
            <source>Comptage…</source>
            <translation>Counting…</translation>
        </message>
        <message>
            <source>Compter les données</source>
            <translation>Count the data</translation>
        </message>
        <message>
            <source>Sur cet ordinateur : %1.</source>
            <translation>On this computer: %1.</translation>
        </message>
        <message>
            <source>Modèles d'e-mail</source>
            <translation>E-mail templates</translation>
        </message>
        <message>
            <source>Relance</source>
            <translation>Reminder</translation>
        </message>
        <message>
            <source>Repères : {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (lien de paiement)</source>
            <translation>Placeholders: {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (payment link)</translation>
        </message>
        <message>
            <source>Repère inconnu, envoyé tel quel : %1</source>
            <translation>Unknown placeholder, sent as written: %1</translation>
        </message>
        <message>
            <source>Langue</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Langue de l'app</source>
            <translation>App language</translation>
        </message>
        <message>
            <source>Tavolin change de langue tout de suite, menus et fenêtres compris.</source>
            <translation>Tavolin changes language at once, menus and windows included.</translation>
        </message>
        <message>
            <source>Langue des nouveaux devis et factures</source>
            <translation>Language of new quotes and invoices</translation>
        </message>
        <message>
            <source>Pour un client qui a déjà un devis ou une facture, la langue de son dernier document est reprise.</source>
            <translation>For a client who already has a quote or an invoice, the language of their latest document is used.</translation>
        </message>
        <message>
            <source>Activer le verrouillage</source>
            <translation>Turn on the lock</translation>
        </message>
        <message>
            <source>Désactiver le verrouillage</source>
            <translation>Turn off the lock</translation>
        </message>
        <message>
            <source>Confirmez avec le mot de passe de votre session</source>
            <translation>Confirm with your session password</translation>
        </message>
        <message>
            <source>Activer</source>
            <translation>Turn on</translation>
        </message>
        <message>
            <source>Désactiver</source>
            <translation>Turn off</translation>
        </message>
        <message>
            <source>Les réglages n'ont pas pu être enregistrés</source>
            <translation>The settings could not be saved</translation>
        </message>
        <message>
            <source>Mises à jour</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Rappels</source>
            <translation>Reminders</translation>
        </message>
        <message>
            <source>Me rappeler les échéances</source>
            <translation>Remind me of deadlines</translation>
        </message>
        <message>
            <source>Les notifications ne peuvent pas s'afficher : aucun service de notifications ne répond sur ce bureau.</source>
            <translation>Notifications cannot be shown: no notification service answers on this desktop.</translation>
        </message>
        <message>
            <source>Présentation</source>
            <translation>Presentation</translation>
        </message>
        <message>
            <source>Sons de la présentation</source>
            <translation>Presentation sounds</translation>
        </message>
        <message>
            <source>Courte musique pendant la présentation animée, au volume de l'ordinateur. Jamais avec « Réduire les animations ».</source>
            <translation>Short music during the animated presentation, at the computer's volume. Never with "Reduce motion".</translation>
        </message>
        <message>
            <source>À l'ouverture et au retour dans l'app, selon le délai choisi. Réglage propre à cet ordinateur.</source>
            <translation>On opening and on returning to the app, after the chosen delay. A setting of this computer only.</translation>
        </message>
        <message>
            <source>Verrouiller</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>Après une inactivité de</source>
            <translation>After inactivity of</translation>
        </message>
        <message>
            <source>Verrouillé aussi à la mise en veille de l'ordinateur et au verrouillage de l'écran.</source>
            <translation>Also locked when the computer sleeps and when the screen locks.</translation>
        </message>
        <message>
            <source>Quand vous choisissez la banque d'un compte, Tavolin demande une fois l'icône de son site officiel (par exemple %1). Seul le site de la banque choisie est contacté, et rien n'est envoyé à Norvane. Désactivé : pastille aux couleurs de la banque ; votre propre logo reste possible.</source>
            <translation>When you choose the bank of an account, Tavolin asks its official website once for its icon (for example %1). Only the chosen bank's site is contacted, and nothing is sent to Norvane. Off: a badge in the bank's colours; your own logo remains possible.</translation>
        </message>
        <message>
            <source>Télécharger le logo depuis le site de la banque</source>
            <translation>Download the logo from the bank's website</translation>
        </message>
        <message>
            <source>Tenir l'index de recherche des clients et documents</source>
            <translation>Keep the search index of clients and documents</translation>
        </message>
        <message>
            <source>1 élément enregistré sur cet ordinateur.</source>
            <translation>1 item stored on this computer.</translation>
        </message>
    </context>
</TS>
