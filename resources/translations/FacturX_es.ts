<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Seule une facture ou un avoir émis peut être exporté en Factur-X.</source>
            <translation>Solo una factura o una factura rectificativa emitida puede exportarse en Factur-X.</translation>
        </message>
        <message>
            <source>Le PDF produit n'a pas pu être complété (structure inattendue).</source>
            <translation>No se ha podido completar el PDF generado (estructura inesperada).</translation>
        </message>
        <message>
            <source>Un code pays de la facture n'est pas un code ISO à deux lettres majuscules (FR, BE…) : le fichier Factur-X n'a pas été créé.</source>
            <translation>Un código de país de la factura no es un código ISO de dos letras mayúsculas (FR, BE…): no se ha creado el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Le code devise de la facture n'est pas un code ISO à trois lettres majuscules (EUR, USD…) : le fichier Factur-X n'a pas été créé.</source>
            <translation>El código de moneda de la factura no es un código ISO de tres letras mayúsculas (EUR, USD…): no se ha creado el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Un montant de la facture dépasse la capacité de calcul : le fichier Factur-X n'a pas été créé.</source>
            <translation>Un importe de la factura supera la capacidad de cálculo: no se ha creado el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Le profil de couleurs sRGB est introuvable : le fichier Factur-X n'a pas été créé.</source>
            <translation>No se encuentra el perfil de color sRGB: no se ha creado el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Le PDF produit n'a pas d'identifiant de fichier : le fichier Factur-X n'a pas été créé.</source>
            <translation>El PDF generado no tiene identificador de archivo: no se ha creado el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une facture électronique lisible (XML CII ou UBL, ou PDF Factur-X).</source>
            <translation>Este archivo no es una factura electrónica legible (XML CII o UBL, o PDF Factur-X).</translation>
        </message>
        <message>
            <source>La facture électronique contenue dans ce fichier dépasse 20 Mo : elle n'a pas été lue.</source>
            <translation>La factura electrónica contenida en este archivo supera los 20 MB: no se ha leído.</translation>
        </message>
        <message>
            <source>La structure XML de ce fichier est anormalement profonde ou volumineuse : il n'a pas été lu.</source>
            <translation>La estructura XML de este archivo es anormalmente profunda o voluminosa: no se ha leído.</translation>
        </message>
        <message>
            <source>Ce fichier XML contient une déclaration de type de document (DOCTYPE), refusée par sécurité : il n'a pas été lu.</source>
            <translation>Este archivo XML contiene una declaración de tipo de documento (DOCTYPE), rechazada por motivos de seguridad: no se ha leído.</translation>
        </message>
        <message>
            <source>Facture %1</source>
            <translation>Factura %1</translation>
        </message>
        <message>
            <source>Avoir %1</source>
            <translation>Factura rectificativa %1</translation>
        </message>
        <message>
            <source>Le PDF de la facture n'a pas pu être produit : le fichier Factur-X n'a pas été créé.</source>
            <translation>No se ha podido generar el PDF de la factura: no se ha creado el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Facture électronique %1</source>
            <translation>Factura electrónica %1</translation>
        </message>
        <message>
            <source>dont TVA %1</source>
            <translation>IVA incluido %1</translation>
        </message>
        <message>
            <source>montant en %1</source>
            <translation>importe en %1</translation>
        </message>
        <message>
            <source>échéance %1</source>
            <translation>vencimiento %1</translation>
        </message>
    </context>
</TS>
