<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ouvre un nouveau devis.</source>
            <translation>Opens a new quote.</translation>
        </message>
        <message>
            <source>Ouvre une nouvelle facture.</source>
            <translation>Opens a new invoice.</translation>
        </message>
        <message>
            <source>Ouvre une nouvelle dépense.</source>
            <translation>Opens a new expense.</translation>
        </message>
        <message>
            <source>tâche</source>
            <translation>task</translation>
        </message>
        <message>
            <source>Démarre le chronomètre, sur la tâche nommée s'il y en a une.</source>
            <translation>Starts the timer, on the named task when one is given.</translation>
        </message>
        <message>
            <source>Arrête le chronomètre.</source>
            <translation>Stops the timer.</translation>
        </message>
        <message>
            <source>Affiche la trésorerie.</source>
            <translation>Shows the cash forecast.</translation>
        </message>
        <message>
            <source>Ouvre la fiche d'un client.</source>
            <translation>Opens a client's card.</translation>
        </message>
        <message>
            <source>Ouvre un devis, une facture ou un avoir.</source>
            <translation>Opens a quote, an invoice or a credit note.</translation>
        </message>
        <message>
            <source>termes</source>
            <translation>terms</translation>
        </message>
        <message>
            <source>Cherche les termes dans les listes.</source>
            <translation>Searches the lists for the terms.</translation>
        </message>
        <message>
            <source>Réponse d'une boutique en ligne à une demande de connexion.</source>
            <translation>An online shop's answer to a connection request.</translation>
        </message>
        <message>
            <source>Sans présentation ni vérification des mises à jour.</source>
            <translation>Without the introduction or update checks.</translation>
        </message>
        <message>
            <source>La présentation se joue sans musique.</source>
            <translation>The introduction plays without music.</translation>
        </message>
        <message>
            <source>Affiche les rappels échus pendant que Tavolin était fermé (lancé chaque jour par le minuteur de l'utilisateur).</source>
            <translation>Shows the reminders that fell due while Tavolin was closed (run every day by the user's timer).</translation>
        </message>
        <message>
            <source>Répond à la recherche du bureau (lancé par le bus de session).</source>
            <translation>Answers the desktop's search (started by the session bus).</translation>
        </message>
        <message>
            <source>Affiche cette aide.</source>
            <translation>Shows this help.</translation>
        </message>
        <message>
            <source>Affiche la version.</source>
            <translation>Shows the version.</translation>
        </message>
        <message>
            <source>Utilisation : tavolin [option]… [adresse tavolin-boutique:…]</source>
            <translation>Usage: tavolin [option]… [tavolin-boutique:… address]</translation>
        </message>
        <message>
            <source>Devis, factures et comptabilité d'une petite entreprise.</source>
            <translation>Quotes, invoices and books of a small business.</translation>
        </message>
        <message>
            <source>Actions, passées à la fenêtre de Tavolin déjà ouverte ou qui l'ouvrent :</source>
            <translation>Actions, handed to Tavolin's open window or opening it:</translation>
        </message>
        <message>
            <source>Au lancement de la fenêtre :</source>
            <translation>When the window starts:</translation>
        </message>
        <message>
            <source>Sans fenêtre :</source>
            <translation>Without a window:</translation>
        </message>
        <message>
            <source>Les options de Qt (-platform, -style, -session…) sont transmises à Qt.</source>
            <translation>Qt's options (-platform, -style, -session…) are passed on to Qt.</translation>
        </message>
        <message>
            <source>Option inconnue : %1</source>
            <translation>Unknown option: %1</translation>
        </message>
        <message>
            <source>L'option %1 demande une valeur.</source>
            <translation>The option %1 needs a value.</translation>
        </message>
        <message>
            <source>L'option %1 ne prend pas de valeur.</source>
            <translation>The option %1 takes no value.</translation>
        </message>
        <message>
            <source>Argument inattendu : %1</source>
            <translation>Unexpected argument: %1</translation>
        </message>
        <message>
            <source>Sans présentation ; ne prépare aucune synchronisation, les données restant sur cet ordinateur.</source>
            <translation>Without the introduction; prepares no sync, the data staying on this computer.</translation>
        </message>
    </context>
</TS>
