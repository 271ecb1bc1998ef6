<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde est endommagée : le fichier est tronqué ou a changé depuis qu'il a été enregistré. Elle n'a pas été lue, rien n'a changé.</source>
            <translation>This backup is damaged: the file is cut short or has changed since it was saved. It was not read; nothing has changed.</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données n'ont pas été remplacées.</source>
            <translation>The restore failed: %1. Your data have not been replaced.</translation>
        </message>
    </context>
</TS>
