<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Recette du %1 (%2)</source>
            <translation>Cobro del %1 (%2)</translation>
        </message>
        <message>
            <source>Dépense du %1 (%2)</source>
            <translation>Gasto del %1 (%2)</translation>
        </message>
        <message>
            <source>Compte %1</source>
            <translation>Cuenta %1</translation>
        </message>
        <message>
            <source>le nom du client</source>
            <translation>el nombre del cliente</translation>
        </message>
        <message>
            <source>le fournisseur</source>
            <translation>el proveedor</translation>
        </message>
        <message>
            <source>l'intitulé du compte</source>
            <translation>el título de la cuenta</translation>
        </message>
        <message>
            <source>la référence de la pièce</source>
            <translation>la referencia del justificante</translation>
        </message>
        <message>
            <source>le n° de la facture du fournisseur</source>
            <translation>el n.º de factura del proveedor</translation>
        </message>
        <message>
            <source>la nature de la recette</source>
            <translation>la naturaleza del cobro</translation>
        </message>
        <message>
            <source>Changez-le dans la fiche du client.</source>
            <translation>Cámbielo en la ficha del cliente.</translation>
        </message>
        <message>
            <source>Changez-le dans la dépense.</source>
            <translation>Cámbielo en el gasto.</translation>
        </message>
        <message>
            <source>Changez-le dans le plan de comptes.</source>
            <translation>Cámbielo en el plan de cuentas.</translation>
        </message>
        <message>
            <source>Changez-la dans la recette.</source>
            <translation>Cámbiela en el cobro.</translation>
        </message>
        <message>
            <source>%1 : %2 ne contient que des caractères que le FEC ne peut pas écrire (emoji, caractères invisibles).</source>
            <translation>%1: %2 solo contiene caracteres que el FEC no puede escribir (emojis, caracteres invisibles).</translation>
        </message>
        <message>
            <source>La boutique a envoyé une réponse trop volumineuse, ou qui ne finissait pas : l'import est arrêté. Réessayez plus tard ; si cela recommence, vérifiez la boutique ou son hébergement.</source>
            <translation>La tienda envió una respuesta demasiado grande, o que no terminaba: la importación se ha detenido. Vuelva a intentarlo más tarde; si se repite, revise la tienda o su alojamiento.</translation>
        </message>
    </context>
</TS>
