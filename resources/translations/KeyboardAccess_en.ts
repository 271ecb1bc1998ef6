<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Abandonner la saisie ?</source>
            <translation>Discard what you typed?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans cette fenêtre sera perdu.</source>
            <translation>What you typed in this window will be lost.</translation>
        </message>
        <message>
            <source>Abandonner</source>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Continuer la saisie</source>
            <translation>Keep editing</translation>
        </message>
    </context>
</TS>
