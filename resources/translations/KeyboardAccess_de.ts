<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Abandonner la saisie ?</source>
            <translation>Eingaben verwerfen?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans cette fenêtre sera perdu.</source>
            <translation>Ihre Eingaben in diesem Fenster gehen verloren.</translation>
        </message>
        <message>
            <source>Abandonner</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Continuer la saisie</source>
            <translation>Weiter bearbeiten</translation>
        </message>
    </context>
</TS>
