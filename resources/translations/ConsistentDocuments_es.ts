<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les montants de cette facture électronique sont démesurés ou ne s'additionnent pas (lignes, total HT, TVA, total TTC) : elle n'a pas été importée.</source>
            <translation>Los importes de esta factura electrónica son desmesurados o no cuadran (líneas, total sin IVA, IVA, total con IVA): no se ha importado.</translation>
        </message>
        <message>
            <source>Export hors UE</source>
            <translation>Exportación fuera de la UE</translation>
        </message>
        <message>
            <source>Autoliquidation (entreprise de l'UE)</source>
            <translation>Inversión del sujeto pasivo (empresa de la UE)</translation>
        </message>
        <message>
            <source>Autre exonération</source>
            <translation>Otra exención</translation>
        </message>
        <message>
            <source>La date d'émission est postérieure à aujourd'hui : un document ne peut pas être émis à une date future, sinon la numérotation resterait bloquée jusqu'à cette date. Corrigez la date.</source>
            <translation>La fecha de emisión es posterior a hoy: un documento no puede emitirse con una fecha futura, ya que la numeración quedaría bloqueada hasta esa fecha. Corrija la fecha.</translation>
        </message>
        <message>
            <source>Document sans TVA : choisissez le motif d'exonération (export hors UE, autoliquidation ou autre exonération avec son texte).</source>
            <translation>Documento sin IVA: elija el motivo de la exención (exportación fuera de la UE, inversión del sujeto pasivo u otra exención con su texto).</translation>
        </message>
        <message>
            <source>Autoliquidation : le numéro de TVA intracommunautaire du client est obligatoire. Complétez la fiche du client.</source>
            <translation>Inversión del sujeto pasivo: el número de IVA intracomunitario del cliente es obligatorio. Complete la ficha del cliente.</translation>
        </message>
        <message>
            <source>Choisir le motif…</source>
            <translation>Elegir el motivo…</translation>
        </message>
        <message>
            <source>Texte de l'exonération, ex. : Exonération de TVA, article 261 du CGI</source>
            <translation>Texto de la exención, p. ej.: Exonération de TVA, article 261 du CGI</translation>
        </message>
        <message>
            <source>Motif de l'absence de TVA (mention obligatoire)</source>
            <translation>Motivo de la ausencia de IVA (mención obligatoria)</translation>
        </message>
        <message>
            <source>Le pays du client (ou de l'entreprise) n'a pas pu être déterminé : choisissez-le dans la liste des pays de sa fiche, puis créez de nouveau le fichier Factur-X.</source>
            <translation>No se ha podido determinar el país del cliente (o de la empresa): elíjalo en la lista de países de su ficha y vuelva a crear el archivo Factur-X.</translation>
        </message>
        <message>
            <source>Pays non reconnu : choisissez-le dans la liste, il donne le code pays de la facture électronique.</source>
            <translation>País no reconocido: elíjalo en la lista, da el código de país de la factura electrónica.</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>Exonération de TVA, article 262 I du CGI</source>
            <translation>Exención de IVA, artículo 262 I del Código General de Impuestos francés (CGI)</translation>
        </message>
        <message>
            <source>Autoliquidation</source>
            <translation>Inversión del sujeto pasivo</translation>
        </message>
        <message>
            <source>dont TVA en euros</source>
            <translation>de ello, IVA en euros</translation>
        </message>
    </context>
</TS>
