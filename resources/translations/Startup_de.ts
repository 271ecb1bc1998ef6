<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les données n'ont pas pu être enregistrées</source>
            <translation>Die Daten konnten nicht gespeichert werden</translation>
        </message>
    </context>
</TS>
