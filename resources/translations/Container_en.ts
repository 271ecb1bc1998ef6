<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le dossier des données ne peut pas être créé (%1).</source>
            <translation>The data folder cannot be created (%1).</translation>
        </message>
        <message>
            <source>Le dossier des données d'une version précédente ne peut pas être déplacé (%1).</source>
            <translation>The data folder of an earlier version cannot be moved (%1).</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas un fichier de données de Tavolin, ou il est illisible ; il n'a pas été modifié.</source>
            <translation>This file is not a Tavolin data file, or it cannot be read; it has not been changed.</translation>
        </message>
        <message>
            <source>Ce fichier ne porte aucun numéro de version de données : il n'a pas été écrit par Tavolin et n'a pas été modifié.</source>
            <translation>This file carries no data version number: it was not written by Tavolin and has not been changed.</translation>
        </message>
        <message>
            <source>Ces données sont au format %1, plus récent que celui que cette version de Tavolin sait lire ; mettez Tavolin à jour. Le fichier n'a pas été modifié.</source>
            <translation>This data is in format %1, newer than this version of Tavolin can read; please update Tavolin. The file has not been changed.</translation>
        </message>
        <message>
            <source>Les tables de ces données ne correspondent pas au format %1 qu'elles annoncent ; le fichier n'a pas été modifié.</source>
            <translation>The tables of this data do not match the format %1 they declare; the file has not been changed.</translation>
        </message>
        <message>
            <source>La copie de sécurité à faire avant la mise à jour des données a échoué (%1) ; les données n'ont pas été mises à jour et le fichier n'a pas été modifié.</source>
            <translation>The safety copy to be made before updating the data failed (%1); the data has not been updated and the file has not been changed.</translation>
        </message>
        <message>
            <source>La mise à jour des données a échoué (%1) ; elle a été annulée et le fichier est resté tel quel.</source>
            <translation>Updating the data failed (%1); the update was undone and the file is as it was.</translation>
        </message>
        <message>
            <source>le disque est plein</source>
            <translation>the disk is full</translation>
        </message>
        <message>
            <source>le fichier ne peut pas être modifié</source>
            <translation>the file cannot be changed</translation>
        </message>
        <message>
            <source>les données sont utilisées par un autre programme</source>
            <translation>the data is in use by another program</translation>
        </message>
        <message>
            <source>le fichier a changé pendant la mise à jour</source>
            <translation>the file changed during the update</translation>
        </message>
        <message>
            <source>le dossier des copies ne peut pas être créé</source>
            <translation>the copies folder cannot be created</translation>
        </message>
        <message>
            <source>les données ne peuvent pas être lues</source>
            <translation>the data cannot be read</translation>
        </message>
        <message>
            <source>la copie ne peut pas être écrite</source>
            <translation>the copy cannot be written</translation>
        </message>
        <message>
            <source>aucun service de synchronisation n'est disponible sur cet ordinateur</source>
            <translation>no sync service is available on this computer</translation>
        </message>
    </context>
</TS>
