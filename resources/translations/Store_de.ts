<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Impossible d'ouvrir les données : le fichier est inaccessible ou endommagé.</source>
            <translation>Die Daten können nicht geöffnet werden: Die Datei ist nicht zugänglich oder beschädigt.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas un fichier de données de Tavolin.</source>
            <translation>Diese Datei ist keine Tavolin-Datendatei.</translation>
        </message>
        <message>
            <source>Ces données ont été enregistrées par une version de Tavolin que celle-ci ne sait pas ouvrir.</source>
            <translation>Diese Daten wurden mit einer Tavolin-Version gespeichert, die diese Version nicht öffnen kann.</translation>
        </message>
        <message>
            <source>La lecture des données a échoué.</source>
            <translation>Das Lesen der Daten ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>L'enregistrement a échoué ; aucune modification n'a été écrite.</source>
            <translation>Das Speichern ist fehlgeschlagen; es wurden keine Änderungen geschrieben.</translation>
        </message>
        <message>
            <source>Le disque est plein ; aucune modification n'a été écrite.</source>
            <translation>Der Datenträger ist voll; es wurden keine Änderungen geschrieben.</translation>
        </message>
        <message>
            <source>Les données ne peuvent pas être modifiées : le fichier est en lecture seule.</source>
            <translation>Die Daten können nicht geändert werden: Die Datei ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>Les données sont utilisées par un autre programme ; réessayez dans un instant.</source>
            <translation>Die Daten werden von einem anderen Programm verwendet; versuchen Sie es gleich noch einmal.</translation>
        </message>
        <message>
            <source>Un élément renvoie à un autre qui n'a pas été ajouté aux données ; rien n'a été enregistré.</source>
            <translation>Ein Eintrag verweist auf einen anderen, der den Daten nie hinzugefügt wurde; es wurde nichts gespeichert.</translation>
        </message>
    </context>
</TS>
