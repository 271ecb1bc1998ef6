<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Abandonner la saisie ?</source>
            <translation>¿Descartar lo introducido?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans cette fenêtre sera perdu.</source>
            <translation>Lo que ha introducido en esta ventana se perderá.</translation>
        </message>
        <message>
            <source>Abandonner</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Continuer la saisie</source>
            <translation>Seguir editando</translation>
        </message>
    </context>
</TS>
