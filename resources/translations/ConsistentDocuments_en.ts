<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les montants de cette facture électronique sont démesurés ou ne s'additionnent pas (lignes, total HT, TVA, total TTC) : elle n'a pas été importée.</source>
            <translation>The amounts of this e-invoice are implausible or do not add up (lines, total excl. VAT, VAT, total incl. VAT): it was not imported.</translation>
        </message>
        <message>
            <source>Export hors UE</source>
            <translation>Export outside the EU</translation>
        </message>
        <message>
            <source>Autoliquidation (entreprise de l'UE)</source>
            <translation>Reverse charge (EU business)</translation>
        </message>
        <message>
            <source>Autre exonération</source>
            <translation>Other exemption</translation>
        </message>
        <message>
            <source>La date d'émission est postérieure à aujourd'hui : un document ne peut pas être émis à une date future, sinon la numérotation resterait bloquée jusqu'à cette date. Corrigez la date.</source>
            <translation>The issue date is later than today: a document cannot be issued at a future date, or numbering would stay blocked until that date. Correct the date.</translation>
        </message>
        <message>
            <source>Document sans TVA : choisissez le motif d'exonération (export hors UE, autoliquidation ou autre exonération avec son texte).</source>
            <translation>Document without VAT: choose the reason for the exemption (export outside the EU, reverse charge, or another exemption with its text).</translation>
        </message>
        <message>
            <source>Autoliquidation : le numéro de TVA intracommunautaire du client est obligatoire. Complétez la fiche du client.</source>
            <translation>Reverse charge: the client's EU VAT number is required. Complete the client's record.</translation>
        </message>
        <message>
            <source>Choisir le motif…</source>
            <translation>Choose the reason…</translation>
        </message>
        <message>
            <source>Texte de l'exonération, ex. : Exonération de TVA, article 261 du CGI</source>
            <translation>Text of the exemption, e.g.: Exonération de TVA, article 261 du CGI</translation>
        </message>
        <message>
            <source>Motif de l'absence de TVA (mention obligatoire)</source>
            <translation>Reason for charging no VAT (required mention)</translation>
        </message>
        <message>
            <source>Le pays du client (ou de l'entreprise) n'a pas pu être déterminé : choisissez-le dans la liste des pays de sa fiche, puis créez de nouveau le fichier Factur-X.</source>
            <translation>The country of the client (or of the company) could not be determined: choose it from the list of countries on its record, then create the Factur-X file again.</translation>
        </message>
        <message>
            <source>Pays non reconnu : choisissez-le dans la liste, il donne le code pays de la facture électronique.</source>
            <translation>Country not recognised: choose it from the list, it gives the country code of the e-invoice.</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>Exonération de TVA, article 262 I du CGI</source>
            <translation>VAT exemption, article 262 I of the French General Tax Code (CGI)</translation>
        </message>
        <message>
            <source>Autoliquidation</source>
            <translation>Reverse charge</translation>
        </message>
        <message>
            <source>dont TVA en euros</source>
            <translation>of which VAT in euros</translation>
        </message>
    </context>
</TS>
