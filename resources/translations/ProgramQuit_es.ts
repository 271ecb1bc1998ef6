<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Quitter Tavolin ?</source>
            <translation>¿Salir de Tavolin?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans une fenêtre ouverte sera perdu.</source>
            <translation>Lo que ha escrito en una ventana abierta se perderá.</translation>
        </message>
    </context>
</TS>
