<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les montants de cette facture électronique sont démesurés ou ne s'additionnent pas (lignes, total HT, TVA, total TTC) : elle n'a pas été importée.</source>
            <translation>Die Beträge dieser E-Rechnung sind unplausibel oder gehen nicht auf (Positionen, Nettosumme, USt., Bruttosumme): sie wurde nicht importiert.</translation>
        </message>
        <message>
            <source>Export hors UE</source>
            <translation>Ausfuhr außerhalb der EU</translation>
        </message>
        <message>
            <source>Autoliquidation (entreprise de l'UE)</source>
            <translation>Steuerschuldnerschaft des Leistungsempfängers (Unternehmen in der EU)</translation>
        </message>
        <message>
            <source>Autre exonération</source>
            <translation>Andere Steuerbefreiung</translation>
        </message>
        <message>
            <source>La date d'émission est postérieure à aujourd'hui : un document ne peut pas être émis à une date future, sinon la numérotation resterait bloquée jusqu'à cette date. Corrigez la date.</source>
            <translation>Das Ausstellungsdatum liegt nach dem heutigen Tag: Ein Dokument kann nicht mit einem künftigen Datum ausgestellt werden, sonst bliebe die Nummerierung bis zu diesem Datum blockiert. Korrigieren Sie das Datum.</translation>
        </message>
        <message>
            <source>Document sans TVA : choisissez le motif d'exonération (export hors UE, autoliquidation ou autre exonération avec son texte).</source>
            <translation>Dokument ohne USt.: Wählen Sie den Grund der Befreiung (Ausfuhr außerhalb der EU, Steuerschuldnerschaft des Leistungsempfängers oder andere Befreiung mit ihrem Text).</translation>
        </message>
        <message>
            <source>Autoliquidation : le numéro de TVA intracommunautaire du client est obligatoire. Complétez la fiche du client.</source>
            <translation>Steuerschuldnerschaft des Leistungsempfängers: Die USt-IdNr. des Kunden ist Pflicht. Ergänzen Sie die Kundendaten.</translation>
        </message>
        <message>
            <source>Choisir le motif…</source>
            <translation>Grund wählen…</translation>
        </message>
        <message>
            <source>Texte de l'exonération, ex. : Exonération de TVA, article 261 du CGI</source>
            <translation>Text der Befreiung, z. B.: Exonération de TVA, article 261 du CGI</translation>
        </message>
        <message>
            <source>Motif de l'absence de TVA (mention obligatoire)</source>
            <translation>Grund für die fehlende USt. (Pflichtangabe)</translation>
        </message>
        <message>
            <source>Le pays du client (ou de l'entreprise) n'a pas pu être déterminé : choisissez-le dans la liste des pays de sa fiche, puis créez de nouveau le fichier Factur-X.</source>
            <translation>Das Land des Kunden (oder des Unternehmens) konnte nicht ermittelt werden: Wählen Sie es in der Länderliste seiner Stammdaten und erstellen Sie die Factur-X-Datei erneut.</translation>
        </message>
        <message>
            <source>Pays non reconnu : choisissez-le dans la liste, il donne le code pays de la facture électronique.</source>
            <translation>Land nicht erkannt: Wählen Sie es aus der Liste, es liefert den Ländercode der E-Rechnung.</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>Exonération de TVA, article 262 I du CGI</source>
            <translation>Steuerbefreiung, Artikel 262 I des französischen Steuergesetzbuchs (CGI)</translation>
        </message>
        <message>
            <source>Autoliquidation</source>
            <translation>Steuerschuldnerschaft des Leistungsempfängers</translation>
        </message>
        <message>
            <source>dont TVA en euros</source>
            <translation>davon USt. in Euro</translation>
        </message>
    </context>
</TS>
