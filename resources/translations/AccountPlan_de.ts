<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Clients et fournisseurs</source>
            <translation>Kunden und Lieferanten</translation>
        </message>
        <message>
            <source>Banque et caisse</source>
            <translation>Bank und Kasse</translation>
        </message>
        <message>
            <source>Exploitant et change</source>
            <translation>Inhaber und Wechselkurs</translation>
        </message>
        <message>
            <source>Charges : %1</source>
            <translation>Aufwand: %1</translation>
        </message>
        <message>
            <source>Autres charges</source>
            <translation>Sonstiger Aufwand</translation>
        </message>
        <message>
            <source>Proposé : %1 · %2</source>
            <translation>Vorgeschlagen: %1 · %2</translation>
        </message>
        <message>
            <source>Revenir au compte proposé</source>
            <translation>Zurück zum vorgeschlagenen Konto</translation>
        </message>
        <message>
            <source>Libellé : %1</source>
            <translation>Bezeichnung: %1</translation>
        </message>
        <message>
            <source>Revenir à tous les comptes proposés</source>
            <translation>Zurück zu allen vorgeschlagenen Konten</translation>
        </message>
        <message>
            <source>Revenir aux comptes proposés ?</source>
            <translation>Zu den vorgeschlagenen Konten zurückkehren?</translation>
        </message>
        <message>
            <source>Revenir aux comptes proposés</source>
            <translation>Zurück zu den vorgeschlagenen Konten</translation>
        </message>
        <message>
            <source>Les %1 compte(s) remplacé(s) reprennent le numéro du plan comptable général proposé par Tavolin.</source>
            <translation>Die %1 ersetzten Konten erhalten wieder die von Tavolin vorgeschlagene Nummer des allgemeinen Kontenrahmens.</translation>
        </message>
        <message>
            <source>Plan de comptes</source>
            <translation>Kontenplan</translation>
        </message>
        <message>
            <source>Comptes de l'export pour l'expert-comptable</source>
            <translation>Konten des Exports für den Steuerberater</translation>
        </message>
        <message>
            <source>Ces comptes servent à l'export pour l'expert-comptable (FEC) : Tavolin propose ceux du plan comptable général pour chaque usage. Remplacez un numéro par celui de votre cabinet si besoin ; laissez le champ vide pour garder le compte proposé. Numéros proposés à vérifier avec votre expert-comptable.</source>
            <translation>Diese Konten dienen dem Export für den Steuerberater (FEC): Tavolin schlägt für jede Verwendung die des allgemeinen französischen Kontenrahmens vor. Ersetzen Sie bei Bedarf eine Nummer durch die Ihrer Kanzlei; lassen Sie das Feld leer, um das vorgeschlagene Konto zu behalten. Vorgeschlagene Nummern mit Ihrem Steuerberater prüfen.</translation>
        </message>
        <message>
            <source>Rechercher</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Usage, numéro ou libellé</source>
            <translation>Verwendung, Nummer oder Bezeichnung</translation>
        </message>
        <message>
            <source>Numéro refusé : trois chiffres du plan comptable (classes 1 à 7) au début, puis chiffres ou lettres, sans espace ni ponctuation, 20 caractères au plus.</source>
            <translation>Nummer abgelehnt: zuerst drei Ziffern des Kontenrahmens (Klassen 1 bis 7), dann Ziffern oder Buchstaben, ohne Leerzeichen oder Satzzeichen, höchstens 20 Zeichen.</translation>
        </message>
        <message>
            <source>Le plan de comptes n'a pas pu être enregistré</source>
            <translation>Der Kontenplan konnte nicht gespeichert werden</translation>
        </message>
    </context>
</TS>
