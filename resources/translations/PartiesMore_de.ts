<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cliquer pour copier</source>
            <translation>Zum Kopieren klicken</translation>
        </message>
        <message>
            <source>Copié</source>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Actions de la note</source>
            <translation>Aktionen der Notiz</translation>
        </message>
        <message>
            <source>Terminer la modification</source>
            <translation>Bearbeitung beenden</translation>
        </message>
        <message>
            <source>Copier</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire… (Ctrl+Entrée pour ajouter)</source>
            <translation>Protokoll: was gesagt, beschlossen wurde, was noch zu tun ist … (Strg+Eingabe zum Hinzufügen)</translation>
        </message>
        <message>
            <source>Photos…</source>
            <translation>Fotos …</translation>
        </message>
    </context>
</TS>
