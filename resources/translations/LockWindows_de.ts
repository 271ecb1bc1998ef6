<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Déverrouillez Tavolin depuis la fenêtre au premier plan.</source>
            <translation>Entsperren Sie Tavolin im Fenster im Vordergrund.</translation>
        </message>
    </context>
</TS>
