<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Contrat de licence (EULA)</source>
            <translation>Contrato de licencia (EULA)</translation>
        </message>
        <message>
            <source>Numéro de compte : %1</source>
            <translation>Número de cuenta: %1</translation>
        </message>
    </context>
</TS>
