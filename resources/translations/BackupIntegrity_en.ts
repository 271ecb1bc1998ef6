<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde est endommagée : le fichier est tronqué ou a changé depuis qu'il a été enregistré. Elle n'a pas été lue, rien n'a changé.</source>
            <translation>This backup is damaged: the file is cut short or has changed since it was saved. It was not read; nothing has changed.</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données n'ont pas été remplacées.</source>
            <translation>The restore failed: %1. Your data have not been replaced.</translation>
        </message>
        <message>
            <source>La valeur « %1 » de l'enregistrement %2 n° %3 ne peut pas être lue : rien n'a été écrit, pour qu'elle ne manque pas sans que vous le sachiez.</source>
            <translation>The value “%1” of the %2 record no. %3 cannot be read: nothing was written, so that it does not go missing without your knowing.</translation>
        </message>
        <message>
            <source>Relancez Tavolin pour ouvrir les données restaurées avant d'en restaurer d'autres.</source>
            <translation>Restart Tavolin to open the restored data before restoring any other.</translation>
        </message>
        <message>
            <source>Les données de ce fichier prendront la place du fichier endommagé, qui sera gardé à côté sous un autre nom.</source>
            <translation>The data in this file will take the place of the damaged file, which will be kept beside it under another name.</translation>
        </message>
        <message>
            <source>La sauvegarde a été restaurée. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>The backup has been restored. The damaged file is kept under the name “%1”. Restart Tavolin to open your data.</translation>
        </message>
    </context>
</TS>
