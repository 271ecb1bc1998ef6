<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Recette du %1 (%2)</source>
            <translation>Receipt of %1 (%2)</translation>
        </message>
        <message>
            <source>Dépense du %1 (%2)</source>
            <translation>Expense of %1 (%2)</translation>
        </message>
        <message>
            <source>Compte %1</source>
            <translation>Account %1</translation>
        </message>
        <message>
            <source>le nom du client</source>
            <translation>the client's name</translation>
        </message>
        <message>
            <source>le fournisseur</source>
            <translation>the supplier</translation>
        </message>
        <message>
            <source>l'intitulé du compte</source>
            <translation>the account's title</translation>
        </message>
        <message>
            <source>la référence de la pièce</source>
            <translation>the document reference</translation>
        </message>
        <message>
            <source>le n° de la facture du fournisseur</source>
            <translation>the supplier's invoice number</translation>
        </message>
        <message>
            <source>la nature de la recette</source>
            <translation>the nature of the receipt</translation>
        </message>
        <message>
            <source>Changez-le dans la fiche du client.</source>
            <translation>Change it on the client's card.</translation>
        </message>
        <message>
            <source>Changez-le dans la dépense.</source>
            <translation>Change it in the expense.</translation>
        </message>
        <message>
            <source>Changez-le dans le plan de comptes.</source>
            <translation>Change it in the chart of accounts.</translation>
        </message>
        <message>
            <source>Changez-la dans la recette.</source>
            <translation>Change it in the receipt.</translation>
        </message>
        <message>
            <source>%1 : %2 ne contient que des caractères que le FEC ne peut pas écrire (emoji, caractères invisibles).</source>
            <translation>%1: %2 holds only characters the FEC cannot write (emoji, invisible characters).</translation>
        </message>
        <message>
            <source>La boutique a envoyé une réponse trop volumineuse, ou qui ne finissait pas : l'import est arrêté. Réessayez plus tard ; si cela recommence, vérifiez la boutique ou son hébergement.</source>
            <translation>The shop sent an answer that was too large, or that did not end: the import has stopped. Try again later; if it happens again, check the shop or its hosting.</translation>
        </message>
    </context>
</TS>
