<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Déverrouillez Tavolin depuis la fenêtre au premier plan.</source>
            <translation>Unlock Tavolin from the window in front.</translation>
        </message>
    </context>
</TS>
