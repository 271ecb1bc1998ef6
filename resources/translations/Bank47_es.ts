<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>L'import a été interrompu : aucun mouvement n'a été enregistré.</source>
            <translation>La importación se interrumpió: no se guardó ningún movimiento.</translation>
        </message>
    </context>
</TS>
