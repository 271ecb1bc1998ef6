<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>L'import a été interrompu : aucun mouvement n'a été enregistré.</source>
            <translation>Der Import wurde unterbrochen: Es wurde kein Umsatz gespeichert.</translation>
        </message>
    </context>
</TS>
