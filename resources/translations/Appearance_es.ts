<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Rien n'a été modifié. Vos sauvegardes sont dans le dossier %1. Détail : %2</source>
            <translation>No se ha modificado nada. Sus copias de seguridad están en la carpeta %1. Detalle: %2</translation>
        </message>
        <message>
            <source>Cet écran s'affiche dès que vos données sont ouvertes.</source>
            <translation>Esta pantalla aparece en cuanto sus datos están abiertos.</translation>
        </message>
    </context>
</TS>
