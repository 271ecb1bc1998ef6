<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Relance — facture %1 — %2</source>
            <translation>Zahlungserinnerung — Rechnung %1 — %2</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucune app de messagerie n'est configurée sur cet ordinateur.</source>
            <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet.</translation>
        </message>
        <message>
            <source>Le message s'ouvre sans pièce jointe : joignez-y le fichier %1 du dossier %2.</source>
            <translation>Die Nachricht öffnet sich ohne Anhang: Fügen Sie die Datei %1 aus dem Ordner %2 hinzu.</translation>
        </message>
        <message>
            <source>Le dossier temporaire d'envoi n'a pas pu être créé.</source>
            <translation>Der temporäre Ordner für den Versand konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Le dossier temporaire d'envoi n'est pas sûr : il n'appartient pas à votre compte.</source>
            <translation>Der temporäre Ordner für den Versand ist nicht sicher: Er gehört nicht zu Ihrem Konto.</translation>
        </message>
        <message>
            <source>Le nom du fichier à joindre n'est pas valable.</source>
            <translation>Der Name der anzuhängenden Datei ist ungültig.</translation>
        </message>
        <message>
            <source>Le fichier à joindre n'a pas pu être écrit.</source>
            <translation>Die anzuhängende Datei konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Déclaration URSSAF dans 7 jours</source>
            <translation>URSSAF-Meldung in 7 Tagen fällig</translation>
        </message>
        <message>
            <source>À faire avant le %1 sur %2.</source>
            <translation>Bis zum %1 auf %2 abzugeben.</translation>
        </message>
        <message>
            <source>Déclaration URSSAF aujourd'hui</source>
            <translation>URSSAF-Meldung heute fällig</translation>
        </message>
        <message>
            <source>Dernier jour pour déclarer votre chiffre d'affaires.</source>
            <translation>Letzter Tag, um Ihren Umsatz zu melden.</translation>
        </message>
        <message>
            <source>Échéance le %1.</source>
            <translation>Fällig am %1.</translation>
        </message>
        <message>
            <source>Facture %1 échue</source>
            <translation>Rechnung %1 überfällig</translation>
        </message>
        <message>
            <source>%1 : %2 restent à encaisser. Pensez à relancer.</source>
            <translation>%1: %2 stehen noch aus. Denken Sie an eine Zahlungserinnerung.</translation>
        </message>
        <message>
            <source>Tâche du jour</source>
            <translation>Aufgabe für heute</translation>
        </message>
        <message>
            <source>Déclaration 2035 des revenus %1</source>
            <translation>Erklärung 2035 für die Einkünfte %1</translation>
        </message>
        <message>
            <source>%1 en attente · %2</source>
            <translation>%1 ausstehend · %2</translation>
        </message>
        <message>
            <source>%1 à encaisser · %2</source>
            <translation>%1 offen · %2</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Angebote</translation>
        </message>
        <message>
            <source>Factures</source>
            <translation>Rechnungen</translation>
        </message>
        <message>
            <source>Factures récurrentes</source>
            <translation>Wiederkehrende Rechnungen</translation>
        </message>
        <message>
            <source>Nouveau devis</source>
            <translation>Neues Angebot</translation>
        </message>
        <message>
            <source>Nouvelle facture</source>
            <translation>Neue Rechnung</translation>
        </message>
        <message>
            <source>Client, numéro, objet</source>
            <translation>Kunde, Nummer, Betreff</translation>
        </message>
        <message>
            <source>Tous</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Toutes les années</source>
            <translation>Alle Jahre</translation>
        </message>
        <message>
            <source>Toutes les marques</source>
            <translation>Alle Marken</translation>
        </message>
        <message>
            <source>Aucun devis</source>
            <translation>Keine Angebote</translation>
        </message>
        <message>
            <source>Aucune facture</source>
            <translation>Keine Rechnungen</translation>
        </message>
        <message>
            <source>Créez votre premier document avec le bouton +.</source>
            <translation>Erstellen Sie Ihr erstes Dokument mit der Schaltfläche +.</translation>
        </message>
        <message>
            <source>Aucun document sélectionné</source>
            <translation>Kein Dokument ausgewählt</translation>
        </message>
        <message>
            <source>Choisissez un document dans la liste.</source>
            <translation>Wählen Sie ein Dokument aus der Liste.</translation>
        </message>
        <message>
            <source>Relancer par e-mail</source>
            <translation>Per E-Mail erinnern</translation>
        </message>
        <message>
            <source>Envoyer le projet par e-mail</source>
            <translation>Entwurf per E-Mail senden</translation>
        </message>
        <message>
            <source>Envoyer par e-mail</source>
            <translation>Per E-Mail senden</translation>
        </message>
        <message>
            <source>Projet de facture · %1</source>
            <translation>Rechnungsentwurf · %1</translation>
        </message>
        <message>
            <source>Le document reste en %1 ; cet envoi et son PDF sont en %2, avec les mentions françaises.</source>
            <translation>Das Dokument bleibt auf %1; diese Sendung und ihr PDF sind auf %2, mit den französischen Pflichtangaben.</translation>
        </message>
        <message>
            <source>Écrire le message</source>
            <translation>Nachricht verfassen</translation>
        </message>
        <message>
            <source>Fermer</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Langue du message et du PDF joint</source>
            <translation>Sprache der Nachricht und des angehängten PDF</translation>
        </message>
        <message>
            <source>Objet du message</source>
            <translation>Betreff</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>Le PDF porte « Projet – ne vaut pas facture », sans numéro. La facture reste un brouillon modifiable : l'envoyer ne la valide pas.</source>
            <translation>Das PDF trägt den Vermerk „Entwurf – keine gültige Rechnung“, ohne Nummer. Die Rechnung bleibt ein bearbeitbarer Entwurf: Das Senden stellt sie nicht aus.</translation>
        </message>
        <message>
            <source>Le message s'ouvre ensuite dans votre messagerie : vous pouvez encore le modifier avant de l'envoyer.</source>
            <translation>Die Nachricht öffnet sich anschließend in Ihrem E-Mail-Programm: Sie können sie vor dem Senden noch ändern.</translation>
        </message>
    </context>
</TS>