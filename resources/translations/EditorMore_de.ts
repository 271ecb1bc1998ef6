<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>L'objet n'a pas pu être enregistré</source>
            <translation>Der Betreff konnte nicht gespeichert werden</translation>
        </message>
    </context>
</TS>
