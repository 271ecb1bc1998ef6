<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La sauvegarde n'a pas pu être écrite dans le dossier temporaire (disque plein ou dossier protégé) : aucun fichier n'a été enregistré.</source>
            <translation>No se ha podido escribir la copia de seguridad en la carpeta temporal (disco lleno o carpeta protegida): no se ha guardado ningún archivo.</translation>
        </message>
    </context>
</TS>
