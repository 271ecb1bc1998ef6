<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le dossier des données ne peut pas être créé (%1).</source>
            <translation>Der Datenordner kann nicht angelegt werden (%1).</translation>
        </message>
        <message>
            <source>Le dossier des données d'une version précédente ne peut pas être déplacé (%1).</source>
            <translation>Der Datenordner einer früheren Version kann nicht verschoben werden (%1).</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas un fichier de données de Tavolin, ou il est illisible ; il n'a pas été modifié.</source>
            <translation>Diese Datei ist keine Tavolin-Datendatei oder nicht lesbar; sie wurde nicht verändert.</translation>
        </message>
        <message>
            <source>Ce fichier ne porte aucun numéro de version de données : il n'a pas été écrit par Tavolin et n'a pas été modifié.</source>
            <translation>Diese Datei trägt keine Datenversionsnummer: Sie wurde nicht von Tavolin geschrieben und nicht verändert.</translation>
        </message>
        <message>
            <source>Ces données sont au format %1, plus récent que celui que cette version de Tavolin sait lire ; mettez Tavolin à jour. Le fichier n'a pas été modifié.</source>
            <translation>Diese Daten liegen im Format %1 vor, das neuer ist, als diese Tavolin-Version lesen kann; bitte aktualisieren Sie Tavolin. Die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>Les tables de ces données ne correspondent pas au format %1 qu'elles annoncent ; le fichier n'a pas été modifié.</source>
            <translation>Die Tabellen dieser Daten entsprechen nicht dem angegebenen Format %1; die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>La copie de sécurité à faire avant la mise à jour des données a échoué (%1) ; les données n'ont pas été mises à jour et le fichier n'a pas été modifié.</source>
            <translation>Die Sicherheitskopie vor der Aktualisierung der Daten ist fehlgeschlagen (%1); die Daten wurden nicht aktualisiert und die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>La mise à jour des données a échoué (%1) ; elle a été annulée et le fichier est resté tel quel.</source>
            <translation>Die Aktualisierung der Daten ist fehlgeschlagen (%1); sie wurde rückgängig gemacht, die Datei ist unverändert.</translation>
        </message>
        <message>
            <source>le disque est plein</source>
            <translation>die Festplatte ist voll</translation>
        </message>
        <message>
            <source>le fichier ne peut pas être modifié</source>
            <translation>die Datei kann nicht verändert werden</translation>
        </message>
        <message>
            <source>les données sont utilisées par un autre programme</source>
            <translation>die Daten werden von einem anderen Programm verwendet</translation>
        </message>
        <message>
            <source>le fichier a changé pendant la mise à jour</source>
            <translation>die Datei hat sich während der Aktualisierung geändert</translation>
        </message>
        <message>
            <source>le dossier des copies ne peut pas être créé</source>
            <translation>der Ordner für Kopien kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>les données ne peuvent pas être lues</source>
            <translation>die Daten können nicht gelesen werden</translation>
        </message>
        <message>
            <source>la copie ne peut pas être écrite</source>
            <translation>die Kopie kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>aucun service de synchronisation n'est disponible sur cet ordinateur</source>
            <translation>auf diesem Computer ist kein Synchronisierungsdienst verfügbar</translation>
        </message>
    </context>
</TS>
