<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les données n'ont pas pu être enregistrées</source>
            <translation>No se han podido guardar los datos</translation>
        </message>
    </context>
</TS>
