<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Quitter Tavolin ?</source>
            <translation>Tavolin beenden?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans une fenêtre ouverte sera perdu.</source>
            <translation>Was Sie in einem offenen Fenster eingegeben haben, geht verloren.</translation>
        </message>
    </context>
</TS>
