<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Rien n'a été modifié. Vos sauvegardes sont dans le dossier %1. Détail : %2</source>
            <translation>Nothing has been changed. Your backups are in the folder %1. Details: %2</translation>
        </message>
        <message>
            <source>Cet écran s'affiche dès que vos données sont ouvertes.</source>
            <translation>This screen appears as soon as your data is open.</translation>
        </message>
    </context>
</TS>
