<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette sauvegarde a été faite par une version plus récente de Tavolin : mettez Tavolin à jour d'abord. Rien n'a changé.</source>
            <translation>Diese Sicherung wurde mit einer neueren Version von Tavolin erstellt: Aktualisieren Sie zuerst Tavolin. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte la clé « %3 », que cette version de Tavolin ne connaît pas et perdrait. Rien n'a changé.</source>
            <translation>Diese Sicherung kann nicht wiederhergestellt werden: In „%1“ trägt Datensatz Nr. %2 den Schlüssel „%3“, den diese Version von Tavolin nicht kennt und verlieren würde. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », les enregistrements n° %2 et n° %3 portent le même identifiant. Rien n'a changé.</source>
            <translation>Diese Sicherung kann nicht wiederhergestellt werden: In „%1“ tragen die Datensätze Nr. %2 und Nr. %3 dieselbe Kennung. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte sous la clé « %3 » un montant de plus de %4 ou un taux de plus de %5, au-delà de ce que Tavolin sait calculer. Rien n'a changé.</source>
            <translation>Diese Sicherung kann nicht wiederhergestellt werden: In „%1“ trägt Datensatz Nr. %2 unter dem Schlüssel „%3“ einen Betrag über %4 oder einen Satz über %5, mehr als Tavolin berechnen kann. Es wurde nichts geändert.</translation>
        </message>
    </context>
</TS>
