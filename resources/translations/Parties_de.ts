<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 client(s)</source>
            <translation>%1 Kunde(n)</translation>
        </message>
        <message>
            <source>%1 communes</source>
            <translation>%1 Gemeinden</translation>
        </message>
        <message>
            <source>%1 contact(s)</source>
            <translation>%1 Kontakt(e)</translation>
        </message>
        <message>
            <source>%1 document(s)</source>
            <translation>%1 Dokument(e)</translation>
        </message>
        <message>
            <source>%1 ou %2</source>
            <translation>%1 oder %2</translation>
        </message>
        <message>
            <source>%1 prestations</source>
            <translation>%1 Leistungen</translation>
        </message>
        <message>
            <source>0 prestation</source>
            <translation>0 Leistungen</translation>
        </message>
        <message>
            <source>1 prestation</source>
            <translation>1 Leistung</translation>
        </message>
        <message>
            <source>Accompagnement personnalisé, en visio ou sur place</source>
            <translation>Individuelle Begleitung per Videocall oder vor Ort</translation>
        </message>
        <message>
            <source>Adresse</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Aller-retour jusqu'au lieu d'intervention</source>
            <translation>Hin- und Rückfahrt zum Einsatzort</translation>
        </message>
        <message>
            <source>Assistance informatique</source>
            <translation>IT-Support</translation>
        </message>
        <message>
            <source>Atelier collectif</source>
            <translation>Gruppenworkshop</translation>
        </message>
        <message>
            <source>Audit</source>
            <translation>Audit</translation>
        </message>
        <message>
            <source>Commune du code postal</source>
            <translation>Gemeinde der Postleitzahl</translation>
        </message>
        <message>
            <source>Conception, développement et tests</source>
            <translation>Konzeption, Entwicklung und Tests</translation>
        </message>
        <message>
            <source>Conseil</source>
            <translation>Beratung</translation>
        </message>
        <message>
            <source>Conseil et formation</source>
            <translation>Beratung und Schulung</translation>
        </message>
        <message>
            <source>Création de site vitrine</source>
            <translation>Erstellung einer Firmenwebsite</translation>
        </message>
        <message>
            <source>Création et contenus</source>
            <translation>Gestaltung und Inhalte</translation>
        </message>
        <message>
            <source>Dépannage et installation, à distance ou sur place</source>
            <translation>Fehlerbehebung und Installation, per Fernzugriff oder vor Ort</translation>
        </message>
        <message>
            <source>Développement d'application</source>
            <translation>App-Entwicklung</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Environ 1 000 mots, relu et optimisé pour le référencement</source>
            <translation>Etwa 1.000 Wörter, Korrektur gelesen und suchmaschinenoptimiert</translation>
        </message>
        <message>
            <source>Fiche, captures, envoi et suivi de la vérification</source>
            <translation>Eintrag, Screenshots, Einreichung und Begleitung der Prüfung</translation>
        </message>
        <message>
            <source>Fichier PDF et ePub</source>
            <translation>PDF- und ePub-Datei</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Weiterbildung</translation>
        </message>
        <message>
            <source>Frais de déplacement</source>
            <translation>Anfahrtskosten</translation>
        </message>
        <message>
            <source>Frais kilométriques</source>
            <translation>Kilometergeld</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier %1 (les photos HEIC ne sont pas lues).</source>
            <translation>Bild nicht lesbar: Wählen Sie eine %1-Datei (HEIC-Fotos werden nicht gelesen).</translation>
        </message>
        <message>
            <source>Indiquez la raison sociale du client.</source>
            <translation>Geben Sie den Firmennamen des Kunden ein.</translation>
        </message>
        <message>
            <source>Indiquez le libellé de la prestation.</source>
            <translation>Geben Sie die Bezeichnung der Leistung ein.</translation>
        </message>
        <message>
            <source>Indiquez le nom et le prénom du client.</source>
            <translation>Geben Sie Vor- und Nachnamen des Kunden ein.</translation>
        </message>
        <message>
            <source>Indiquez un nom ou un organisme.</source>
            <translation>Geben Sie einen Namen oder eine Organisation ein.</translation>
        </message>
        <message>
            <source>Informatique et web</source>
            <translation>IT und Web</translation>
        </message>
        <message>
            <source>Interface d'application ou de site</source>
            <translation>Oberfläche einer App oder Website</translation>
        </message>
        <message>
            <source>Intervention</source>
            <translation>Einsatz</translation>
        </message>
        <message>
            <source>Jusqu'à 5 pages, mise en ligne comprise</source>
            <translation>Bis zu 5 Seiten, inklusive Veröffentlichung</translation>
        </message>
        <message>
            <source>Jusqu'à 8 personnes</source>
            <translation>Bis zu 8 Personen</translation>
        </message>
        <message>
            <source>Licence d'utilisation pour un poste</source>
            <translation>Nutzungslizenz für einen Arbeitsplatz</translation>
        </message>
        <message>
            <source>Licence de logiciel</source>
            <translation>Softwarelizenz</translation>
        </message>
        <message>
            <source>Livre numérique</source>
            <translation>E-Book</translation>
        </message>
        <message>
            <source>Logo entier</source>
            <translation>Ganzes Logo</translation>
        </message>
        <message>
            <source>Logo et identité visuelle</source>
            <translation>Logo und visuelle Identität</translation>
        </message>
        <message>
            <source>Main-d'œuvre sur place</source>
            <translation>Arbeitszeit vor Ort</translation>
        </message>
        <message>
            <source>Maintenance mensuelle</source>
            <translation>Monatliche Wartung</translation>
        </message>
        <message>
            <source>Maquette d'écran</source>
            <translation>Bildschirmentwurf</translation>
        </message>
        <message>
            <source>Mises à jour, sauvegardes et surveillance</source>
            <translation>Updates, Sicherungen und Überwachung</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Mobil</translation>
        </message>
        <message>
            <source>Nouveau client</source>
            <translation>Neuer Kunde</translation>
        </message>
        <message>
            <source>Nouveau contact</source>
            <translation>Neuer Kontakt</translation>
        </message>
        <message>
            <source>Nouvelle prestation</source>
            <translation>Neue Leistung</translation>
        </message>
        <message>
            <source>Photo recadrée</source>
            <translation>Zugeschnittenes Foto</translation>
        </message>
        <message>
            <source>Prise de vue et retouche des images retenues</source>
            <translation>Aufnahmen und Bearbeitung der ausgewählten Bilder</translation>
        </message>
        <message>
            <source>Programme et support remis aux participants</source>
            <translation>Programm und Unterlagen für die Teilnehmenden</translation>
        </message>
        <message>
            <source>Publication sur l'App Store</source>
            <translation>Veröffentlichung im App Store</translation>
        </message>
        <message>
            <source>Refacturés au kilomètre parcouru</source>
            <translation>Pro gefahrenem Kilometer berechnet</translation>
        </message>
        <message>
            <source>Relancer %1</source>
            <translation>%1 nachfassen</translation>
        </message>
        <message>
            <source>Rédaction d'article</source>
            <translation>Artikel verfassen</translation>
        </message>
        <message>
            <source>Sans catégorie</source>
            <translation>Ohne Kategorie</translation>
        </message>
        <message>
            <source>Sans nom</source>
            <translation>Ohne Namen</translation>
        </message>
        <message>
            <source>Services et déplacements</source>
            <translation>Dienstleistungen und Fahrten</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Suite %1 du %2 : %3</source>
            <translation>Nachfassen zu %1 vom %2: %3</translation>
        </message>
        <message>
            <source>Séance photo</source>
            <translation>Fotoshooting</translation>
        </message>
        <message>
            <source>Trois pistes, deux séries de retouches</source>
            <translation>Drei Entwürfe, zwei Korrekturschleifen</translation>
        </message>
        <message>
            <source>Tâche de relance créée pour dans 7 jours (Tâches).</source>
            <translation>Nachfass-Aufgabe in 7 Tagen angelegt (Aufgaben).</translation>
        </message>
        <message>
            <source>Téléphone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Ventes</source>
            <translation>Verkauf</translation>
        </message>
        <message>
            <source>article</source>
            <translation>Artikel</translation>
        </message>
        <message>
            <source>demi-journée</source>
            <translation>Halbtag</translation>
        </message>
        <message>
            <source>forfait</source>
            <translation>Pauschale</translation>
        </message>
        <message>
            <source>heure</source>
            <translation>Stunde</translation>
        </message>
        <message>
            <source>jour</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>km</source>
            <translation>km</translation>
        </message>
        <message>
            <source>mois</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>unité</source>
            <translation>Stück</translation>
        </message>
        <message>
            <source>État des lieux et recommandations écrites</source>
            <translation>Bestandsaufnahme und schriftliche Empfehlungen</translation>
        </message>
        <message>
            <source>écran</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Appel</source>
            <translation>Anruf</translation>
        </message>
        <message>
            <source>Courrier</source>
            <translation>Brief</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>Rendez-vous</source>
            <translation>Termin</translation>
        </message>
        <message>
            <source>Adresse de livraison (si différente)</source>
            <translation>Lieferadresse (falls abweichend)</translation>
        </message>
        <message>
            <source>Ajouter</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Ajoutez vos clients pour préparer devis et factures.</source>
            <translation>Legen Sie Ihre Kunden an, um Angebote und Rechnungen zu erstellen.</translation>
        </message>
        <message>
            <source>Ajoutée</source>
            <translation>Hinzugefügt</translation>
        </message>
        <message>
            <source>Archivé</source>
            <translation>Archiviert</translation>
        </message>
        <message>
            <source>Archivée</source>
            <translation>Archiviert</translation>
        </message>
        <message>
            <source>Archivée (n'est plus proposée)</source>
            <translation>Archiviert (wird nicht mehr angeboten)</translation>
        </message>
        <message>
            <source>Archivés</source>
            <translation>Archivierte</translation>
        </message>
        <message>
            <source>Aucun client</source>
            <translation>Keine Kunden</translation>
        </message>
        <message>
            <source>Aucune prestation</source>
            <translation>Keine Leistungen</translation>
        </message>
        <message>
            <source>Cadrage…</source>
            <translation>Zuschneiden…</translation>
        </message>
        <message>
            <source>Catégorie</source>
            <translation>Kategorie</translation>
        </message>
        <message>
            <source>Catégories du menu des devis et factures</source>
            <translation>Kategorien im Menü für Angebote und Rechnungen</translation>
        </message>
        <message>
            <source>Client archivé (masqué des listes)</source>
            <translation>Archivierter Kunde (in Listen ausgeblendet)</translation>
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
            <source>Communes de ce code postal</source>
            <translation>Gemeinden dieser Postleitzahl</translation>
        </message>
        <message>
            <source>Complément</source>
            <translation>Adresszusatz</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Ansprechpartner</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Détail affiché sous le libellé</source>
            <translation>Detail unter der Bezeichnung</translation>
        </message>
        <message>
            <source>En tête de la fiche et devant le client dans les listes.</source>
            <translation>Oben in der Kundenkarte und neben dem Kunden in Listen.</translation>
        </message>
        <message>
            <source>Enregistrement impossible</source>
            <translation>Speichern nicht möglich</translation>
        </message>
        <message>
            <source>Enregistrez vos prestations courantes avec leur prix, ou partez d'un exemple (bouton « Exemples »).</source>
            <translation>Speichern Sie Ihre üblichen Leistungen mit Preis oder starten Sie mit einem Beispiel (Schaltfläche „Beispiele“).</translation>
        </message>
        <message>
            <source>Exemples</source>
            <translation>Beispiele</translation>
        </message>
        <message>
            <source>Exemples de prestations</source>
            <translation>Beispielleistungen</translation>
        </message>
        <message>
            <source>Facultatif</source>
            <translation>Optional</translation>
        </message>
        <message>
            <source>Fermer la liste</source>
            <translation>Liste schließen</translation>
        </message>
        <message>
            <source>Fiche client</source>
            <translation>Kundenkarte</translation>
        </message>
        <message>
            <source>France</source>
            <translation>Frankreich</translation>
        </message>
        <message>
            <source>Hors du menu</source>
            <translation>Nicht im Menü</translation>
        </message>
        <message>
            <source>Images (%1)</source>
            <translation>Bilder (%1)</translation>
        </message>
        <message>
            <source>Importer une image…</source>
            <translation>Bild importieren…</translation>
        </message>
        <message>
            <source>Interlocuteur</source>
            <translation>Ansprechpartner</translation>
        </message>
        <message>
            <source>Le menu « Catalogue » de l'éditeur de documents propose les prestations des catégories cochées.</source>
            <translation>Das Menü „Katalog“ des Dokumenteditors bietet die Leistungen der angehakten Kategorien an.</translation>
        </message>
        <message>
            <source>Libellé</source>
            <translation>Bezeichnung</translation>
        </message>
        <message>
            <source>Lignes réutilisables dans vos devis et factures</source>
            <translation>Wiederverwendbare Positionen für Angebote und Rechnungen</translation>
        </message>
        <message>
            <source>Logo de l'entreprise</source>
            <translation>Firmenlogo</translation>
        </message>
        <message>
            <source>Nom</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nom et prénom</source>
            <translation>Vor- und Nachname</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Notes internes</source>
            <translation>Interne Notizen</translation>
        </message>
        <message>
            <source>N° de TVA intracommunautaire</source>
            <translation>USt-IdNr.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Objets</source>
            <translation>Betreffzeilen</translation>
        </message>
        <message>
            <source>Objets des devis et factures</source>
            <translation>Betreffzeilen von Angeboten und Rechnungen</translation>
        </message>
        <message>
            <source>Particulier</source>
            <translation>Privatperson</translation>
        </message>
        <message>
            <source>Pays</source>
            <translation>Land</translation>
        </message>
        <message>
            <source>Photo du client</source>
            <translation>Kundenfoto</translation>
        </message>
        <message>
            <source>Prestations</source>
            <translation>Leistungen</translation>
        </message>
        <message>
            <source>Prix indicatifs hors TVA : ajoutez, puis adaptez à votre activité</source>
            <translation>Richtpreise ohne USt.: hinzufügen und an Ihre Tätigkeit anpassen</translation>
        </message>
        <message>
            <source>Prix unitaire (€)</source>
            <translation>Einzelpreis (€)</translation>
        </message>
        <message>
            <source>Professionnel</source>
            <translation>Geschäftskunde</translation>
        </message>
        <message>
            <source>Raison sociale</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>Rechercher un client</source>
            <translation>Kunden suchen</translation>
        </message>
        <message>
            <source>Retirer la photo</source>
            <translation>Foto entfernen</translation>
        </message>
        <message>
            <source>SIREN (obligatoire en facture électronique)</source>
            <translation>SIREN (Pflicht bei E-Rechnungen)</translation>
        </message>
        <message>
            <source>Sans libellé</source>
            <translation>Ohne Bezeichnung</translation>
        </message>
        <message>
            <source>Unité</source>
            <translation>Einheit</translation>
        </message>
        <message>
            <source>Ville</source>
            <translation>Ort</translation>
        </message>
        <message>
            <source>heure, jour, forfait…</source>
            <translation>Stunde, Tag, Pauschale…</translation>
        </message>
        <message>
            <source>Administrations, banque, partenaires, fournisseurs : notez leurs coordonnées et vos échanges.</source>
            <translation>Behörden, Bank, Partner, Lieferanten: Halten Sie Kontaktdaten und Austausch fest.</translation>
        </message>
        <message>
            <source>Ajouter la note</source>
            <translation>Notiz hinzufügen</translation>
        </message>
        <message>
            <source>Appeler</source>
            <translation>Anrufen</translation>
        </message>
        <message>
            <source>Aucun contact</source>
            <translation>Keine Kontakte</translation>
        </message>
        <message>
            <source>Aucun contact sélectionné</source>
            <translation>Kein Kontakt ausgewählt</translation>
        </message>
        <message>
            <source>Aucun résultat</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>Aucune note. Consignez ici vos appels, e-mails et rendez-vous.</source>
            <translation>Keine Notizen. Halten Sie hier Anrufe, E-Mails und Termine fest.</translation>
        </message>
        <message>
            <source>Choisissez un contact ou créez-en un.</source>
            <translation>Wählen Sie einen Kontakt oder legen Sie einen an.</translation>
        </message>
        <message>
            <source>Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire…</source>
            <translation>Protokoll: was besprochen und entschieden wurde, was noch zu tun ist…</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Kontakte</translation>
        </message>
        <message>
            <source>Créer une tâche de relance</source>
            <translation>Nachfass-Aufgabe anlegen</translation>
        </message>
        <message>
            <source>Ex. : Administration</source>
            <translation>Z. B. Behörde</translation>
        </message>
        <message>
            <source>Ex. : SIE de Compiègne</source>
            <translation>Z. B. Finanzamt Compiègne</translation>
        </message>
        <message>
            <source>Favori</source>
            <translation>Favorit</translation>
        </message>
        <message>
            <source>Fiche contact</source>
            <translation>Kontaktkarte</translation>
        </message>
        <message>
            <source>Fonction</source>
            <translation>Funktion</translation>
        </message>
        <message>
            <source>Horaires, n° de dossier, interlocuteur habituel…</source>
            <translation>Öffnungszeiten, Aktenzeichen, üblicher Ansprechpartner…</translation>
        </message>
        <message>
            <source>Journal</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Modifier</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Mémo</source>
            <translation>Memo</translation>
        </message>
        <message>
            <source>Nom, organisme, numéro, note…</source>
            <translation>Name, Organisation, Nummer, Notiz…</translation>
        </message>
        <message>
            <source>Organisme / société</source>
            <translation>Organisation / Firma</translation>
        </message>
        <message>
            <source>Ouvrir le site</source>
            <translation>Website öffnen</translation>
        </message>
        <message>
            <source>Prénom Nom</source>
            <translation>Vorname Nachname</translation>
        </message>
        <message>
            <source>Retirer des favoris</source>
            <translation>Aus Favoriten entfernen</translation>
        </message>
        <message>
            <source>Ses notes seront supprimées avec lui.</source>
            <translation>Seine Notizen werden mit ihm gelöscht.</translation>
        </message>
        <message>
            <source>Site web</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Supprimer</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Supprimer ce contact ?</source>
            <translation>Diesen Kontakt löschen?</translation>
        </message>
        <message>
            <source>Supprimer le contact</source>
            <translation>Kontakt löschen</translation>
        </message>
        <message>
            <source>Tous</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Écrire</source>
            <translation>Schreiben</translation>
        </message>
    </context>
</TS>
