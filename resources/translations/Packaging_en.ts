<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette copie de Tavolin ne vient pas d'un paquet installé : aucun gestionnaire de paquets ne la met à jour.</source>
            <translation>This copy of Tavolin does not come from an installed package: no package manager updates it.</translation>
        </message>
        <message>
            <source>Version %1 du paquet installée.</source>
            <translation>Package version %1 installed.</translation>
        </message>
        <message>
            <source>Version %1 du paquet installée le %2.</source>
            <translation>Package version %1 installed on %2.</translation>
        </message>
    </context>
</TS>
