<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cliquer pour copier</source>
            <translation>Click to copy</translation>
        </message>
        <message>
            <source>Copié</source>
            <translation>Copied</translation>
        </message>
        <message>
            <source>Actions de la note</source>
            <translation>Note actions</translation>
        </message>
        <message>
            <source>Terminer la modification</source>
            <translation>Finish editing</translation>
        </message>
        <message>
            <source>Copier</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire… (Ctrl+Entrée pour ajouter)</source>
            <translation>Summary: what was said, decided, what remains to be done… (Ctrl+Enter to add)</translation>
        </message>
        <message>
            <source>Photos…</source>
            <translation>Photos…</translation>
        </message>
    </context>
</TS>
