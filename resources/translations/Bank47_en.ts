<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>L'import a été interrompu : aucun mouvement n'a été enregistré.</source>
            <translation>The import was interrupted: no transaction was saved.</translation>
        </message>
    </context>
</TS>
