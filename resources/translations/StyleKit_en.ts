<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Fermer</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Qté</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Enregistré : %1</source>
            <translation>Saved: %1</translation>
        </message>
        <message>
            <source>Échec de l'enregistrement : %1</source>
            <translation>Could not save: %1</translation>
        </message>
        <message>
            <source>Le dossier à exporter n'a pas pu être lu.</source>
            <translation>The folder to export could not be read.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être écrit à cet emplacement.</source>
            <translation>The file could not be written to this location.</translation>
        </message>
        <message>
            <source>Un élément du même nom existe déjà à cet emplacement et n'a pas pu être remplacé.</source>
            <translation>An item with the same name already exists at this location and could not be replaced.</translation>
        </message>
    </context>
</TS>
