<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Lecture de « %1 »…</source>
            <translation>Leyendo «%1»…</translation>
        </message>
        <message>
            <source>Lecture…</source>
            <translation>Leyendo…</translation>
        </message>
    </context>
</TS>
