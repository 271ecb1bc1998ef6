<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde est endommagée : le fichier est tronqué ou a changé depuis qu'il a été enregistré. Elle n'a pas été lue, rien n'a changé.</source>
            <translation>Diese Sicherung ist beschädigt: Die Datei ist abgeschnitten oder hat sich seit dem Speichern verändert. Sie wurde nicht gelesen, nichts wurde geändert.</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données n'ont pas été remplacées.</source>
            <translation>Die Wiederherstellung ist fehlgeschlagen: %1. Ihre Daten wurden nicht ersetzt.</translation>
        </message>
        <message>
            <source>La valeur « %1 » de l'enregistrement %2 n° %3 ne peut pas être lue : rien n'a été écrit, pour qu'elle ne manque pas sans que vous le sachiez.</source>
            <translation>Der Wert „%1“ des Datensatzes %2 Nr. %3 kann nicht gelesen werden: Es wurde nichts geschrieben, damit er nicht fehlt, ohne dass Sie es wissen.</translation>
        </message>
        <message>
            <source>Relancez Tavolin pour ouvrir les données restaurées avant d'en restaurer d'autres.</source>
            <translation>Starten Sie Tavolin neu, um die wiederhergestellten Daten zu öffnen, bevor Sie andere wiederherstellen.</translation>
        </message>
        <message>
            <source>Les données de ce fichier prendront la place du fichier endommagé, qui sera gardé à côté sous un autre nom.</source>
            <translation>Die Daten dieser Datei treten an die Stelle der beschädigten Datei, die unter einem anderen Namen daneben aufbewahrt wird.</translation>
        </message>
        <message>
            <source>La sauvegarde a été restaurée. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Die Sicherung wurde wiederhergestellt. Die beschädigte Datei wird unter dem Namen „%1“ aufbewahrt. Starten Sie Tavolin neu, um Ihre Daten zu öffnen.</translation>
        </message>
    </context>
</TS>
