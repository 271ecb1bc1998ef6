<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Rien n'a été modifié. Vos sauvegardes sont dans le dossier %1. Détail : %2</source>
            <translation>Es wurde nichts verändert. Ihre Sicherungen liegen im Ordner %1. Details: %2</translation>
        </message>
        <message>
            <source>Cet écran s'affiche dès que vos données sont ouvertes.</source>
            <translation>Diese Ansicht erscheint, sobald Ihre Daten geöffnet sind.</translation>
        </message>
    </context>
</TS>
