<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 La modification n'a pas été appliquée.</source>
            <translation>%1 Die Änderung wurde nicht übernommen.</translation>
        </message>
        <message>
            <source>%1 n° %2</source>
            <translation>%1 Nr. %2</translation>
        </message>
        <message>
            <source>Article du catalogue</source>
            <translation>Katalogartikel</translation>
        </message>
        <message>
            <source>Aucun numéro n'a été donné : les documents déjà numérotés n'ont pas tous pu être lus, et un numéro pourrait être donné deux fois. %1</source>
            <translation>Es wurde keine Nummer vergeben: Nicht alle bereits nummerierten Dokumente konnten gelesen werden, und eine Nummer könnte doppelt vergeben werden. %1</translation>
        </message>
        <message>
            <source>Compte bancaire</source>
            <translation>Bankkonto</translation>
        </message>
        <message>
            <source>Des données n'ont pas pu être lues</source>
            <translation>Einige Daten konnten nicht gelesen werden</translation>
        </message>
        <message>
            <source>Document</source>
            <translation>Dokument</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur « %1 » de l'enregistrement %2 n° %3 n'a pas la forme attendue ; elle est conservée telle quelle.</source>
            <translation>Unlesbare Daten: Der Wert „%1“ des Datensatzes %2 Nr. %3 hat nicht die erwartete Form; er wird unverändert aufbewahrt.</translation>
        </message>
        <message>
            <source>Dépense récurrente</source>
            <translation>Wiederkehrende Ausgabe</translation>
        </message>
        <message>
            <source>Dépense</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Facture récurrente</source>
            <translation>Wiederkehrende Rechnung</translation>
        </message>
        <message>
            <source>Immobilisation</source>
            <translation>Anlagegut</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Justificatif</source>
            <translation>Beleg</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé (%1). Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.</source>
            <translation>Die Datendatei ist beschädigt (%1). Tavolin öffnet sie nicht, um nichts hineinzuschreiben; sie wurde nicht verändert.</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé : plus rien n'y est écrit. Reprenez la dernière bonne copie du dossier Sauvegardes.</source>
            <translation>Die Datendatei ist beschädigt: Es wird nichts mehr hineingeschrieben. Übernehmen Sie die letzte intakte Kopie aus dem Ordner Sauvegardes.</translation>
        </message>
        <message>
            <source>Les clôtures enregistrées de « %1 » sont illisibles : toutes les périodes restent verrouillées et aucune clôture ne peut être faite. Reprenez une copie intacte des données.</source>
            <translation>Die gespeicherten Abschlüsse von „%1“ sind unlesbar: Alle Zeiträume bleiben gesperrt, und es kann kein Abschluss vorgenommen werden. Übernehmen Sie eine intakte Kopie der Daten.</translation>
        </message>
        <message>
            <source>Lien</source>
            <translation>Link</translation>
        </message>
        <message>
            <source>Note de contact</source>
            <translation>Kontaktnotiz</translation>
        </message>
        <message>
            <source>Opération bancaire</source>
            <translation>Kontobewegung</translation>
        </message>
        <message>
            <source>Paiement</source>
            <translation>Zahlung</translation>
        </message>
        <message>
            <source>Pas de synchronisation ici : les données restent sur cet ordinateur.</source>
            <translation>Hier keine Synchronisierung: Die Daten bleiben auf diesem Computer.</translation>
        </message>
        <message>
            <source>Tâche</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Un élément a été modifié ou supprimé par un autre programme depuis sa lecture ; rien n'a été enregistré et vos modifications sont conservées.</source>
            <translation>Ein Element wurde seit dem Lesen von einem anderen Programm geändert oder gelöscht; es wurde nichts gespeichert, und Ihre Änderungen bleiben erhalten.</translation>
        </message>
        <message>
            <source>les données copiées sont endommagées</source>
            <translation>die kopierten Daten sind beschädigt</translation>
        </message>
        <message>
            <source>La copie du %1 est intacte : Tavolin peut la reprendre à la place du fichier endommagé, qui sera gardé à côté.</source>
            <translation>Die Kopie vom %1 ist intakt: Tavolin kann sie anstelle der beschädigten Datei übernehmen, die daneben aufbewahrt wird.</translation>
        </message>
        <message>
            <source>Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes.</source>
            <translation>Im Ordner Sauvegardes wurde keine intakte Kopie gefunden.</translation>
        </message>
        <message>
            <source>Reprendre la copie du %1</source>
            <translation>Kopie vom %1 übernehmen</translation>
        </message>
        <message>
            <source>La copie n'a pas pu être reprise (%1) ; rien n'a été modifié.</source>
            <translation>Die Kopie konnte nicht übernommen werden (%1); es wurde nichts verändert.</translation>
        </message>
        <message>
            <source>La copie a été reprise. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Die Kopie wurde übernommen. Die beschädigte Datei wird unter dem Namen „%1“ aufbewahrt. Starten Sie Tavolin neu, um Ihre Daten zu öffnen.</translation>
        </message>
        <message>
            <source>Relancer Tavolin</source>
            <translation>Tavolin neu starten</translation>
        </message>
    </context>
</TS>
