<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde a été faite par une version plus récente de Tavolin : mettez Tavolin à jour d'abord. Rien n'a changé.</source>
            <translation>Esta copia de seguridad se hizo con una versión más reciente de Tavolin: actualice Tavolin primero. No ha cambiado nada.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte la clé « %3 », que cette version de Tavolin ne connaît pas et perdrait. Rien n'a changé.</source>
            <translation>Esta copia de seguridad no se puede restaurar: en «%1», el registro n.º %2 lleva la clave «%3», que esta versión de Tavolin no conoce y perdería. No ha cambiado nada.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », les enregistrements n° %2 et n° %3 portent le même identifiant. Rien n'a changé.</source>
            <translation>Esta copia de seguridad no se puede restaurar: en «%1», los registros n.º %2 y n.º %3 llevan el mismo identificador. No ha cambiado nada.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte sous la clé « %3 » un montant de plus de %4 ou un taux de plus de %5, au-delà de ce que Tavolin sait calculer. Rien n'a changé.</source>
            <translation>Esta copia de seguridad no se puede restaurar: en «%1», el registro n.º %2 lleva en la clave «%3» un importe de más de %4 o un tipo de más de %5, más allá de lo que Tavolin puede calcular. No ha cambiado nada.</translation>
        </message>
    </context>
</TS>
