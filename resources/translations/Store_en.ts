<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Impossible d'ouvrir les données : le fichier est inaccessible ou endommagé.</source>
            <translation>The data cannot be opened: the file is inaccessible or damaged.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas un fichier de données de Tavolin.</source>
            <translation>This file is not a Tavolin data file.</translation>
        </message>
        <message>
            <source>Ces données ont été enregistrées par une version de Tavolin que celle-ci ne sait pas ouvrir.</source>
            <translation>This data was saved by a version of Tavolin that this one cannot open.</translation>
        </message>
        <message>
            <source>La lecture des données a échoué.</source>
            <translation>Reading the data failed.</translation>
        </message>
        <message>
            <source>L'enregistrement a échoué ; aucune modification n'a été écrite.</source>
            <translation>Saving failed; no changes were written.</translation>
        </message>
        <message>
            <source>Le disque est plein ; aucune modification n'a été écrite.</source>
            <translation>The disk is full; no changes were written.</translation>
        </message>
        <message>
            <source>Les données ne peuvent pas être modifiées : le fichier est en lecture seule.</source>
            <translation>The data cannot be changed: the file is read-only.</translation>
        </message>
        <message>
            <source>Les données sont utilisées par un autre programme ; réessayez dans un instant.</source>
            <translation>The data is in use by another program; try again in a moment.</translation>
        </message>
        <message>
            <source>Un élément renvoie à un autre qui n'a pas été ajouté aux données ; rien n'a été enregistré.</source>
            <translation>An item refers to another that was never added to the data; nothing was saved.</translation>
        </message>
    </context>
</TS>
