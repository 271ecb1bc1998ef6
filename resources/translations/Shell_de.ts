<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>14 chiffres</source>
            <translation>14 Ziffern</translation>
        </message>
        <message>
            <source>9 chiffres</source>
            <translation>9 Ziffern</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 Minuten</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 Minuten</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30 Minuten</translation>
        </message>
        <message>
            <source>Activité</source>
            <translation>Tätigkeit</translation>
        </message>
        <message>
            <source>Adresse</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Aide</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Aller</source>
            <translation>Gehe zu</translation>
        </message>
        <message>
            <source>Après 1 minute</source>
            <translation>Nach 1 Minute</translation>
        </message>
        <message>
            <source>Après 5 minutes</source>
            <translation>Nach 5 Minuten</translation>
        </message>
        <message>
            <source>Après 15 minutes</source>
            <translation>Nach 15 Minuten</translation>
        </message>
        <message>
            <source>Arrêter le chronomètre</source>
            <translation>Stoppuhr anhalten</translation>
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
            <translation>Willkommen bei Tavolin</translation>
        </message>
        <message>
            <source>Bureau</source>
            <translation>Büro</translation>
        </message>
        <message>
            <source>Capital social (€)</source>
            <translation>Stammkapital (€)</translation>
        </message>
        <message>
            <source>Catégorie des opérations</source>
            <translation>Art der Umsätze</translation>
        </message>
        <message>
            <source>Ce qui figure sur vos devis et factures</source>
            <translation>Was auf Ihren Angeboten und Rechnungen steht</translation>
        </message>
        <message>
            <source>Ces informations figurent sur vos devis et factures. Vous pourrez tout compléter plus tard dans Entreprise (IBAN, logo, conditions).</source>
            <translation>Diese Angaben stehen auf Ihren Angeboten und Rechnungen. Sie können alles später unter Unternehmen ergänzen (IBAN, Logo, Bedingungen).</translation>
        </message>
        <message>
            <source>Cet écran arrive dans une prochaine version.</source>
            <translation>Diese Ansicht folgt in einer kommenden Version.</translation>
        </message>
        <message>
            <source>Client Tavolin</source>
            <translation>Tavolin-Kunde</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>Code postal</source>
            <translation>Postleitzahl</translation>
        </message>
        <message>
            <source>Commencer</source>
            <translation>Loslegen</translation>
        </message>
        <message>
            <source>Comprendre les statuts</source>
            <translation>Rechtsformen verstehen</translation>
        </message>
        <message>
            <source>Comptabilité</source>
            <translation>Buchhaltung</translation>
        </message>
        <message>
            <source>Configurer mon entreprise</source>
            <translation>Mein Unternehmen einrichten</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Kontakte</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Angebote</translation>
        </message>
        <message>
            <source>Devis et factures conformes</source>
            <translation>Rechtskonforme Angebote und Rechnungen</translation>
        </message>
        <message>
            <source>Début d'activité</source>
            <translation>Tätigkeitsbeginn</translation>
        </message>
        <message>
            <source>Déclaration URSSAF</source>
            <translation>URSSAF-Meldung</translation>
        </message>
        <message>
            <source>Déclarations</source>
            <translation>Erklärungen</translation>
        </message>
        <message>
            <source>Démarrer le chronomètre</source>
            <translation>Stoppuhr starten</translation>
        </message>
        <message>
            <source>Dénomination sociale</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>Dépenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Déverrouiller avec votre mot de passe</source>
            <translation>Mit Ihrem Passwort entsperren</translation>
        </message>
        <message>
            <source>Encaissements</source>
            <translation>Zahlungseingänge</translation>
        </message>
        <message>
            <source>Encaissements suivis pour vous, seuils surveillés et échéances rappelées (URSSAF en micro-entreprise, TVA, CFE).</source>
            <translation>Zahlungseingänge für Sie verfolgt, Schwellenwerte überwacht und Fristen erinnert (URSSAF bei Kleinunternehmen, USt., CFE).</translation>
        </message>
        <message>
            <source>Enregistrement impossible</source>
            <translation>Speichern nicht möglich</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au réel</source>
            <translation>Einzelunternehmer mit Gewinnermittlung</translation>
        </message>
        <message>
            <source>Entreprise</source>
            <translation>Unternehmen</translation>
        </message>
        <message>
            <source>Factures</source>
            <translation>Rechnungen</translation>
        </message>
        <message>
            <source>Fenêtre</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>Fenêtre principale</source>
            <translation>Hauptfenster</translation>
        </message>
        <message>
            <source>Fichier</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Franchise en base de TVA</source>
            <translation>Umsatzsteuerbefreiung (Kleinunternehmer)</translation>
        </message>
        <message>
            <source>Immobilisations</source>
            <translation>Anlagevermögen</translation>
        </message>
        <message>
            <source>Immédiatement</source>
            <translation>Sofort</translation>
        </message>
        <message>
            <source>Impossible d'ouvrir les données</source>
            <translation>Die Daten können nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Jamais</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Jamais vérifié</source>
            <translation>Nie geprüft</translation>
        </message>
        <message>
            <source>La gestion de votre entreprise, simplement : entrepreneur individuel ou société.</source>
            <translation>Ihr Unternehmen einfach verwalten: als Einzelunternehmer oder Gesellschaft.</translation>
        </message>
        <message>
            <source>Le compte de la session est introuvable.</source>
            <translation>Das Benutzerkonto der Sitzung wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Le mot de passe n'a pas pu être vérifié.</source>
            <translation>Das Passwort konnte nicht überprüft werden.</translation>
        </message>
        <message>
            <source>Liens et infos</source>
            <translation>Links und Infos</translation>
        </message>
        <message>
            <source>Livre des recettes</source>
            <translation>Einnahmenbuch</translation>
        </message>
        <message>
            <source>Mentions obligatoires, numérotation continue, PDF et Factur-X.</source>
            <translation>Pflichtangaben, fortlaufende Nummerierung, PDF und Factur-X.</translation>
        </message>
        <message>
            <source>Micro-entrepreneur</source>
            <translation>Kleinunternehmer (micro-entrepreneur)</translation>
        </message>
        <message>
            <source>Mot de passe de la session</source>
            <translation>Sitzungspasswort</translation>
        </message>
        <message>
            <source>Mot de passe incorrect.</source>
            <translation>Falsches Passwort.</translation>
        </message>
        <message>
            <source>Mémos</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Nom commercial (facultatif)</source>
            <translation>Handelsname (optional)</translation>
        </message>
        <message>
            <source>Nom de la société</source>
            <translation>Name der Gesellschaft</translation>
        </message>
        <message>
            <source>Nom et prénom</source>
            <translation>Vor- und Nachname</translation>
        </message>
        <message>
            <source>Nouveau contact</source>
            <translation>Neuer Kontakt</translation>
        </message>
        <message>
            <source>Nouveau devis</source>
            <translation>Neues Angebot</translation>
        </message>
        <message>
            <source>Nouveau mémo</source>
            <translation>Neue Notiz</translation>
        </message>
        <message>
            <source>Nouvelle dépense</source>
            <translation>Neue Ausgabe</translation>
        </message>
        <message>
            <source>Nouvelle facture</source>
            <translation>Neue Rechnung</translation>
        </message>
        <message>
            <source>Nouvelle tâche</source>
            <translation>Neue Aufgabe</translation>
        </message>
        <message>
            <source>N° et rue</source>
            <translation>Hausnummer und Straße</translation>
        </message>
        <message>
            <source>Ouvrir</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Pilotage</source>
            <translation>Steuerung</translation>
        </message>
        <message>
            <source>Plus tard</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>Prestations</source>
            <translation>Leistungen</translation>
        </message>
        <message>
            <source>Prénom Nom</source>
            <translation>Vorname Nachname</translation>
        </message>
        <message>
            <source>Questions fréquentes</source>
            <translation>Häufige Fragen</translation>
        </message>
        <message>
            <source>Quitter</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Recettes</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Recettes et échéances</source>
            <translation>Einnahmen und Fristen</translation>
        </message>
        <message>
            <source>Rechercher les mises à jour…</source>
            <translation>Nach Updates suchen …</translation>
        </message>
        <message>
            <source>Restaurer une sauvegarde…</source>
            <translation>Sicherung wiederherstellen …</translation>
        </message>
        <message>
            <source>Rien n'a été modifié. Vos sauvegardes sont dans le dossier Sauvegardes. Détail : %1</source>
            <translation>Es wurde nichts verändert. Ihre Sicherungen liegen im Ordner Sauvegardes. Details: %1</translation>
        </message>
        <message>
            <source>Réglages</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Réglages…</source>
            <translation>Einstellungen …</translation>
        </message>
        <message>
            <source>Sauvegarder dans un fichier…</source>
            <translation>In eine Datei sichern …</translation>
        </message>
        <message>
            <source>Siège social</source>
            <translation>Firmensitz</translation>
        </message>
        <message>
            <source>Statut</source>
            <translation>Rechtsform</translation>
        </message>
        <message>
            <source>Sur votre ordinateur, sans compte à créer ; vos sauvegardes restent à vous.</source>
            <translation>Auf Ihrem Computer, ohne Konto; Ihre Sicherungen bleiben bei Ihnen.</translation>
        </message>
        <message>
            <source>TVA, CFE et export</source>
            <translation>USt., CFE und Export</translation>
        </message>
        <message>
            <source>Tableau de bord</source>
            <translation>Übersicht</translation>
        </message>
        <message>
            <source>Tavolin est mis à jour par le gestionnaire de paquets de votre système.</source>
            <translation>Tavolin wird über die Paketverwaltung Ihres Systems aktualisiert.</translation>
        </message>
        <message>
            <source>Tavolin est verrouillé</source>
            <translation>Tavolin ist gesperrt</translation>
        </message>
        <message>
            <source>Temps</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Trésorerie</source>
            <translation>Liquidität</translation>
        </message>
        <message>
            <source>Tâches</source>
            <translation>Aufgaben</translation>
        </message>
        <message>
            <source>Ventes</source>
            <translation>Verkauf</translation>
        </message>
        <message>
            <source>Ventes en ligne</source>
            <translation>Online-Verkäufe</translation>
        </message>
        <message>
            <source>Ville</source>
            <translation>Ort</translation>
        </message>
        <message>
            <source>Voir la trésorerie</source>
            <translation>Liquidität anzeigen</translation>
        </message>
        <message>
            <source>Vos données restent chez vous</source>
            <translation>Ihre Daten bleiben bei Ihnen</translation>
        </message>
        <message>
            <source>Votre entreprise</source>
            <translation>Ihr Unternehmen</translation>
        </message>
        <message>
            <source>À propos</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>À propos de Tavolin</source>
            <translation>Über Tavolin</translation>
        </message>
        <message>
            <source>Le dossier des données ne peut pas être créé : %1</source>
            <translation>Der Datenordner kann nicht angelegt werden: %1</translation>
        </message>
    </context>
</TS>
