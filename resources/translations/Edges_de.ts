<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Contrat de licence (EULA)</source>
            <translation>Lizenzvertrag (EULA)</translation>
        </message>
        <message>
            <source>Numéro de compte : %1</source>
            <translation>Kontonummer: %1</translation>
        </message>
    </context>
</TS>
