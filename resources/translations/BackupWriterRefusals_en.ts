<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La valeur « %1 » de l'enregistrement %2 n° %3 dépasse ce que Tavolin sait calculer (un montant de plus de %4 ou un taux de plus de %5) : la sauvegarde n'a pas été faite, car elle ne pourrait pas être restaurée.</source>
            <translation>The value “%1” of the %2 record no. %3 goes beyond what Tavolin can compute (an amount above %4 or a rate above %5): the backup was not made, since it could not be restored.</translation>
        </message>
        <message>
            <source>Les enregistrements %1 n° %2 et n° %3 portent le même identifiant : la sauvegarde n'a pas été faite, car elle ne pourrait pas être restaurée.</source>
            <translation>The %1 records no. %2 and no. %3 carry the same identifier: the backup was not made, since it could not be restored.</translation>
        </message>
    </context>
</TS>
