<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 / h</source>
            <translation>%1 / h</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1 h %2</source>
            <translation>%1 h %2</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 mémo(s)</source>
            <translation>%1 memo(s)</translation>
        </message>
        <message>
            <source>%1 · depuis %2</source>
            <translation>%1 · since %2</translation>
        </message>
        <message>
            <source>%1 à facturer · %2</source>
            <translation>%1 to invoice · %2</translation>
        </message>
        <message>
            <source>%1 à faire</source>
            <translation>%1 to do</translation>
        </message>
        <message>
            <source>%1 à faire · %2 en retard</source>
            <translation>%1 to do · %2 overdue</translation>
        </message>
        <message>
            <source>Actions de l'info</source>
            <translation>Information actions</translation>
        </message>
        <message>
            <source>Adresse non reconnue</source>
            <translation>Address not recognised</translation>
        </message>
        <message>
            <source>Afficher les terminées</source>
            <translation>Show completed</translation>
        </message>
        <message>
            <source>Ajouter aux favoris</source>
            <translation>Add to favourites</translation>
        </message>
        <message>
            <source>Arrêter</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Assujetti à la TVA</source>
            <translation>Liable for VAT</translation>
        </message>
        <message>
            <source>Aucun lien ne correspond.</source>
            <translation>No link matches.</translation>
        </message>
        <message>
            <source>Aucun lien. Ajoutez vos services avec le bouton +.</source>
            <translation>No links. Add your services with the + button.</translation>
        </message>
        <message>
            <source>Aucun mémo</source>
            <translation>No memos</translation>
        </message>
        <message>
            <source>Aucun mémo sélectionné</source>
            <translation>No memo selected</translation>
        </message>
        <message>
            <source>Aucun temps saisi</source>
            <translation>No time recorded</translation>
        </message>
        <message>
            <source>Aucune application n'a ouvert %1. Vérifiez qu'un navigateur est installé.</source>
            <translation>No application opened %1. Check that a web browser is installed.</translation>
        </message>
        <message>
            <source>Aujourd'hui</source>
            <translation>Today</translation>
        </message>
        <message>
            <source>Autres liens</source>
            <translation>Other links</translation>
        </message>
        <message>
            <source>Bleu</source>
            <translation>Blue</translation>
        </message>
        <message>
            <source>Capital social</source>
            <translation>Share capital</translation>
        </message>
        <message>
            <source>Cette semaine</source>
            <translation>This week</translation>
        </message>
        <message>
            <source>Choisissez un mémo ou créez-en un.</source>
            <translation>Choose a memo or create one.</translation>
        </message>
        <message>
            <source>Chronomètre en cours</source>
            <translation>Timer running</translation>
        </message>
        <message>
            <source>Code APE</source>
            <translation>APE code</translation>
        </message>
        <message>
            <source>Copier l'adresse</source>
            <translation>Copy address</translation>
        </message>
        <message>
            <source>Copier la fiche complète</source>
            <translation>Copy the whole card</translation>
        </message>
        <message>
            <source>Copier le texte</source>
            <translation>Copy text</translation>
        </message>
        <message>
            <source>Début</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Déjà repris sur une facture.</source>
            <translation>Already on an invoice.</translation>
        </message>
        <message>
            <source>Démarrer</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Dénomination</source>
            <translation>Legal name</translation>
        </message>
        <message>
            <source>Désépingler</source>
            <translation>Unpin</translation>
        </message>
        <message>
            <source>Détails</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>En retard</source>
            <translation>Overdue</translation>
        </message>
        <message>
            <source>Ex. : Banque</source>
            <translation>E.g. Bank</translation>
        </message>
        <message>
            <source>Ex. : Compte Pro</source>
            <translation>E.g. Business account</translation>
        </message>
        <message>
            <source>Ex. : Développement de l'écran d'accueil</source>
            <translation>E.g. Home screen development</translation>
        </message>
        <message>
            <source>Ex. : Impôts</source>
            <translation>E.g. Taxes</translation>
        </message>
        <message>
            <source>Ex. : J01234567890</source>
            <translation>E.g. J01234567890</translation>
        </message>
        <message>
            <source>Ex. : N° de formalité</source>
            <translation>E.g. Filing number</translation>
        </message>
        <message>
            <source>Ex. : Réunion de lancement</source>
            <translation>E.g. Kick-off meeting</translation>
        </message>
        <message>
            <source>Facturer</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Faite</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Favori (affiché sur le tableau de bord)</source>
            <translation>Favourite (shown on the dashboard)</translation>
        </message>
        <message>
            <source>Fiche copiée</source>
            <translation>Card copied</translation>
        </message>
        <message>
            <source>Fin</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Forme juridique</source>
            <translation>Legal form</translation>
        </message>
        <message>
            <source>Gris</source>
            <translation>Grey</translation>
        </message>
        <message>
            <source>Groupe</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Importante</source>
            <translation>Important</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Indigo</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Infos utiles</source>
            <translation>Useful information</translation>
        </message>
        <message>
            <source>La facture n'a pas pu être créée</source>
            <translation>The invoice could not be created</translation>
        </message>
        <message>
            <source>Lancez le chronomètre quand vous travaillez pour un client, ou saisissez le temps passé : il se facture ensuite en un geste, au taux horaire.</source>
            <translation>Start the timer when you work for a client, or enter the time spent: it is then invoiced in one click, at the hourly rate.</translation>
        </message>
        <message>
            <source>Le chronomètre n'a pas pu démarrer</source>
            <translation>The timer could not start</translation>
        </message>
        <message>
            <source>Le chronomètre n'a pas pu s'arrêter</source>
            <translation>The timer could not stop</translation>
        </message>
        <message>
            <source>Le lien n'a pas pu s'ouvrir</source>
            <translation>The link could not be opened</translation>
        </message>
        <message>
            <source>Les mots de passe n'ont rien à faire ici : gardez-les dans votre gestionnaire de mots de passe.</source>
            <translation>Passwords do not belong here: keep them in your password manager.</translation>
        </message>
        <message>
            <source>Lien (facultatif)</source>
            <translation>Link (optional)</translation>
        </message>
        <message>
            <source>Marquer comme faite</source>
            <translation>Mark as done</translation>
        </message>
        <message>
            <source>Marquer importante</source>
            <translation>Mark as important</translation>
        </message>
        <message>
            <source>Marquer à faire</source>
            <translation>Mark as to do</translation>
        </message>
        <message>
            <source>Micro-entreprise · %1</source>
            <translation>Micro-enterprise · %1</translation>
        </message>
        <message>
            <source>Modifié le %1</source>
            <translation>Modified on %1</translation>
        </message>
        <message>
            <source>Nom commercial</source>
            <translation>Trade name</translation>
        </message>
        <message>
            <source>Non facturable</source>
            <translation>Not billable</translation>
        </message>
        <message>
            <source>Notes (reprises sur la ligne de facture)</source>
            <translation>Notes (carried onto the invoice line)</translation>
        </message>
        <message>
            <source>Notez ici vos démarches : déclarations, courriers, rendez-vous, relances.</source>
            <translation>Note your errands here: returns, letters, appointments, follow-ups.</translation>
        </message>
        <message>
            <source>Notez numéros de dossier, comptes rendus d'appel, idées…</source>
            <translation>Note file numbers, call reports, ideas…</translation>
        </message>
        <message>
            <source>Nouveau lien</source>
            <translation>New link</translation>
        </message>
        <message>
            <source>Nouvelle info</source>
            <translation>New information</translation>
        </message>
        <message>
            <source>Nouvelle tâche… (Entrée pour ajouter)</source>
            <translation>New task… (Return to add)</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Ouvrir %1</source>
            <translation>Open %1</translation>
        </message>
        <message>
            <source>Pas de mot de passe ici : utilisez votre gestionnaire de mots de passe.</source>
            <translation>No passwords here: use your password manager.</translation>
        </message>
        <message>
            <source>Rechercher dans les mémos</source>
            <translation>Search memos</translation>
        </message>
        <message>
            <source>Rechercher un service ou une info</source>
            <translation>Search a service or an item</translation>
        </message>
        <message>
            <source>Retirer l'importance</source>
            <translation>Remove importance</translation>
        </message>
        <message>
            <source>Rien à facturer</source>
            <translation>Nothing to invoice</translation>
        </message>
        <message>
            <source>Rien à faire</source>
            <translation>Nothing to do</translation>
        </message>
        <message>
            <source>Rose</source>
            <translation>Pink</translation>
        </message>
        <message>
            <source>Rouge</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Régime</source>
            <translation>Tax scheme</translation>
        </message>
        <message>
            <source>Saisir du temps</source>
            <translation>Enter time</translation>
        </message>
        <message>
            <source>Sans date</source>
            <translation>No date</translation>
        </message>
        <message>
            <source>Sans titre</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <source>Sans échéance</source>
            <translation>No due date</translation>
        </message>
        <message>
            <source>Supprimer ce mémo ?</source>
            <translation>Delete this memo?</translation>
        </message>
        <message>
            <source>Supprimer ce temps ?</source>
            <translation>Delete this time?</translation>
        </message>
        <message>
            <source>Supprimer cette tâche ?</source>
            <translation>Delete this task?</translation>
        </message>
        <message>
            <source>Supprimer la tâche</source>
            <translation>Delete the task</translation>
        </message>
        <message>
            <source>Supprimer le mémo</source>
            <translation>Delete the memo</translation>
        </message>
        <message>
            <source>Taux horaire (€)</source>
            <translation>Hourly rate (€)</translation>
        </message>
        <message>
            <source>Temps facturable</source>
            <translation>Billable time</translation>
        </message>
        <message>
            <source>Temps passé</source>
            <translation>Time spent</translation>
        </message>
        <message>
            <source>Terminées</source>
            <translation>Completed</translation>
        </message>
        <message>
            <source>Titre</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Tout</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <translation>Teal</translation>
        </message>
        <message>
            <source>Tâche</source>
            <translation>Task</translation>
        </message>
        <message>
            <source>Valeur</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Vert</source>
            <translation>Green</translation>
        </message>
        <message>
            <source>Vide</source>
            <translation>Empty</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Purple</translation>
        </message>
        <message>
            <source>Vos services en un clic, vos informations à copier</source>
            <translation>Your services in one click, your information to copy</translation>
        </message>
        <message>
            <source>entreprise</source>
            <translation>company</translation>
        </message>
        <message>
            <source>taux à fixer</source>
            <translation>rate to set</translation>
        </message>
        <message>
            <source>À facturer</source>
            <translation>To invoice</translation>
        </message>
        <message>
            <source>À quoi ça sert</source>
            <translation>What it is for</translation>
        </message>
        <message>
            <source>Épingler en haut</source>
            <translation>Pin to top</translation>
        </message>
    </context>
</TS>
