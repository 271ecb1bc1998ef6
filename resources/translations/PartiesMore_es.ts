<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cliquer pour copier</source>
            <translation>Haz clic para copiar</translation>
        </message>
        <message>
            <source>Copié</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Actions de la note</source>
            <translation>Acciones de la nota</translation>
        </message>
        <message>
            <source>Terminer la modification</source>
            <translation>Terminar la edición</translation>
        </message>
        <message>
            <source>Copier</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire… (Ctrl+Entrée pour ajouter)</source>
            <translation>Resumen: lo que se dijo, se decidió, lo que queda por hacer… (Ctrl+Intro para añadir)</translation>
        </message>
        <message>
            <source>Photos…</source>
            <translation>Fotos…</translation>
        </message>
    </context>
</TS>
