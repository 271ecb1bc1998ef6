<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La valeur « %1 » de l'enregistrement %2 n° %3 dépasse ce que Tavolin sait calculer (un montant de plus de %4 ou un taux de plus de %5) : la sauvegarde n'a pas été faite, car elle ne pourrait pas être restaurée.</source>
            <translation>El valor «%1» del registro %2 n.º %3 supera lo que Tavolin sabe calcular (un importe de más de %4 o un tipo de más de %5): no se ha hecho la copia de seguridad, porque no podría restaurarse.</translation>
        </message>
        <message>
            <source>Les enregistrements %1 n° %2 et n° %3 portent le même identifiant : la sauvegarde n'a pas été faite, car elle ne pourrait pas être restaurée.</source>
            <translation>Los registros %1 n.º %2 y n.º %3 llevan el mismo identificador: no se ha hecho la copia de seguridad, porque no podría restaurarse.</translation>
        </message>
    </context>
</TS>
