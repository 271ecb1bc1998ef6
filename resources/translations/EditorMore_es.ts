<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>L'objet n'a pas pu être enregistré</source>
            <translation>No se ha podido guardar el asunto</translation>
        </message>
    </context>
</TS>
