<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 commande(s) dans une autre devise que l'euro, non importée(s).</source>
            <translation>%1 Bestellung(en) in einer anderen Währung als Euro, nicht importiert.</translation>
        </message>
        <message>
            <source>%1 commande(s) gratuite(s), sans recette.</source>
            <translation>%1 kostenlose Bestellung(en), ohne Einnahme.</translation>
        </message>
        <message>
            <source>%1 vente(s) Stripe non importée(s) : un versement Stripe déjà importé les contient sans doute. Choisissez qui compte ces ventes dans la fiche de la boutique.</source>
            <translation>%1 Stripe-Verkauf/Verkäufe nicht importiert: Eine bereits importierte Stripe-Auszahlung enthält sie wahrscheinlich. Wählen Sie im Shop-Eintrag, wer diese Verkäufe zählt.</translation>
        </message>
        <message>
            <source>%1 vente(s) et %2 remboursement(s) inscrits (%3 au total), %4 frais Stripe en dépense, %5 déjà présent(s).</source>
            <translation>%1 Verkauf/Verkäufe und %2 Erstattung(en) erfasst (%3 insgesamt), %4 Stripe-Gebühr(en) als Ausgabe, %5 bereits vorhanden.</translation>
        </message>
        <message>
            <source>%1 vente(s) payée(s) par Stripe laissée(s) à l'import des versements Stripe.</source>
            <translation>%1 über Stripe bezahlte(r) Verkauf/Verkäufe dem Import der Stripe-Auszahlungen überlassen.</translation>
        </message>
        <message>
            <source>%1 · dernier import le %2</source>
            <translation>%1 · zuletzt importiert am %2</translation>
        </message>
        <message>
            <source>%1 · jamais importée</source>
            <translation>%1 · nie importiert</translation>
        </message>
        <message>
            <source>Adresse de la boutique illisible. Exemple : %1</source>
            <translation>Unlesbare Shop-Adresse. Beispiel: %1</translation>
        </message>
        <message>
            <source>Adresse de la boutique</source>
            <translation>Shop-Adresse</translation>
        </message>
        <message>
            <source>Adresse de retour</source>
            <translation>Rücksprungadresse</translation>
        </message>
        <message>
            <source>Aucun service de secrets n'est ouvert dans cette session (trousseau du bureau) : la clé de la boutique ne peut pas être gardée, et Tavolin ne l'écrit jamais en clair. Ouvrez le trousseau de votre bureau, puis réessayez.</source>
            <translation>In dieser Sitzung ist kein Geheimnisdienst geöffnet (Schlüsselbund des Desktops): Der Schlüssel des Shops kann nicht aufbewahrt werden, und Tavolin schreibt ihn nie im Klartext. Öffnen Sie den Schlüsselbund Ihres Desktops und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Aucune boutique connectée.</source>
            <translation>Kein Shop verbunden.</translation>
        </message>
        <message>
            <source>Boutique injoignable : %1</source>
            <translation>Shop nicht erreichbar: %1</translation>
        </message>
        <message>
            <source>Ce compte WordPress n'a pas accès aux commandes. Connectez-vous avec un compte administrateur ou gestionnaire de la boutique.</source>
            <translation>Dieses WordPress-Konto hat keinen Zugriff auf die Bestellungen. Melden Sie sich mit einem Administrator- oder Shop-Manager-Konto an.</translation>
        </message>
        <message>
            <source>Cette adresse de retour ne répond à aucune connexion en cours : relancez la connexion depuis Tavolin.</source>
            <translation>Diese Rücksprungadresse gehört zu keiner laufenden Verbindung: Starten Sie die Verbindung erneut in Tavolin.</translation>
        </message>
        <message>
            <source>Cette boutique n'accepte pas la connexion simple (mots de passe d'application de WordPress désactivés). Utilisez une clé WooCommerce à la place.</source>
            <translation>Dieser Shop akzeptiert die einfache Verbindung nicht (WordPress-Anwendungspasswörter deaktiviert). Verwenden Sie stattdessen einen WooCommerce-Schlüssel.</translation>
        </message>
        <message>
            <source>Chaque commande payée par Stripe devient une recette (montant payé) et ses frais une dépense ; l'import des versements Stripe ne recompte pas ces paiements.</source>
            <translation>Jede über Stripe bezahlte Bestellung wird zu einer Einnahme (gezahlter Betrag) und ihre Gebühr zu einer Ausgabe; der Import der Stripe-Auszahlungen zählt diese Zahlungen nicht erneut.</translation>
        </message>
        <message>
            <source>Client de la boutique</source>
            <translation>Shop-Kunde</translation>
        </message>
        <message>
            <source>Clé client</source>
            <translation>Consumer Key</translation>
        </message>
        <message>
            <source>Clé d'API absente sur cet appareil : ouvrez la boutique et saisissez la clé client et la clé secrète.</source>
            <translation>Kein API-Schlüssel auf diesem Gerät: Öffnen Sie den Shop und geben Sie den Consumer Key und das Consumer Secret ein.</translation>
        </message>
        <message>
            <source>Clé secrète</source>
            <translation>Consumer Secret</translation>
        </message>
        <message>
            <source>Commande %1</source>
            <translation>Bestellung %1</translation>
        </message>
        <message>
            <source>Comptées ici, par commande</source>
            <translation>Hier gezählt, pro Bestellung</translation>
        </message>
        <message>
            <source>Connecter une boutique</source>
            <translation>Shop verbinden</translation>
        </message>
        <message>
            <source>Connecter une boutique…</source>
            <translation>Shop verbinden…</translation>
        </message>
        <message>
            <source>Connexion de la boutique</source>
            <translation>Shop-Verbindung</translation>
        </message>
        <message>
            <source>Connexion refusée dans WordPress.</source>
            <translation>Verbindung in WordPress abgelehnt.</translation>
        </message>
        <message>
            <source>Connexion réussie : %1 commande(s) dans la boutique.</source>
            <translation>Verbindung erfolgreich: %1 Bestellung(en) im Shop.</translation>
        </message>
        <message>
            <source>Connexion réussie.</source>
            <translation>Verbindung erfolgreich.</translation>
        </message>
        <message>
            <source>Créez la clé dans WordPress : WooCommerce › Réglages › Avancé › API REST › Ajouter une clé, avec l'autorisation « Lecture ». Elle reste dans le trousseau de cet appareil ; Tavolin ne fait que lire.</source>
            <translation>Erstellen Sie den Schlüssel in WordPress: WooCommerce › Einstellungen › Erweitert › REST-API › Schlüssel hinzufügen, mit der Berechtigung „Lesen“. Er bleibt im Schlüsselbund dieses Geräts; Tavolin liest nur.</translation>
        </message>
        <message>
            <source>Frais Stripe — commande n° %1 (%2)</source>
            <translation>Stripe-Gebühr — Bestellung Nr. %1 (%2)</translation>
        </message>
        <message>
            <source>Importer les commandes payées à partir du</source>
            <translation>Bezahlte Bestellungen importieren ab dem</translation>
        </message>
        <message>
            <source>Importer</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Importée de la boutique %1</source>
            <translation>Importiert aus dem Shop %1</translation>
        </message>
        <message>
            <source>L'API de WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique et que WooCommerce y est actif.</source>
            <translation>Die WooCommerce-API ist unter dieser Adresse nicht zu finden. Prüfen Sie die Adresse des Shops und ob WooCommerce dort aktiv ist.</translation>
        </message>
        <message>
            <source>La boutique a plus de commandes qu'un import n'en lit (%1) : les suivantes n'ont pas été lues. Avancez la date de début dans la fiche de la boutique, puis importez de nouveau.</source>
            <translation>Der Shop hat mehr Bestellungen, als ein Import liest (%1): Die folgenden wurden nicht gelesen. Verschieben Sie das Startdatum im Shop-Eintrag nach vorn und importieren Sie erneut.</translation>
        </message>
        <message>
            <source>La boutique a répondu par une erreur %1 : %2</source>
            <translation>Der Shop antwortete mit Fehler %1: %2</translation>
        </message>
        <message>
            <source>La boutique a répondu par une erreur %1.</source>
            <translation>Der Shop antwortete mit Fehler %1.</translation>
        </message>
        <message>
            <source>La boutique a répondu par une page web au lieu de données (maintenance, pare-feu, adresse). Réessayez plus tard ou vérifiez l'adresse.</source>
            <translation>Der Shop antwortete mit einer Webseite statt mit Daten (Wartung, Firewall, Adresse). Versuchen Sie es später erneut oder prüfen Sie die Adresse.</translation>
        </message>
        <message>
            <source>La boutique doit être en HTTPS (adresse en %1) : la clé d'API ne doit pas voyager en clair.</source>
            <translation>Der Shop muss HTTPS verwenden (Adresse mit %1): Der API-Schlüssel darf nicht im Klartext übertragen werden.</translation>
        </message>
        <message>
            <source>La boutique laisse de côté les commandes payées par Stripe : importez le rapport « Rapprochement des versements » de Stripe pour les compter.</source>
            <translation>Der Shop lässt die über Stripe bezahlten Bestellungen aus: Importieren Sie den Stripe-Bericht „Auszahlungsabgleich“, um sie zu zählen.</translation>
        </message>
        <message>
            <source>La boutique n'a pas accepté la connexion : elle a été retirée dans WordPress, ou l'hébergement ne transmet pas l'identification. Reconnectez la boutique ; si cela recommence, utilisez une clé WooCommerce à la place (Réglages › Avancé › API REST).</source>
            <translation>Der Shop hat die Verbindung nicht akzeptiert: Sie wurde in WordPress entfernt, oder das Hosting leitet die Anmeldung nicht weiter. Verbinden Sie den Shop erneut; geschieht es wieder, verwenden Sie stattdessen einen WooCommerce-Schlüssel (Einstellungen › Erweitert › REST-API).</translation>
        </message>
        <message>
            <source>La boutique refuse la clé d'API. Vérifiez la clé client (%1…) et la clé secrète (%2…), et que la clé a l'autorisation « Lecture ».</source>
            <translation>Der Shop lehnt den API-Schlüssel ab. Prüfen Sie den Consumer Key (%1…) und das Consumer Secret (%2…) und ob der Schlüssel die Berechtigung „Lesen“ hat.</translation>
        </message>
        <message>
            <source>La boutique renvoie vers une autre adresse (%1) : la clé n'y est pas envoyée. Indiquez cette adresse, en https, dans la fiche de la boutique.</source>
            <translation>Der Shop leitet an eine andere Adresse weiter (%1): Der Schlüssel wird nicht dorthin gesendet. Tragen Sie diese Adresse mit https im Shop-Eintrag ein.</translation>
        </message>
        <message>
            <source>La connexion et sa clé sont retirées de cet appareil. Les recettes déjà importées restent dans le livre.</source>
            <translation>Die Verbindung und ihr Schlüssel werden von diesem Gerät entfernt. Bereits importierte Einnahmen bleiben im Buch.</translation>
        </message>
        <message>
            <source>La page de la boutique est ouverte dans votre navigateur : approuvez « Tavolin », puis revenez ici. Si le navigateur ne revient pas tout seul, copiez l'adresse de la dernière page (elle commence par %1) et collez-la ci-dessous.</source>
            <translation>Die Seite des Shops ist in Ihrem Browser geöffnet: Genehmigen Sie „Tavolin“ und kehren Sie dann hierher zurück. Kehrt der Browser nicht von selbst zurück, kopieren Sie die Adresse der letzten Seite (sie beginnt mit %1) und fügen Sie sie unten ein.</translation>
        </message>
        <message>
            <source>Le navigateur n'a pas pu ouvrir la page de la boutique. Réessayez, ou utilisez une clé WooCommerce à la place.</source>
            <translation>Der Browser konnte die Seite des Shops nicht öffnen. Versuchen Sie es erneut oder verwenden Sie stattdessen einen WooCommerce-Schlüssel.</translation>
        </message>
        <message>
            <source>Le trousseau n'a pas enregistré la clé (erreur %1).</source>
            <translation>Der Schlüsselbund hat den Schlüssel nicht gespeichert (Fehler %1).</translation>
        </message>
        <message>
            <source>Ma boutique</source>
            <translation>Mein Shop</translation>
        </message>
        <message>
            <source>Marque des recettes</source>
            <translation>Marke der Einnahmen</translation>
        </message>
        <message>
            <source>Modifier la connexion</source>
            <translation>Verbindung bearbeiten</translation>
        </message>
        <message>
            <source>Motif : %1</source>
            <translation>Grund: %1</translation>
        </message>
        <message>
            <source>Par l'import des versements Stripe</source>
            <translation>Über den Import der Stripe-Auszahlungen</translation>
        </message>
        <message>
            <source>Remboursement %1 — commande n° %2</source>
            <translation>Erstattung %1 — Bestellung Nr. %2</translation>
        </message>
        <message>
            <source>Retirer cette boutique ?</source>
            <translation>Diesen Shop entfernen?</translation>
        </message>
        <message>
            <source>Retirer la boutique</source>
            <translation>Shop entfernen</translation>
        </message>
        <message>
            <source>Retirer</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Revenir à la connexion simple</source>
            <translation>Zurück zur einfachen Verbindung</translation>
        </message>
        <message>
            <source>Rien de nouveau : %1 écriture(s) déjà importée(s).</source>
            <translation>Nichts Neues: %1 Buchung(en) bereits importiert.</translation>
        </message>
        <message>
            <source>Se connecter à la boutique</source>
            <translation>Mit dem Shop verbinden</translation>
        </message>
        <message>
            <source>Se reconnecter</source>
            <translation>Erneut verbinden</translation>
        </message>
        <message>
            <source>Tavolin lit les commandes payées et les remboursements de votre boutique WooCommerce et les inscrit au livre des recettes, avec le numéro de la facture de la boutique et les frais Stripe. Lecture seule : rien n'est modifié dans la boutique.</source>
            <translation>Tavolin liest die bezahlten Bestellungen und die Erstattungen Ihres WooCommerce-Shops und trägt sie in das Einnahmenbuch ein, mit der Rechnungsnummer des Shops und den Stripe-Gebühren. Nur Lesen: Im Shop wird nichts geändert.</translation>
        </message>
        <message>
            <source>Tavolin ouvre la page de votre boutique : connectez-vous si besoin avec votre compte administrateur, puis approuvez « Tavolin ». Rien à copier ; Tavolin ne fait que lire les commandes.</source>
            <translation>Tavolin öffnet die Seite Ihres Shops: Melden Sie sich bei Bedarf mit Ihrem Administratorkonto an und genehmigen Sie dann „Tavolin“. Nichts zu kopieren; Tavolin liest nur die Bestellungen.</translation>
        </message>
        <message>
            <source>Tester la connexion</source>
            <translation>Verbindung testen</translation>
        </message>
        <message>
            <source>Utiliser une clé WooCommerce à la place</source>
            <translation>Stattdessen einen WooCommerce-Schlüssel verwenden</translation>
        </message>
        <message>
            <source>Vente %1 — commande n° %2</source>
            <translation>Verkauf %1 — Bestellung Nr. %2</translation>
        </message>
        <message>
            <source>Ventes payées par Stripe</source>
            <translation>Über Stripe bezahlte Verkäufe</translation>
        </message>
        <message>
            <source>WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique.</source>
            <translation>WooCommerce ist unter dieser Adresse nicht zu finden. Prüfen Sie die Adresse des Shops.</translation>
        </message>
        <message>
            <source>WooCommerce, en lecture seule</source>
            <translation>WooCommerce, nur lesend</translation>
        </message>
        <message>
            <source>WordPress a répondu pour un autre site que cette boutique : connexion ignorée.</source>
            <translation>WordPress hat für eine andere Website als diesen Shop geantwortet: Verbindung ignoriert.</translation>
        </message>
        <message>
            <source>WordPress n'a pas renvoyé l'identifiant et le mot de passe : réessayez.</source>
            <translation>WordPress hat Benutzername und Passwort nicht zurückgegeben: Versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>adresse introuvable (vérifiez l'orthographe et votre connexion Internet).</source>
            <translation>Adresse nicht gefunden (prüfen Sie die Schreibweise und Ihre Internetverbindung).</translation>
        </message>
        <message>
            <source>commande n° %1</source>
            <translation>Bestellung Nr. %1</translation>
        </message>
        <message>
            <source>facture de la boutique %1</source>
            <translation>Shop-Rechnung %1</translation>
        </message>
        <message>
            <source>la boutique n'a pas répondu à temps.</source>
            <translation>der Shop hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>la connexion a été coupée avant la fin de la réponse.</source>
            <translation>die Verbindung wurde vor dem Ende der Antwort unterbrochen.</translation>
        </message>
        <message>
            <source>la connexion a été refusée.</source>
            <translation>die Verbindung wurde abgelehnt.</translation>
        </message>
        <message>
            <source>le certificat de sécurité de la boutique n'est pas valable (TLS).</source>
            <translation>das Sicherheitszertifikat des Shops ist ungültig (TLS).</translation>
        </message>
        <message>
            <source>pas de connexion au réseau.</source>
            <translation>keine Netzwerkverbindung.</translation>
        </message>
        <message>
            <source>trop de redirections.</source>
            <translation>zu viele Weiterleitungen.</translation>
        </message>
    </context>
</TS>
