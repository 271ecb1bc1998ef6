<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 La modification n'a pas été appliquée.</source>
            <translation>%1 The change was not applied.</translation>
        </message>
        <message>
            <source>%1 n° %2</source>
            <translation>%1 no. %2</translation>
        </message>
        <message>
            <source>Article du catalogue</source>
            <translation>Catalogue item</translation>
        </message>
        <message>
            <source>Aucun numéro n'a été donné : les documents déjà numérotés n'ont pas tous pu être lus, et un numéro pourrait être donné deux fois. %1</source>
            <translation>No number was given: not all documents already numbered could be read, and a number could be given twice. %1</translation>
        </message>
        <message>
            <source>Compte bancaire</source>
            <translation>Bank account</translation>
        </message>
        <message>
            <source>Des données n'ont pas pu être lues</source>
            <translation>Some data could not be read</translation>
        </message>
        <message>
            <source>Document</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur « %1 » de l'enregistrement %2 n° %3 n'a pas la forme attendue ; elle est conservée telle quelle.</source>
            <translation>Unreadable data: the value “%1” of record %2 no. %3 does not have the expected form; it is kept as it is.</translation>
        </message>
        <message>
            <source>Dépense récurrente</source>
            <translation>Recurring expense</translation>
        </message>
        <message>
            <source>Dépense</source>
            <translation>Expense</translation>
        </message>
        <message>
            <source>Facture récurrente</source>
            <translation>Recurring invoice</translation>
        </message>
        <message>
            <source>Immobilisation</source>
            <translation>Fixed asset</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Justificatif</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé (%1). Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.</source>
            <translation>The data file is damaged (%1). Tavolin does not open it, so as to write nothing into it; it has not been changed.</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé : plus rien n'y est écrit. Reprenez la dernière bonne copie du dossier Sauvegardes.</source>
            <translation>The data file is damaged: nothing more is written to it. Take back the latest good copy from the Sauvegardes folder.</translation>
        </message>
        <message>
            <source>Les clôtures enregistrées de « %1 » sont illisibles : toutes les périodes restent verrouillées et aucune clôture ne peut être faite. Reprenez une copie intacte des données.</source>
            <translation>The recorded closures of “%1” cannot be read: every period stays locked and no closure can be made. Take back an intact copy of the data.</translation>
        </message>
        <message>
            <source>Lien</source>
            <translation>Link</translation>
        </message>
        <message>
            <source>Note de contact</source>
            <translation>Contact note</translation>
        </message>
        <message>
            <source>Opération bancaire</source>
            <translation>Bank transaction</translation>
        </message>
        <message>
            <source>Paiement</source>
            <translation>Payment</translation>
        </message>
        <message>
            <source>Pas de synchronisation ici : les données restent sur cet ordinateur.</source>
            <translation>No sync here: the data stay on this computer.</translation>
        </message>
        <message>
            <source>Tâche</source>
            <translation>Task</translation>
        </message>
        <message>
            <source>Un élément a été modifié ou supprimé par un autre programme depuis sa lecture ; rien n'a été enregistré et vos modifications sont conservées.</source>
            <translation>An item was changed or deleted by another program since it was read; nothing was saved and your changes are kept.</translation>
        </message>
        <message>
            <source>les données copiées sont endommagées</source>
            <translation>the copied data are damaged</translation>
        </message>
        <message>
            <source>La copie du %1 est intacte : Tavolin peut la reprendre à la place du fichier endommagé, qui sera gardé à côté.</source>
            <translation>The copy of %1 is intact: Tavolin can take it back in place of the damaged file, which will be kept beside it.</translation>
        </message>
        <message>
            <source>Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes.</source>
            <translation>No intact copy was found in the Sauvegardes folder.</translation>
        </message>
        <message>
            <source>Reprendre la copie du %1</source>
            <translation>Take back the copy of %1</translation>
        </message>
        <message>
            <source>La copie n'a pas pu être reprise (%1) ; rien n'a été modifié.</source>
            <translation>The copy could not be taken back (%1); nothing was changed.</translation>
        </message>
        <message>
            <source>La copie a été reprise. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>The copy was taken back. The damaged file is kept under the name “%1”. Restart Tavolin to open your data.</translation>
        </message>
        <message>
            <source>Relancer Tavolin</source>
            <translation>Restart Tavolin</translation>
        </message>
    </context>
</TS>
