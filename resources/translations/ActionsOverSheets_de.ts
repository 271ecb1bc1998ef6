<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>ce n'est pas un fichier ordinaire</source>
            <translation>es ist keine normale Datei</translation>
        </message>
        <message>
            <source>Ce n'est pas un fichier ordinaire : choisissez une image enregistrée sur le disque.</source>
            <translation>Das ist keine normale Datei: Wählen Sie ein auf dem Datenträger gespeichertes Bild.</translation>
        </message>
        <message>
            <source>Ce n'est pas un fichier ordinaire : choisissez un fichier CSV enregistré sur le disque.</source>
            <translation>Das ist keine normale Datei: Wählen Sie eine auf dem Datenträger gespeicherte CSV-Datei.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un fichier ordinaire : choisissez un export enregistré sur le disque.</source>
            <translation>„%1“ ist keine normale Datei: Wählen Sie einen auf dem Datenträger gespeicherten Export.</translation>
        </message>
        <message>
            <source>« %1 » dépasse 2 Go : ce n'est pas un export chiffré de Tavolin.</source>
            <translation>„%1“ ist größer als 2 GB: Das ist kein verschlüsselter Export von Tavolin.</translation>
        </message>
        <message>
            <source>« %1 » n'a pas pu être lu : %2</source>
            <translation>„%1“ konnte nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>Impossible d'ouvrir l'export chiffré</source>
            <translation>Der verschlüsselte Export kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un fichier ordinaire : choisissez une sauvegarde enregistrée sur le disque.</source>
            <translation>„%1“ ist keine normale Datei: Wählen Sie eine auf dem Datenträger gespeicherte Sicherung.</translation>
        </message>
        <message>
            <source>« %1 » n'existe pas : les horloges sautent cette heure-là au passage à l'heure d'été. La date reste le %2.</source>
            <translation>„%1“ gibt es nicht: Die Uhren überspringen diese Stunde bei der Umstellung auf Sommerzeit. Das Datum bleibt %2.</translation>
        </message>
    </context>
</TS>
