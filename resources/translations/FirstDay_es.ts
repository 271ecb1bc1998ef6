<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Remplacer « %1 » ?</source>
            <translation>¿Reemplazar «%1»?</translation>
        </message>
        <message>
            <source>Un fichier de ce nom existe déjà dans ce dossier. Le remplacer par celui-ci ?</source>
            <translation>Ya existe un archivo con este nombre en esta carpeta. ¿Reemplazarlo por este?</translation>
        </message>
        <message>
            <source>Export terminé</source>
            <translation>Exportación terminada</translation>
        </message>
        <message>
            <source>« %1 » est enregistré dans le dossier %2.</source>
            <translation>«%1» se ha guardado en la carpeta %2.</translation>
        </message>
    </context>
</TS>
