<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>vous n'avez pas le droit d'écrire dans le dossier des copies</source>
            <translation>Sie dürfen nicht in den Ordner der Kopien schreiben</translation>
        </message>
        <message>
            <source>Version %1 (%2)</source>
            <translation>Version %1 (%2)</translation>
        </message>
        <message>
            <source>Polices de l'interface et des documents</source>
            <translation>Schriften der Oberfläche und der Dokumente</translation>
        </message>
        <message>
            <source>Signes et emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)</source>
            <translation>Zeichen und Emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)</translation>
        </message>
        <message>
            <source>Icônes</source>
            <translation>Symbole</translation>
        </message>
        <message>
            <source>Fenêtres, textes et impression</source>
            <translation>Fenster, Texte und Druck</translation>
        </message>
        <message>
            <source>Enregistrement des données</source>
            <translation>Speicherung der Daten</translation>
        </message>
        <message>
            <source>domaine public</source>
            <translation>gemeinfrei</translation>
        </message>
        <message>
            <source>Chiffrement des sauvegardes et des exports</source>
            <translation>Verschlüsselung von Sicherungen und Exporten</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>Komprimierung</translation>
        </message>
        <message>
            <source>Nombres, dates et tri dans chaque langue</source>
            <translation>Zahlen, Datumsangaben und Sortierung in jeder Sprache</translation>
        </message>
        <message>
            <source>Assemblage des PDF et Factur-X</source>
            <translation>Zusammenstellung der PDFs und Factur-X</translation>
        </message>
        <message>
            <source>Lecture des PDF</source>
            <translation>Lesen von PDFs</translation>
        </message>
        <message>
            <source>QR codes de paiement</source>
            <translation>Zahlungs-QR-Codes</translation>
        </message>
        <message>
            <source>Lecture des justificatifs</source>
            <translation>Lesen der Belege</translation>
        </message>
        <message>
            <source>Cadrage des photos des clients</source>
            <translation>Zuschnitt der Kundenfotos</translation>
        </message>
        <message>
            <source>Adresses des sites des banques</source>
            <translation>Adressen der Websites der Banken</translation>
        </message>
        <message>
            <source>Clés des boutiques dans le trousseau du système</source>
            <translation>Shop-Schlüssel im Schlüsselbund des Systems</translation>
        </message>
        <message>
            <source>Verrouillage par le mot de passe du compte</source>
            <translation>Sperre mit dem Kontopasswort</translation>
        </message>
        <message>
            <source>%1 : pas encore depuis l'ouverture de Tavolin</source>
            <translation>%1: noch nicht seit dem Öffnen von Tavolin</translation>
        </message>
        <message>
            <source>%1 : en cours…</source>
            <translation>%1: läuft…</translation>
        </message>
        <message>
            <source>%1 : réussi à %2</source>
            <translation>%1: erfolgreich um %2</translation>
        </message>
        <message>
            <source>erreur inconnue</source>
            <translation>unbekannter Fehler</translation>
        </message>
        <message>
            <source>%1 : échec à %2 — %3</source>
            <translation>%1: fehlgeschlagen um %2 — %3</translation>
        </message>
        <message>
            <source>Vérifié à %1.</source>
            <translation>Geprüft um %1.</translation>
        </message>
        <message>
            <source>Les données n'ont pas pu être comptées : %1</source>
            <translation>Die Daten konnten nicht gezählt werden: %1</translation>
        </message>
        <message>
            <source>%1 éléments enregistrés sur cet ordinateur.</source>
            <translation>%1 Einträge auf diesem Computer gespeichert.</translation>
        </message>
        <message>
            <source>Le service de synchronisation n'a pas pu être lu : %1</source>
            <translation>Der Synchronisierungsdienst konnte nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>Le service de synchronisation ne contient encore aucune donnée de Tavolin. Ouvrez Tavolin sur l'appareil qui a vos données, synchronisation activée, et laissez-le ouvert une minute : il les envoie.</source>
            <translation>Der Synchronisierungsdienst enthält noch keine Tavolin-Daten. Öffnen Sie Tavolin auf dem Gerät mit Ihren Daten, mit eingeschalteter Synchronisierung, und lassen Sie es eine Minute geöffnet: Es sendet sie.</translation>
        </message>
        <message>
            <source>Le service de synchronisation contient %1 éléments, mais la synchronisation est coupée sur cet appareil : activez-la ci-dessus, puis fermez et rouvrez Tavolin.</source>
            <translation>Der Synchronisierungsdienst enthält %1 Elemente, aber die Synchronisierung ist auf diesem Gerät aus: Schalten Sie sie oben ein, beenden Sie Tavolin und öffnen Sie es erneut.</translation>
        </message>
        <message>
            <source>Le service de synchronisation contient %1 éléments ; il en manque encore ici : %2.</source>
            <translation>Der Synchronisierungsdienst enthält %1 Elemente; hier fehlen noch: %2.</translation>
        </message>
        <message>
            <source>La réception se fait seule, Tavolin ouvert. Si rien n'arrive en quelques minutes, quittez Tavolin (Ctrl+Q) puis rouvrez-le : elle reprend à l'ouverture. Vérifiez aussi la connexion à Internet.</source>
            <translation>Der Empfang läuft von selbst, solange Tavolin geöffnet ist. Kommt in einigen Minuten nichts an, beenden Sie Tavolin (Strg+Q) und öffnen Sie es erneut: Er wird beim Öffnen fortgesetzt. Prüfen Sie auch die Internetverbindung.</translation>
        </message>
        <message>
            <source>Tout est là : %1 éléments dans le service de synchronisation, %2 sur cet appareil.</source>
            <translation>Alles ist da: %1 Elemente im Synchronisierungsdienst, %2 auf diesem Gerät.</translation>
        </message>
        <message>
            <source>aucune donnée</source>
            <translation>keine Daten</translation>
        </message>
        <message>
            <source>les données ne sont pas enregistrées dans un fichier</source>
            <translation>die Daten sind nicht in einer Datei gespeichert</translation>
        </message>
        <message>
            <source>les dernières modifications n'ont pas pu être enregistrées (%1)</source>
            <translation>die letzten Änderungen konnten nicht gespeichert werden (%1)</translation>
        </message>
        <message>
            <source>Sauvegarde créée : %1</source>
            <translation>Sicherung erstellt: %1</translation>
        </message>
        <message>
            <source>Échec de la sauvegarde : %1</source>
            <translation>Sicherung fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Déclarations URSSAF (7 jours avant et le jour même), CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>URSSAF-Erklärungen (7 Tage vorher und am Tag selbst), CFE, fällige Rechnungen, datierte Aufgaben. Mitteilungen um 9 Uhr, auf diesem Computer.</translation>
        </message>
        <message>
            <source>Déclaration 2035, CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>Erklärung 2035, CFE, fällige Rechnungen, datierte Aufgaben. Mitteilungen um 9 Uhr, auf diesem Computer.</translation>
        </message>
        <message>
            <source>CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>CFE, fällige Rechnungen, datierte Aufgaben. Mitteilungen um 9 Uhr, auf diesem Computer.</translation>
        </message>
        <message>
            <source>Verrouiller Tavolin avec %1</source>
            <translation>Tavolin mit %1 sperren</translation>
        </message>
        <message>
            <source>Verrouiller Tavolin avec votre mot de passe</source>
            <translation>Tavolin mit Ihrem Passwort sperren</translation>
        </message>
        <message>
            <source>Numéro de facture, nom de client : un index de recherche local à cet ordinateur.</source>
            <translation>Rechnungsnummer, Kundenname: ein Suchindex nur auf diesem Computer.</translation>
        </message>
        <message>
            <source>Désactivé tant que Tavolin est verrouillé par %1 : l'index les montrerait sans déverrouillage.</source>
            <translation>Aus, solange Tavolin mit %1 gesperrt ist: Der Index würde sie ohne Entsperren zeigen.</translation>
        </message>
        <message>
            <source>Désactivé tant que Tavolin est verrouillé par votre mot de passe : l'index les montrerait sans déverrouillage.</source>
            <translation>Aus, solange Tavolin mit Ihrem Passwort gesperrt ist: Der Index würde sie ohne Entsperren zeigen.</translation>
        </message>
        <message>
            <source>Tavolin – Factures et compta</source>
            <translation>Tavolin – Rechnungen und Buchhaltung</translation>
        </message>
        <message>
            <source>Devis, factures et comptabilité pour indépendants et petites sociétés</source>
            <translation>Angebote, Rechnungen und Buchhaltung für Selbstständige und kleine Gesellschaften</translation>
        </message>
        <message>
            <source>Fiche de l'app</source>
            <translation>App-Seite</translation>
        </message>
        <message>
            <source>Confidentialité</source>
            <translation>Datenschutz</translation>
        </message>
        <message>
            <source>Conditions d'utilisation</source>
            <translation>Nutzungsbedingungen</translation>
        </message>
        <message>
            <source>Contrat de licence</source>
            <translation>Lizenzvertrag</translation>
        </message>
        <message>
            <source>Tavolin en quelques secondes</source>
            <translation>Tavolin in wenigen Sekunden</translation>
        </message>
        <message>
            <source>Licences</source>
            <translation>Lizenzen</translation>
        </message>
        <message>
            <source>Tavolin est fait avec ces polices, icônes et bibliothèques libres, sous leurs licences.</source>
            <translation>Tavolin verwendet diese freien Schriften, Symbole und Bibliotheken unter ihren Lizenzen.</translation>
        </message>
        <message>
            <source>Lire</source>
            <translation>Lesen</translation>
        </message>
        <message>
            <source>Tavolin vous aide à tenir vos obligations ; il ne remplace pas un expert-comptable. Les cotisations affichées sont des estimations.</source>
            <translation>Tavolin hilft Ihnen, Ihre Pflichten zu erfüllen; es ersetzt keinen Steuerberater. Die angezeigten Beiträge sind Schätzungen.</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>Lizenz</translation>
        </message>
        <message>
            <source>Sauvegarde et export</source>
            <translation>Sicherung und Export</translation>
        </message>
        <message>
            <source>Sauvegarder maintenant</source>
            <translation>Jetzt sichern</translation>
        </message>
        <message>
            <source>Exporter tout…</source>
            <translation>Alles exportieren…</translation>
        </message>
        <message>
            <source>Afficher les données</source>
            <translation>Daten anzeigen</translation>
        </message>
        <message>
            <source>Vérification des données</source>
            <translation>Datenprüfung</translation>
        </message>
        <message>
            <source>Emplacement : %1</source>
            <translation>Speicherort: %1</translation>
        </message>
        <message>
            <source>Réception depuis le service de synchronisation</source>
            <translation>Empfang vom Synchronisierungsdienst</translation>
        </message>
        <message>
            <source>Envoi vers le service de synchronisation</source>
            <translation>Senden an den Synchronisierungsdienst</translation>
        </message>
        <message>
            <source>Démarrage de la synchronisation impossible : %1</source>
            <translation>Synchronisierung konnte nicht starten: %1</translation>
        </message>
        <message>
            <source>Comptage…</source>
            <translation>Zählen…</translation>
        </message>
        <message>
            <source>Compter les données</source>
            <translation>Daten zählen</translation>
        </message>
        <message>
            <source>Sur cet ordinateur : %1.</source>
            <translation>Auf diesem Computer: %1.</translation>
        </message>
        <message>
            <source>Modèles d'e-mail</source>
            <translation>E-Mail-Vorlagen</translation>
        </message>
        <message>
            <source>Relance</source>
            <translation>Mahnung</translation>
        </message>
        <message>
            <source>Repères : {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (lien de paiement)</source>
            <translation>Platzhalter: {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (Zahlungslink)</translation>
        </message>
        <message>
            <source>Repère inconnu, envoyé tel quel : %1</source>
            <translation>Unbekannter Platzhalter, wird so gesendet: %1</translation>
        </message>
        <message>
            <source>Langue</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Langue de l'app</source>
            <translation>App-Sprache</translation>
        </message>
        <message>
            <source>Tavolin change de langue tout de suite, menus et fenêtres compris.</source>
            <translation>Tavolin wechselt die Sprache sofort, Menüs und Fenster eingeschlossen.</translation>
        </message>
        <message>
            <source>Langue des nouveaux devis et factures</source>
            <translation>Sprache neuer Angebote und Rechnungen</translation>
        </message>
        <message>
            <source>Pour un client qui a déjà un devis ou une facture, la langue de son dernier document est reprise.</source>
            <translation>Für einen Kunden mit bereits einem Angebot oder einer Rechnung wird die Sprache seines letzten Dokuments übernommen.</translation>
        </message>
        <message>
            <source>Activer le verrouillage</source>
            <translation>Sperre einschalten</translation>
        </message>
        <message>
            <source>Désactiver le verrouillage</source>
            <translation>Sperre ausschalten</translation>
        </message>
        <message>
            <source>Confirmez avec le mot de passe de votre session</source>
            <translation>Bestätigen Sie mit dem Passwort Ihrer Sitzung</translation>
        </message>
        <message>
            <source>Activer</source>
            <translation>Einschalten</translation>
        </message>
        <message>
            <source>Désactiver</source>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Les réglages n'ont pas pu être enregistrés</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Mises à jour</source>
            <translation>Aktualisierungen</translation>
        </message>
        <message>
            <source>Rappels</source>
            <translation>Erinnerungen</translation>
        </message>
        <message>
            <source>Me rappeler les échéances</source>
            <translation>An Fristen erinnern</translation>
        </message>
        <message>
            <source>Les notifications ne peuvent pas s'afficher : aucun service de notifications ne répond sur ce bureau.</source>
            <translation>Mitteilungen können nicht angezeigt werden: Kein Mitteilungsdienst antwortet auf diesem Desktop.</translation>
        </message>
        <message>
            <source>Présentation</source>
            <translation>Präsentation</translation>
        </message>
        <message>
            <source>Sons de la présentation</source>
            <translation>Töne der Präsentation</translation>
        </message>
        <message>
            <source>Courte musique pendant la présentation animée, au volume de l'ordinateur. Jamais avec « Réduire les animations ».</source>
            <translation>Kurze Musik während der animierten Präsentation, in der Lautstärke des Computers. Nie mit „Bewegung reduzieren“.</translation>
        </message>
        <message>
            <source>À l'ouverture et au retour dans l'app, selon le délai choisi. Réglage propre à cet ordinateur.</source>
            <translation>Beim Öffnen und bei der Rückkehr in die App, nach der gewählten Frist. Eine Einstellung nur dieses Computers.</translation>
        </message>
        <message>
            <source>Verrouiller</source>
            <translation>Sperren</translation>
        </message>
        <message>
            <source>Après une inactivité de</source>
            <translation>Nach Inaktivität von</translation>
        </message>
        <message>
            <source>Verrouillé aussi à la mise en veille de l'ordinateur et au verrouillage de l'écran.</source>
            <translation>Auch gesperrt, wenn der Computer in den Ruhezustand geht und wenn der Bildschirm gesperrt wird.</translation>
        </message>
        <message>
            <source>Quand vous choisissez la banque d'un compte, Tavolin demande une fois l'icône de son site officiel (par exemple %1). Seul le site de la banque choisie est contacté, et rien n'est envoyé à Norvane. Désactivé : pastille aux couleurs de la banque ; votre propre logo reste possible.</source>
            <translation>Wenn Sie die Bank eines Kontos wählen, fragt Tavolin einmal das Symbol ihrer offiziellen Website ab (zum Beispiel %1). Nur die Website der gewählten Bank wird kontaktiert, und nichts wird an Norvane gesendet. Aus: ein Abzeichen in den Farben der Bank; Ihr eigenes Logo bleibt möglich.</translation>
        </message>
        <message>
            <source>Télécharger le logo depuis le site de la banque</source>
            <translation>Logo von der Website der Bank laden</translation>
        </message>
        <message>
            <source>Tenir l'index de recherche des clients et documents</source>
            <translation>Suchindex der Kunden und Dokumente führen</translation>
        </message>
        <message>
            <source>1 élément enregistré sur cet ordinateur.</source>
            <translation>1 Eintrag auf diesem Computer gespeichert.</translation>
        </message>
    </context>
</TS>
