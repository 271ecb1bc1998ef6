<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La sauvegarde a été annulée : aucun fichier n'a été écrit.</source>
            <translation>Se canceló la copia de seguridad: no se ha escrito ningún archivo.</translation>
        </message>
        <message>
            <source>Sauvegarde en cours</source>
            <translation>Copia de seguridad en curso</translation>
        </message>
    </context>
</TS>
