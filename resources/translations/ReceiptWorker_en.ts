<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Lecture de « %1 »…</source>
            <translation>Reading “%1”…</translation>
        </message>
        <message>
            <source>Lecture…</source>
            <translation>Reading…</translation>
        </message>
    </context>
</TS>
