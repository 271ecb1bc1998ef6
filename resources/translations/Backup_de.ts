<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucune donnée pour l'instant.</source>
            <translation>Noch keine Daten.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une sauvegarde de Tavolin.</source>
            <translation>Diese Datei ist keine Tavolin-Sicherung.</translation>
        </message>
        <message>
            <source>Cette sauvegarde contient plus de %1 enregistrements : elle n'a pas été lue, rien n'a changé.</source>
            <translation>Diese Sicherung enthält mehr als %1 Datensätze: Sie wurde nicht gelesen, nichts wurde geändert.</translation>
        </message>
        <message>
            <source>Cette sauvegarde dépasse 1 Go une fois décompressée : elle n'a pas été lue, rien n'a changé.</source>
            <translation>Diese Sicherung ist entpackt größer als 1 GB: Sie wurde nicht gelesen, nichts wurde geändert.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 a une valeur inattendue pour la clé « %3 ».</source>
            <translation>Diese Sicherung ist unlesbar: In „%1“ hat Datensatz Nr. %2 einen unerwarteten Wert für den Schlüssel „%3“.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 porte sous la clé « %3 » un nom de fichier qui n'est pas un simple nom.</source>
            <translation>Diese Sicherung ist unlesbar: In „%1“ enthält Datensatz Nr. %2 unter dem Schlüssel „%3“ einen Dateinamen, der kein einfacher Name ist.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : la clé « %1 » manque ou n'a pas le bon type.</source>
            <translation>Diese Sicherung ist unlesbar: Der Schlüssel „%1“ fehlt oder hat den falschen Typ.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est protégée par un mot de passe.</source>
            <translation>Diese Sicherung ist durch ein Passwort geschützt.</translation>
        </message>
        <message>
            <source>Cette sauvegarde vient d'une version plus récente de Tavolin : mettez l'app à jour pour la restaurer.</source>
            <translation>Diese Sicherung stammt aus einer neueren Tavolin-Version: Aktualisieren Sie die App, um sie wiederherzustellen.</translation>
        </message>
        <message>
            <source>Confirmer le mot de passe</source>
            <translation>Passwort bestätigen</translation>
        </message>
        <message>
            <source>Conseillé si le fichier quitte vos appareils : il contient vos clients, vos montants et votre IBAN.</source>
            <translation>Empfohlen, wenn die Datei Ihre Geräte verlässt: Sie enthält Ihre Kunden, Ihre Beträge und Ihre IBAN.</translation>
        </message>
        <message>
            <source>Enregistrer la sauvegarde…</source>
            <translation>Sicherung speichern…</translation>
        </message>
        <message>
            <source>La compression de la sauvegarde a échoué.</source>
            <translation>Das Komprimieren der Sicherung ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>La copie de sécurité de vos données n'a pas pu être faite (%1) : la restauration n'a pas eu lieu et vos données n'ont pas été touchées.</source>
            <translation>Die Sicherheitskopie Ihrer Daten konnte nicht erstellt werden (%1): Die Wiederherstellung fand nicht statt, Ihre Daten wurden nicht verändert.</translation>
        </message>
        <message>
            <source>La sauvegarde était vide : Tavolin est remis à zéro.</source>
            <translation>Die Sicherung war leer: Tavolin wurde zurückgesetzt.</translation>
        </message>
        <message>
            <source>Les deux mots de passe diffèrent.</source>
            <translation>Die beiden Passwörter stimmen nicht überein.</translation>
        </message>
        <message>
            <source>Les données actuelles de Tavolin sur cet ordinateur seront remplacées par celles de la sauvegarde. Une copie de sécurité est faite avant.</source>
            <translation>Die aktuellen Tavolin-Daten auf diesem Computer werden durch die der Sicherung ersetzt. Zuvor wird eine Sicherheitskopie erstellt.</translation>
        </message>
        <message>
            <source>Mot de passe (%1 caractères au moins)</source>
            <translation>Passwort (mindestens %1 Zeichen)</translation>
        </message>
        <message>
            <source>Mot de passe</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Notez-le : sans lui, personne ne peut restaurer ce fichier, pas même vous.</source>
            <translation>Notieren Sie es: Ohne es kann niemand diese Datei wiederherstellen, auch Sie nicht.</translation>
        </message>
        <message>
            <source>Ouverture…</source>
            <translation>Wird geöffnet…</translation>
        </message>
        <message>
            <source>Profil de l'entreprise et réglages des documents, marques, clients, devis, factures et avoirs, encaissements, dépenses et leurs justificatifs, mouvements bancaires et banque des comptes (logos compris), prestations, temps, récurrences, contacts et leurs notes, tâches, mémos, liens et infos. Le fichier se restaure dans Tavolin sur tout ordinateur : Fichier › Restaurer une sauvegarde…</source>
            <translation>Unternehmensprofil und Dokumenteinstellungen, Marken, Kunden, Angebote, Rechnungen und Gutschriften, Zahlungseingänge, Ausgaben und ihre Belege, Bankbewegungen und Banken der Konten (mit Logos), Leistungen, Zeiten, Wiederholungen, Kontakte und ihre Notizen, Aufgaben, Memos, Links und Infos. Die Datei wird in Tavolin auf jedem Computer wiederhergestellt: Datei › Sicherung wiederherstellen…</translation>
        </message>
        <message>
            <source>Protéger par un mot de passe</source>
            <translation>Mit einem Passwort schützen</translation>
        </message>
        <message>
            <source>Préparation…</source>
            <translation>Wird vorbereitet…</translation>
        </message>
        <message>
            <source>Remplacer mes données</source>
            <translation>Meine Daten ersetzen</translation>
        </message>
        <message>
            <source>Remplacer toutes les données ?</source>
            <translation>Alle Daten ersetzen?</translation>
        </message>
        <message>
            <source>Remplacer</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Restauration terminée</source>
            <translation>Wiederherstellung abgeschlossen</translation>
        </message>
        <message>
            <source>Restauration…</source>
            <translation>Wird wiederhergestellt…</translation>
        </message>
        <message>
            <source>Restaurer une sauvegarde</source>
            <translation>Sicherung wiederherstellen</translation>
        </message>
        <message>
            <source>Restauré : %1.</source>
            <translation>Wiederhergestellt: %1.</translation>
        </message>
        <message>
            <source>Sauvegarde complète</source>
            <translation>Vollständige Sicherung</translation>
        </message>
        <message>
            <source>Sauvegarde du %1</source>
            <translation>Sicherung vom %1</translation>
        </message>
        <message>
            <source>Sauvegarde vide.</source>
            <translation>Leere Sicherung.</translation>
        </message>
        <message>
            <source>Sauvegardes Tavolin (*.tavolinbackup)</source>
            <translation>Tavolin-Sicherungen (*.tavolinbackup)</translation>
        </message>
        <message>
            <source>Tavolin sauvegarde %1</source>
            <translation>Tavolin Sicherung %1</translation>
        </message>
        <message>
            <source>Tous les fichiers (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Toutes les données actuelles de Tavolin seront remplacées par celles de ce fichier. Avant, une copie de sécurité est rangée dans le dossier Sauvegardes de l'app.</source>
            <translation>Alle aktuellen Tavolin-Daten werden durch die dieser Datei ersetzt. Zuvor wird eine Sicherheitskopie im Ordner Sauvegardes der App abgelegt.</translation>
        </message>
        <message>
            <source>Toutes vos données dans un seul fichier</source>
            <translation>Alle Ihre Daten in einer Datei</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données d'avant sont dans le dossier Sauvegardes.</source>
            <translation>Die Wiederherstellung ist fehlgeschlagen: %1. Ihre bisherigen Daten liegen im Ordner Sauvegardes.</translation>
        </message>
        <message>
            <source>%1 profil de l'entreprise</source>
            <translation>%1 Unternehmensprofil</translation>
        </message>
        <message>
            <source>%1 profils d'entreprise</source>
            <translation>%1 Unternehmensprofile</translation>
        </message>
        <message>
            <source>%1 document (devis, facture ou avoir)</source>
            <translation>%1 Dokument (Angebot, Rechnung oder Gutschrift)</translation>
        </message>
        <message>
            <source>%1 devis, factures et avoirs</source>
            <translation>%1 Angebote, Rechnungen und Gutschriften</translation>
        </message>
        <message>
            <source>%1 client</source>
            <translation>%1 Kunde</translation>
        </message>
        <message>
            <source>%1 clients</source>
            <translation>%1 Kunden</translation>
        </message>
        <message>
            <source>%1 encaissement</source>
            <translation>%1 Zahlungseingang</translation>
        </message>
        <message>
            <source>%1 encaissements</source>
            <translation>%1 Zahlungseingänge</translation>
        </message>
        <message>
            <source>%1 dépense</source>
            <translation>%1 Ausgabe</translation>
        </message>
        <message>
            <source>%1 dépenses</source>
            <translation>%1 Ausgaben</translation>
        </message>
        <message>
            <source>%1 justificatif</source>
            <translation>%1 Beleg</translation>
        </message>
        <message>
            <source>%1 justificatifs</source>
            <translation>%1 Belege</translation>
        </message>
        <message>
            <source>%1 mouvement bancaire</source>
            <translation>%1 Kontobewegung</translation>
        </message>
        <message>
            <source>%1 mouvements bancaires</source>
            <translation>%1 Kontobewegungen</translation>
        </message>
        <message>
            <source>%1 prestation</source>
            <translation>%1 Leistung</translation>
        </message>
        <message>
            <source>%1 prestations</source>
            <translation>%1 Leistungen</translation>
        </message>
        <message>
            <source>%1 marque</source>
            <translation>%1 Marke</translation>
        </message>
        <message>
            <source>%1 marques</source>
            <translation>%1 Marken</translation>
        </message>
        <message>
            <source>%1 temps saisi</source>
            <translation>%1 Zeiteintrag</translation>
        </message>
        <message>
            <source>%1 temps saisis</source>
            <translation>%1 Zeiteinträge</translation>
        </message>
        <message>
            <source>%1 récurrence</source>
            <translation>%1 Wiederholung</translation>
        </message>
        <message>
            <source>%1 récurrences</source>
            <translation>%1 Wiederholungen</translation>
        </message>
        <message>
            <source>%1 facture récurrente</source>
            <translation>%1 wiederkehrende Rechnung</translation>
        </message>
        <message>
            <source>%1 factures récurrentes</source>
            <translation>%1 wiederkehrende Rechnungen</translation>
        </message>
        <message>
            <source>%1 dépense récurrente</source>
            <translation>%1 wiederkehrende Ausgabe</translation>
        </message>
        <message>
            <source>%1 dépenses récurrentes</source>
            <translation>%1 wiederkehrende Ausgaben</translation>
        </message>
        <message>
            <source>%1 contact</source>
            <translation>%1 Kontakt</translation>
        </message>
        <message>
            <source>%1 contacts</source>
            <translation>%1 Kontakte</translation>
        </message>
        <message>
            <source>%1 note de contact</source>
            <translation>%1 Kontaktnotiz</translation>
        </message>
        <message>
            <source>%1 notes de contact</source>
            <translation>%1 Kontaktnotizen</translation>
        </message>
        <message>
            <source>%1 tâche</source>
            <translation>%1 Aufgabe</translation>
        </message>
        <message>
            <source>%1 tâches</source>
            <translation>%1 Aufgaben</translation>
        </message>
        <message>
            <source>%1 mémo</source>
            <translation>%1 Memo</translation>
        </message>
        <message>
            <source>%1 mémos</source>
            <translation>%1 Memos</translation>
        </message>
        <message>
            <source>%1 lien ou info</source>
            <translation>%1 Link oder Info</translation>
        </message>
        <message>
            <source>%1 liens et infos</source>
            <translation>%1 Links und Infos</translation>
        </message>
        <message>
            <source>%1 lien</source>
            <translation>%1 Link</translation>
        </message>
        <message>
            <source>%1 liens</source>
            <translation>%1 Links</translation>
        </message>
        <message>
            <source>%1 info</source>
            <translation>%1 Info</translation>
        </message>
        <message>
            <source>%1 infos</source>
            <translation>%1 Infos</translation>
        </message>
        <message>
            <source>%1 immobilisation</source>
            <translation>%1 Anlagegut</translation>
        </message>
        <message>
            <source>%1 immobilisations</source>
            <translation>%1 Anlagegüter</translation>
        </message>
        <message>
            <source>%1 compte bancaire (banque et logo)</source>
            <translation>%1 Bankkonto (Bank und Logo)</translation>
        </message>
        <message>
            <source>%1 comptes bancaires (banque et logo)</source>
            <translation>%1 Bankkonten (Bank und Logo)</translation>
        </message>
    </context>
</TS>
