<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Lecture de « %1 »…</source>
            <translation>„%1“ wird gelesen…</translation>
        </message>
        <message>
            <source>Lecture…</source>
            <translation>Wird gelesen…</translation>
        </message>
    </context>
</TS>
