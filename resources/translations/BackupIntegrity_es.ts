<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde est endommagée : le fichier est tronqué ou a changé depuis qu'il a été enregistré. Elle n'a pas été lue, rien n'a changé.</source>
            <translation>Esta copia de seguridad está dañada: el archivo está truncado o ha cambiado desde que se guardó. No se ha leído; nada ha cambiado.</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données n'ont pas été remplacées.</source>
            <translation>La restauración ha fallado: %1. Sus datos no se han sustituido.</translation>
        </message>
        <message>
            <source>La valeur « %1 » de l'enregistrement %2 n° %3 ne peut pas être lue : rien n'a été écrit, pour qu'elle ne manque pas sans que vous le sachiez.</source>
            <translation>El valor «%1» del registro %2 n.º %3 no se puede leer: no se ha escrito nada, para que no falte sin que usted lo sepa.</translation>
        </message>
        <message>
            <source>Relancez Tavolin pour ouvrir les données restaurées avant d'en restaurer d'autres.</source>
            <translation>Reinicie Tavolin para abrir los datos restaurados antes de restaurar otros.</translation>
        </message>
        <message>
            <source>Les données de ce fichier prendront la place du fichier endommagé, qui sera gardé à côté sous un autre nom.</source>
            <translation>Los datos de este archivo ocuparán el lugar del archivo dañado, que se conservará a su lado con otro nombre.</translation>
        </message>
        <message>
            <source>La sauvegarde a été restaurée. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>La copia de seguridad se ha restaurado. El archivo dañado se conserva con el nombre «%1». Reinicie Tavolin para abrir sus datos.</translation>
        </message>
    </context>
</TS>
