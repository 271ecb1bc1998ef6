<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 / h</source>
            <translation>%1 / Std.</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1 h %2</source>
            <translation>%1 Std. %2</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 Min.</translation>
        </message>
        <message>
            <source>%1 mémo(s)</source>
            <translation>%1 Notiz(en)</translation>
        </message>
        <message>
            <source>%1 · depuis %2</source>
            <translation>%1 · seit %2</translation>
        </message>
        <message>
            <source>%1 à facturer · %2</source>
            <translation>%1 abzurechnen · %2</translation>
        </message>
        <message>
            <source>%1 à faire</source>
            <translation>%1 offen</translation>
        </message>
        <message>
            <source>%1 à faire · %2 en retard</source>
            <translation>%1 offen · %2 überfällig</translation>
        </message>
        <message>
            <source>Actions de l'info</source>
            <translation>Aktionen der Angabe</translation>
        </message>
        <message>
            <source>Adresse non reconnue</source>
            <translation>Adresse nicht erkannt</translation>
        </message>
        <message>
            <source>Afficher les terminées</source>
            <translation>Erledigte anzeigen</translation>
        </message>
        <message>
            <source>Ajouter aux favoris</source>
            <translation>Zu Favoriten hinzufügen</translation>
        </message>
        <message>
            <source>Arrêter</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Assujetti à la TVA</source>
            <translation>Umsatzsteuerpflichtig</translation>
        </message>
        <message>
            <source>Aucun lien ne correspond.</source>
            <translation>Kein Link passt.</translation>
        </message>
        <message>
            <source>Aucun lien. Ajoutez vos services avec le bouton +.</source>
            <translation>Keine Links. Fügen Sie Ihre Dienste mit der Taste + hinzu.</translation>
        </message>
        <message>
            <source>Aucun mémo</source>
            <translation>Keine Notizen</translation>
        </message>
        <message>
            <source>Aucun mémo sélectionné</source>
            <translation>Keine Notiz ausgewählt</translation>
        </message>
        <message>
            <source>Aucun temps saisi</source>
            <translation>Keine Zeit erfasst</translation>
        </message>
        <message>
            <source>Aucune application n'a ouvert %1. Vérifiez qu'un navigateur est installé.</source>
            <translation>Keine Anwendung hat %1 geöffnet. Prüfen Sie, ob ein Browser installiert ist.</translation>
        </message>
        <message>
            <source>Aujourd'hui</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Autres liens</source>
            <translation>Weitere Links</translation>
        </message>
        <message>
            <source>Bleu</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Capital social</source>
            <translation>Stammkapital</translation>
        </message>
        <message>
            <source>Cette semaine</source>
            <translation>Diese Woche</translation>
        </message>
        <message>
            <source>Choisissez un mémo ou créez-en un.</source>
            <translation>Wählen Sie eine Notiz oder legen Sie eine an.</translation>
        </message>
        <message>
            <source>Chronomètre en cours</source>
            <translation>Laufende Zeitmessung</translation>
        </message>
        <message>
            <source>Code APE</source>
            <translation>APE-Code</translation>
        </message>
        <message>
            <source>Copier l'adresse</source>
            <translation>Adresse kopieren</translation>
        </message>
        <message>
            <source>Copier la fiche complète</source>
            <translation>Ganze Karte kopieren</translation>
        </message>
        <message>
            <source>Copier le texte</source>
            <translation>Text kopieren</translation>
        </message>
        <message>
            <source>Début</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>Déjà repris sur une facture.</source>
            <translation>Bereits in einer Rechnung.</translation>
        </message>
        <message>
            <source>Démarrer</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Dénomination</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>Désépingler</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Détails</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>En retard</source>
            <translation>Überfällig</translation>
        </message>
        <message>
            <source>Ex. : Banque</source>
            <translation>z. B. Bank</translation>
        </message>
        <message>
            <source>Ex. : Compte Pro</source>
            <translation>z. B. Geschäftskonto</translation>
        </message>
        <message>
            <source>Ex. : Développement de l'écran d'accueil</source>
            <translation>z. B. Entwicklung des Startbildschirms</translation>
        </message>
        <message>
            <source>Ex. : Impôts</source>
            <translation>z. B. Steuern</translation>
        </message>
        <message>
            <source>Ex. : J01234567890</source>
            <translation>z. B. J01234567890</translation>
        </message>
        <message>
            <source>Ex. : N° de formalité</source>
            <translation>z. B. Vorgangsnummer</translation>
        </message>
        <message>
            <source>Ex. : Réunion de lancement</source>
            <translation>z. B. Auftaktbesprechung</translation>
        </message>
        <message>
            <source>Facturer</source>
            <translation>Abrechnen</translation>
        </message>
        <message>
            <source>Faite</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>Favori (affiché sur le tableau de bord)</source>
            <translation>Favorit (im Überblick angezeigt)</translation>
        </message>
        <message>
            <source>Fiche copiée</source>
            <translation>Karte kopiert</translation>
        </message>
        <message>
            <source>Fin</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>Forme juridique</source>
            <translation>Rechtsform</translation>
        </message>
        <message>
            <source>Gris</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Groupe</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <source>Importante</source>
            <translation>Wichtig</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Indigo</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Angabe</translation>
        </message>
        <message>
            <source>Infos utiles</source>
            <translation>Nützliche Angaben</translation>
        </message>
        <message>
            <source>La facture n'a pas pu être créée</source>
            <translation>Die Rechnung konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Lancez le chronomètre quand vous travaillez pour un client, ou saisissez le temps passé : il se facture ensuite en un geste, au taux horaire.</source>
            <translation>Starten Sie die Zeitmessung, wenn Sie für einen Kunden arbeiten, oder erfassen Sie die aufgewendete Zeit: Sie wird dann mit einem Klick zum Stundensatz abgerechnet.</translation>
        </message>
        <message>
            <source>Le chronomètre n'a pas pu démarrer</source>
            <translation>Die Zeitmessung konnte nicht starten</translation>
        </message>
        <message>
            <source>Le chronomètre n'a pas pu s'arrêter</source>
            <translation>Die Zeitmessung konnte nicht stoppen</translation>
        </message>
        <message>
            <source>Le lien n'a pas pu s'ouvrir</source>
            <translation>Der Link konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Les mots de passe n'ont rien à faire ici : gardez-les dans votre gestionnaire de mots de passe.</source>
            <translation>Passwörter gehören nicht hierher: Bewahren Sie sie in Ihrem Passwortmanager auf.</translation>
        </message>
        <message>
            <source>Lien (facultatif)</source>
            <translation>Link (optional)</translation>
        </message>
        <message>
            <source>Marquer comme faite</source>
            <translation>Als erledigt markieren</translation>
        </message>
        <message>
            <source>Marquer importante</source>
            <translation>Als wichtig markieren</translation>
        </message>
        <message>
            <source>Marquer à faire</source>
            <translation>Als offen markieren</translation>
        </message>
        <message>
            <source>Micro-entreprise · %1</source>
            <translation>Kleinunternehmen · %1</translation>
        </message>
        <message>
            <source>Modifié le %1</source>
            <translation>Geändert am %1</translation>
        </message>
        <message>
            <source>Nom commercial</source>
            <translation>Handelsname</translation>
        </message>
        <message>
            <source>Non facturable</source>
            <translation>Nicht abrechenbar</translation>
        </message>
        <message>
            <source>Notes (reprises sur la ligne de facture)</source>
            <translation>Notizen (in die Rechnungszeile übernommen)</translation>
        </message>
        <message>
            <source>Notez ici vos démarches : déclarations, courriers, rendez-vous, relances.</source>
            <translation>Notieren Sie hier Ihre Erledigungen: Erklärungen, Briefe, Termine, Nachfassaktionen.</translation>
        </message>
        <message>
            <source>Notez numéros de dossier, comptes rendus d'appel, idées…</source>
            <translation>Notieren Sie Aktenzeichen, Gesprächsnotizen, Ideen…</translation>
        </message>
        <message>
            <source>Nouveau lien</source>
            <translation>Neuer Link</translation>
        </message>
        <message>
            <source>Nouvelle info</source>
            <translation>Neue Angabe</translation>
        </message>
        <message>
            <source>Nouvelle tâche… (Entrée pour ajouter)</source>
            <translation>Neue Aufgabe… (Eingabe zum Hinzufügen)</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Ouvrir %1</source>
            <translation>%1 öffnen</translation>
        </message>
        <message>
            <source>Pas de mot de passe ici : utilisez votre gestionnaire de mots de passe.</source>
            <translation>Keine Passwörter hier: Nutzen Sie Ihren Passwortmanager.</translation>
        </message>
        <message>
            <source>Rechercher dans les mémos</source>
            <translation>Notizen durchsuchen</translation>
        </message>
        <message>
            <source>Rechercher un service ou une info</source>
            <translation>Dienst oder Angabe suchen</translation>
        </message>
        <message>
            <source>Retirer l'importance</source>
            <translation>Nicht mehr wichtig</translation>
        </message>
        <message>
            <source>Rien à facturer</source>
            <translation>Nichts abzurechnen</translation>
        </message>
        <message>
            <source>Rien à faire</source>
            <translation>Nichts zu tun</translation>
        </message>
        <message>
            <source>Rose</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Rouge</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Régime</source>
            <translation>Regelung</translation>
        </message>
        <message>
            <source>Saisir du temps</source>
            <translation>Zeit erfassen</translation>
        </message>
        <message>
            <source>Sans date</source>
            <translation>Ohne Datum</translation>
        </message>
        <message>
            <source>Sans titre</source>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>Sans échéance</source>
            <translation>Ohne Fälligkeit</translation>
        </message>
        <message>
            <source>Supprimer ce mémo ?</source>
            <translation>Diese Notiz löschen?</translation>
        </message>
        <message>
            <source>Supprimer ce temps ?</source>
            <translation>Diese Zeit löschen?</translation>
        </message>
        <message>
            <source>Supprimer cette tâche ?</source>
            <translation>Diese Aufgabe löschen?</translation>
        </message>
        <message>
            <source>Supprimer la tâche</source>
            <translation>Aufgabe löschen</translation>
        </message>
        <message>
            <source>Supprimer le mémo</source>
            <translation>Notiz löschen</translation>
        </message>
        <message>
            <source>Taux horaire (€)</source>
            <translation>Stundensatz (€)</translation>
        </message>
        <message>
            <source>Temps facturable</source>
            <translation>Abrechenbare Zeit</translation>
        </message>
        <message>
            <source>Temps passé</source>
            <translation>Aufgewendete Zeit</translation>
        </message>
        <message>
            <source>Terminées</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>Titre</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Tout</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <translation>Türkis</translation>
        </message>
        <message>
            <source>Tâche</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Valeur</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Vert</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Vide</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Violett</translation>
        </message>
        <message>
            <source>Vos services en un clic, vos informations à copier</source>
            <translation>Ihre Dienste mit einem Klick, Ihre Angaben zum Kopieren</translation>
        </message>
        <message>
            <source>entreprise</source>
            <translation>Unternehmen</translation>
        </message>
        <message>
            <source>taux à fixer</source>
            <translation>Satz festlegen</translation>
        </message>
        <message>
            <source>À facturer</source>
            <translation>Abzurechnen</translation>
        </message>
        <message>
            <source>À quoi ça sert</source>
            <translation>Wofür es dient</translation>
        </message>
        <message>
            <source>Épingler en haut</source>
            <translation>Oben anheften</translation>
        </message>
    </context>
</TS>
