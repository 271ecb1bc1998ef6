<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde a été faite par une version plus récente de Tavolin : mettez Tavolin à jour d'abord. Rien n'a changé.</source>
            <translation>This backup was made by a newer version of Tavolin: update Tavolin first. Nothing has changed.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte la clé « %3 », que cette version de Tavolin ne connaît pas et perdrait. Rien n'a changé.</source>
            <translation>This backup cannot be restored: in “%1”, record no. %2 holds the key “%3”, which this version of Tavolin does not know and would lose. Nothing has changed.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », les enregistrements n° %2 et n° %3 portent le même identifiant. Rien n'a changé.</source>
            <translation>This backup cannot be restored: in “%1”, records no. %2 and no. %3 carry the same identifier. Nothing has changed.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte sous la clé « %3 » un montant de plus de %4 ou un taux de plus de %5, au-delà de ce que Tavolin sait calculer. Rien n'a changé.</source>
            <translation>This backup cannot be restored: in “%1”, record no. %2 holds under the key “%3” an amount above %4 or a rate above %5, beyond what Tavolin can compute. Nothing has changed.</translation>
        </message>
    </context>
</TS>
