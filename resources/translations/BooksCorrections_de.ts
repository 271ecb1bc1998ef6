<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Avoirs déduits</source>
            <translation>Abgezogene Gutschriften</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Payé %1 · avoirs %2 · reste %3</source>
            <translation>Bezahlt %1 · Gutschriften %2 · offen %3</translation>
        </message>
    </context>
</TS>
