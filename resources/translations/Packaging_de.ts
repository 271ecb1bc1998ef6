<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette copie de Tavolin ne vient pas d'un paquet installé : aucun gestionnaire de paquets ne la met à jour.</source>
            <translation>Diese Kopie von Tavolin stammt nicht aus einem installierten Paket: Kein Paketmanager aktualisiert sie.</translation>
        </message>
        <message>
            <source>Version %1 du paquet installée.</source>
            <translation>Paketversion %1 installiert.</translation>
        </message>
        <message>
            <source>Version %1 du paquet installée le %2.</source>
            <translation>Paketversion %1 installiert am %2.</translation>
        </message>
    </context>
</TS>
