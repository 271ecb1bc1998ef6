<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ouvre un nouveau devis.</source>
            <translation>Öffnet ein neues Angebot.</translation>
        </message>
        <message>
            <source>Ouvre une nouvelle facture.</source>
            <translation>Öffnet eine neue Rechnung.</translation>
        </message>
        <message>
            <source>Ouvre une nouvelle dépense.</source>
            <translation>Öffnet eine neue Ausgabe.</translation>
        </message>
        <message>
            <source>tâche</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Démarre le chronomètre, sur la tâche nommée s'il y en a une.</source>
            <translation>Startet die Stoppuhr, für die genannte Aufgabe, wenn eine angegeben ist.</translation>
        </message>
        <message>
            <source>Arrête le chronomètre.</source>
            <translation>Hält die Stoppuhr an.</translation>
        </message>
        <message>
            <source>Affiche la trésorerie.</source>
            <translation>Zeigt die Liquiditätsvorschau.</translation>
        </message>
        <message>
            <source>Ouvre la fiche d'un client.</source>
            <translation>Öffnet die Karte eines Kunden.</translation>
        </message>
        <message>
            <source>Ouvre un devis, une facture ou un avoir.</source>
            <translation>Öffnet ein Angebot, eine Rechnung oder eine Gutschrift.</translation>
        </message>
        <message>
            <source>termes</source>
            <translation>Begriffe</translation>
        </message>
        <message>
            <source>Cherche les termes dans les listes.</source>
            <translation>Sucht die Begriffe in den Listen.</translation>
        </message>
        <message>
            <source>Réponse d'une boutique en ligne à une demande de connexion.</source>
            <translation>Antwort eines Online-Shops auf eine Verbindungsanfrage.</translation>
        </message>
        <message>
            <source>Sans présentation ni vérification des mises à jour.</source>
            <translation>Ohne Einführung und ohne Suche nach Updates.</translation>
        </message>
        <message>
            <source>La présentation se joue sans musique.</source>
            <translation>Die Einführung läuft ohne Musik.</translation>
        </message>
        <message>
            <source>Affiche les rappels échus pendant que Tavolin était fermé (lancé chaque jour par le minuteur de l'utilisateur).</source>
            <translation>Zeigt die Erinnerungen, die fällig wurden, während Tavolin geschlossen war (täglich vom Timer des Benutzers gestartet).</translation>
        </message>
        <message>
            <source>Répond à la recherche du bureau (lancé par le bus de session).</source>
            <translation>Beantwortet die Suche des Desktops (vom Sitzungsbus gestartet).</translation>
        </message>
        <message>
            <source>Affiche cette aide.</source>
            <translation>Zeigt diese Hilfe.</translation>
        </message>
        <message>
            <source>Affiche la version.</source>
            <translation>Zeigt die Version.</translation>
        </message>
        <message>
            <source>Utilisation : tavolin [option]… [adresse tavolin-boutique:…]</source>
            <translation>Aufruf: tavolin [Option]… [tavolin-boutique:…-Adresse]</translation>
        </message>
        <message>
            <source>Devis, factures et comptabilité d'une petite entreprise.</source>
            <translation>Angebote, Rechnungen und Buchhaltung eines kleinen Unternehmens.</translation>
        </message>
        <message>
            <source>Actions, passées à la fenêtre de Tavolin déjà ouverte ou qui l'ouvrent :</source>
            <translation>Aktionen, an das offene Tavolin-Fenster übergeben oder es öffnend:</translation>
        </message>
        <message>
            <source>Au lancement de la fenêtre :</source>
            <translation>Beim Start des Fensters:</translation>
        </message>
        <message>
            <source>Sans fenêtre :</source>
            <translation>Ohne Fenster:</translation>
        </message>
        <message>
            <source>Les options de Qt (-platform, -style, -session…) sont transmises à Qt.</source>
            <translation>Die Optionen von Qt (-platform, -style, -session…) werden an Qt weitergegeben.</translation>
        </message>
        <message>
            <source>Option inconnue : %1</source>
            <translation>Unbekannte Option: %1</translation>
        </message>
        <message>
            <source>L'option %1 demande une valeur.</source>
            <translation>Die Option %1 braucht einen Wert.</translation>
        </message>
        <message>
            <source>L'option %1 ne prend pas de valeur.</source>
            <translation>Die Option %1 nimmt keinen Wert an.</translation>
        </message>
        <message>
            <source>Argument inattendu : %1</source>
            <translation>Unerwartetes Argument: %1</translation>
        </message>
        <message>
            <source>Sans présentation ; ne prépare aucune synchronisation, les données restant sur cet ordinateur.</source>
            <translation>Ohne Einführung; bereitet keine Synchronisierung vor, da die Daten auf diesem Computer bleiben.</translation>
        </message>
    </context>
</TS>
