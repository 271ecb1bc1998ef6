<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Contrat de licence (EULA)</source>
            <translation>Licence agreement (EULA)</translation>
        </message>
        <message>
            <source>Numéro de compte : %1</source>
            <translation>Account number: %1</translation>
        </message>
    </context>
</TS>
