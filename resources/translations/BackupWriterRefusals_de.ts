<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>La valeur « %1 » de l'enregistrement %2 n° %3 dépasse ce que Tavolin sait calculer (un montant de plus de %4 ou un taux de plus de %5) : la sauvegarde n'a pas été faite, car elle ne pourrait pas être restaurée.</source>
            <translation>Der Wert „%1“ des Datensatzes %2 Nr. %3 übersteigt, was Tavolin berechnen kann (ein Betrag über %4 oder ein Satz über %5): Die Sicherung wurde nicht erstellt, da sie sich nicht wiederherstellen ließe.</translation>
        </message>
        <message>
            <source>Les enregistrements %1 n° %2 et n° %3 portent le même identifiant : la sauvegarde n'a pas été faite, car elle ne pourrait pas être restaurée.</source>
            <translation>Die Datensätze %1 Nr. %2 und Nr. %3 tragen dieselbe Kennung: Die Sicherung wurde nicht erstellt, da sie sich nicht wiederherstellen ließe.</translation>
        </message>
    </context>
</TS>
