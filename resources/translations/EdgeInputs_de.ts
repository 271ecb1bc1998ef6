<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Recette du %1 (%2)</source>
            <translation>Einnahme vom %1 (%2)</translation>
        </message>
        <message>
            <source>Dépense du %1 (%2)</source>
            <translation>Ausgabe vom %1 (%2)</translation>
        </message>
        <message>
            <source>Compte %1</source>
            <translation>Konto %1</translation>
        </message>
        <message>
            <source>le nom du client</source>
            <translation>der Name des Kunden</translation>
        </message>
        <message>
            <source>le fournisseur</source>
            <translation>der Lieferant</translation>
        </message>
        <message>
            <source>l'intitulé du compte</source>
            <translation>die Bezeichnung des Kontos</translation>
        </message>
        <message>
            <source>la référence de la pièce</source>
            <translation>die Belegreferenz</translation>
        </message>
        <message>
            <source>le n° de la facture du fournisseur</source>
            <translation>die Rechnungsnummer des Lieferanten</translation>
        </message>
        <message>
            <source>la nature de la recette</source>
            <translation>die Art der Einnahme</translation>
        </message>
        <message>
            <source>Changez-le dans la fiche du client.</source>
            <translation>Ändern Sie ihn in der Kundenkarte.</translation>
        </message>
        <message>
            <source>Changez-le dans la dépense.</source>
            <translation>Ändern Sie dies in der Ausgabe.</translation>
        </message>
        <message>
            <source>Changez-le dans le plan de comptes.</source>
            <translation>Ändern Sie sie im Kontenplan.</translation>
        </message>
        <message>
            <source>Changez-la dans la recette.</source>
            <translation>Ändern Sie sie in der Einnahme.</translation>
        </message>
        <message>
            <source>%1 : %2 ne contient que des caractères que le FEC ne peut pas écrire (emoji, caractères invisibles).</source>
            <translation>%1: %2 enthält nur Zeichen, die die FEC-Datei nicht schreiben kann (Emojis, unsichtbare Zeichen).</translation>
        </message>
        <message>
            <source>La boutique a envoyé une réponse trop volumineuse, ou qui ne finissait pas : l'import est arrêté. Réessayez plus tard ; si cela recommence, vérifiez la boutique ou son hébergement.</source>
            <translation>Der Shop hat eine zu große oder nicht endende Antwort gesendet: Der Import wurde abgebrochen. Versuchen Sie es später erneut; falls es wieder vorkommt, prüfen Sie den Shop oder sein Hosting.</translation>
        </message>
    </context>
</TS>
