<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette copie de Tavolin ne vient pas d'un paquet installé : aucun gestionnaire de paquets ne la met à jour.</source>
            <translation>Esta copia de Tavolin no procede de un paquete instalado: ningún gestor de paquetes la actualiza.</translation>
        </message>
        <message>
            <source>Version %1 du paquet installée.</source>
            <translation>Versión %1 del paquete instalada.</translation>
        </message>
        <message>
            <source>Version %1 du paquet installée le %2.</source>
            <translation>Versión %1 del paquete instalada el %2.</translation>
        </message>
    </context>
</TS>
