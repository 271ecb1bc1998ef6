<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Quitter Tavolin ?</source>
            <translation>Quit Tavolin?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans une fenêtre ouverte sera perdu.</source>
            <translation>What you typed in an open window will be lost.</translation>
        </message>
    </context>
</TS>
