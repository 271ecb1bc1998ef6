<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Déverrouillez Tavolin depuis la fenêtre au premier plan.</source>
            <translation>Desbloquee Tavolin desde la ventana en primer plano.</translation>
        </message>
    </context>
</TS>
