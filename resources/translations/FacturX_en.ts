<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Seule une facture ou un avoir émis peut être exporté en Factur-X.</source>
            <translation>Only an issued invoice or credit note can be exported as Factur-X.</translation>
        </message>
        <message>
            <source>Le PDF produit n'a pas pu être complété (structure inattendue).</source>
            <translation>The generated PDF could not be completed (unexpected structure).</translation>
        </message>
        <message>
            <source>Un code pays de la facture n'est pas un code ISO à deux lettres majuscules (FR, BE…) : le fichier Factur-X n'a pas été créé.</source>
            <translation>A country code on the invoice is not a two-letter upper-case ISO code (FR, BE…): the Factur-X file was not created.</translation>
        </message>
        <message>
            <source>Le code devise de la facture n'est pas un code ISO à trois lettres majuscules (EUR, USD…) : le fichier Factur-X n'a pas été créé.</source>
            <translation>The invoice's currency code is not a three-letter upper-case ISO code (EUR, USD…): the Factur-X file was not created.</translation>
        </message>
        <message>
            <source>Un montant de la facture dépasse la capacité de calcul : le fichier Factur-X n'a pas été créé.</source>
            <translation>An amount on the invoice is too large to calculate: the Factur-X file was not created.</translation>
        </message>
        <message>
            <source>Le profil de couleurs sRGB est introuvable : le fichier Factur-X n'a pas été créé.</source>
            <translation>The sRGB colour profile cannot be found: the Factur-X file was not created.</translation>
        </message>
        <message>
            <source>Le PDF produit n'a pas d'identifiant de fichier : le fichier Factur-X n'a pas été créé.</source>
            <translation>The generated PDF has no file identifier: the Factur-X file was not created.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une facture électronique lisible (XML CII ou UBL, ou PDF Factur-X).</source>
            <translation>This file is not a readable e-invoice (CII or UBL XML, or Factur-X PDF).</translation>
        </message>
        <message>
            <source>La facture électronique contenue dans ce fichier dépasse 20 Mo : elle n'a pas été lue.</source>
            <translation>The e-invoice in this file is larger than 20 MB: it was not read.</translation>
        </message>
        <message>
            <source>La structure XML de ce fichier est anormalement profonde ou volumineuse : il n'a pas été lu.</source>
            <translation>The XML structure of this file is abnormally deep or large: it was not read.</translation>
        </message>
        <message>
            <source>Ce fichier XML contient une déclaration de type de document (DOCTYPE), refusée par sécurité : il n'a pas été lu.</source>
            <translation>This XML file contains a document type declaration (DOCTYPE), which is refused for security reasons: it was not read.</translation>
        </message>
        <message>
            <source>Facture %1</source>
            <translation>Invoice %1</translation>
        </message>
        <message>
            <source>Avoir %1</source>
            <translation>Credit note %1</translation>
        </message>
        <message>
            <source>Le PDF de la facture n'a pas pu être produit : le fichier Factur-X n'a pas été créé.</source>
            <translation>The invoice PDF could not be produced: the Factur-X file was not created.</translation>
        </message>
        <message>
            <source>Facture électronique %1</source>
            <translation>E-invoice %1</translation>
        </message>
        <message>
            <source>dont TVA %1</source>
            <translation>including VAT %1</translation>
        </message>
        <message>
            <source>montant en %1</source>
            <translation>amount in %1</translation>
        </message>
        <message>
            <source>échéance %1</source>
            <translation>due %1</translation>
        </message>
    </context>
</TS>
