<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 libellé(s) de plus de %2 caractères coupé(s).</source>
            <translation>%1 label(s) longer than %2 characters cut.</translation>
        </message>
    </context>
</TS>
