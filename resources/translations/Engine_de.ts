<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Assurance professionnelle</source>
            <translation>Berufshaftpflichtversicherung</translation>
        </message>
        <message>
            <source>Brouillon</source>
            <translation>Entwurf</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Livraison de biens et prestations de services</source>
            <translation>Art des Umsatzes: Lieferung von Waren und Dienstleistungen</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Livraison de biens</source>
            <translation>Art des Umsatzes: Lieferung von Waren</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Prestations de services</source>
            <translation>Art des Umsatzes: Dienstleistungen</translation>
        </message>
        <message>
            <source>Escompte pour paiement anticipé : néant</source>
            <translation>Kein Skonto bei vorzeitiger Zahlung</translation>
        </message>
        <message>
            <source>Facture d'acompte</source>
            <translation>Anzahlungsrechnung</translation>
        </message>
        <message>
            <source>Facture de solde</source>
            <translation>Schlussrechnung</translation>
        </message>
        <message>
            <source>Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. 217-3 et suivants du code de la consommation).</source>
            <translation>Gesetzliche Gewährleistung der Vertragsmäßigkeit: zwei Jahre ab Lieferung der Ware (Artikel L. 217-3 ff. des französischen Verbrauchergesetzbuchs).</translation>
        </message>
        <message>
            <source>Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €.</source>
            <translation>Pauschale Entschädigung für Beitreibungskosten bei Zahlungsverzug: 40 €.</translation>
        </message>
        <message>
            <source>Option pour le paiement de la taxe d'après les débits</source>
            <translation>Option zur Versteuerung nach vereinbarten Entgelten</translation>
        </message>
        <message>
            <source>Projet de facture</source>
            <translation>Rechnungsentwurf</translation>
        </message>
        <message>
            <source>Projet – ne vaut pas facture</source>
            <translation>Entwurf – keine gültige Rechnung</translation>
        </message>
        <message>
            <source>Projet</source>
            <translation>Entwurf</translation>
        </message>
        <message>
            <source>Pénalités de retard : trois fois le taux d'intérêt légal.</source>
            <translation>Verzugszinsen: das Dreifache des gesetzlichen Zinssatzes.</translation>
        </message>
        <message>
            <source>Remplacé</source>
            <translation>Ersetzt</translation>
        </message>
        <message>
            <source>TVA non applicable, art. 293 B du CGI</source>
            <translation>Keine Umsatzsteuer gemäß Art. 293 B des französischen Steuergesetzbuchs (CGI)</translation>
        </message>
        <message>
            <source>TVA non applicable, art. L. 233-3 du CIBS</source>
            <translation>Keine Umsatzsteuer gemäß Art. L. 233-3 des französischen Gesetzbuchs über die Besteuerung von Gütern und Dienstleistungen (CIBS)</translation>
        </message>
        <message>
            <source>Version %1 — remplace la version %2 du %3</source>
            <translation>Version %1 — ersetzt Version %2 vom %3</translation>
        </message>
        <message>
            <source>Temps passé</source>
            <translation>Zeitaufwand</translation>
        </message>
        <message>
            <source>Avoir sur facture %1</source>
            <translation>Gutschrift zur Rechnung %1</translation>
        </message>
        <message>
            <source>Annule la facture %1 du %2.</source>
            <translation>Storniert die Rechnung %1 vom %2.</translation>
        </message>
        <message>
            <source>Remplace la facture n° %1, annulée par l'avoir n° %2.</source>
            <translation>Ersetzt die Rechnung Nr. %1, storniert durch die Gutschrift Nr. %2.</translation>
        </message>
        <message>
            <source>Acompte de %1 sur le devis %2</source>
            <translation>Anzahlung von %1 auf das Angebot %2</translation>
        </message>
        <message>
            <source>Acompte à valoir sur le devis %1.</source>
            <translation>Anzahlung auf das Angebot %1.</translation>
        </message>
        <message>
            <source>Acompte déjà facturé (%1)</source>
            <translation>Bereits berechnete Anzahlung (%1)</translation>
        </message>
        <message>
            <source>Selon devis %1.</source>
            <translation>Gemäß Angebot %1.</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>n° de TVA</source>
            <translation>USt-IdNr.</translation>
        </message>
        <message>
            <source>Le profil de l'entreprise est incomplet (%1). Complétez-le dans les Réglages.</source>
            <translation>Das Unternehmensprofil ist unvollständig (%1). Bitte vervollständigen Sie es in den Einstellungen.</translation>
        </message>
        <message>
            <source>La date d'émission ne peut pas précéder celle du document %1 : la numérotation doit rester chronologique.</source>
            <translation>Das Ausstellungsdatum darf nicht vor dem des Dokuments %1 liegen: Die Nummerierung muss chronologisch bleiben.</translation>
        </message>
        <message>
            <source>Ce document est déjà émis : il ne peut plus être modifié.</source>
            <translation>Dieses Dokument wurde bereits ausgestellt: Es kann nicht mehr geändert werden.</translation>
        </message>
        <message>
            <source>Choisissez un client.</source>
            <translation>Wählen Sie einen Kunden.</translation>
        </message>
        <message>
            <source>Ajoutez au moins une ligne avec un montant.</source>
            <translation>Fügen Sie mindestens eine Position mit einem Betrag hinzu.</translation>
        </message>
        <message>
            <source>Cette action ne s'applique qu'à une facture émise.</source>
            <translation>Diese Aktion gilt nur für eine ausgestellte Rechnung.</translation>
        </message>
        <message>
            <source>Cette action ne s'applique qu'à un devis.</source>
            <translation>Diese Aktion gilt nur für ein Angebot.</translation>
        </message>
        <message>
            <source>Ce devis a déjà été transformé en facture.</source>
            <translation>Dieses Angebot wurde bereits in eine Rechnung umgewandelt.</translation>
        </message>
        <message>
            <source>Le montant doit être supérieur à zéro.</source>
            <translation>Der Betrag muss größer als null sein.</translation>
        </message>
        <message>
            <source>Facture en devise soumise à la TVA : indiquez le montant de la TVA en euros (obligatoire).</source>
            <translation>Rechnung in Fremdwährung mit Umsatzsteuer: Geben Sie den Umsatzsteuerbetrag in Euro an (Pflichtangabe).</translation>
        </message>
        <message>
            <source>Cette facture a déjà reçu un paiement : Tavolin ne la corrige pas d'un geste. Créez l'avoir à la main (« Créer un avoir »), puis reportez le paiement sur la nouvelle facture.</source>
            <translation>Auf diese Rechnung ist bereits eine Zahlung eingegangen: Tavolin kann sie nicht in einem Schritt korrigieren. Erstellen Sie die Gutschrift selbst („Gutschrift erstellen“) und übertragen Sie die Zahlung dann auf die neue Rechnung.</translation>
        </message>
        <message>
            <source>Cette facture a déjà un avoir : corrigez-la à la main (« Créer un avoir » au besoin, puis une nouvelle facture).</source>
            <translation>Zu dieser Rechnung gibt es bereits eine Gutschrift: Korrigieren Sie sie von Hand (bei Bedarf „Gutschrift erstellen“, dann eine neue Rechnung).</translation>
        </message>
        <message>
            <source>Ce devis est accepté, refusé ou facturé : il ne peut plus être modifié.</source>
            <translation>Dieses Angebot ist angenommen, abgelehnt oder abgerechnet: Es kann nicht mehr geändert werden.</translation>
        </message>
        <message>
            <source>Ce devis n'a pas encore été envoyé : modifiez-le directement, sans nouvelle version.</source>
            <translation>Dieses Angebot wurde noch nicht versendet: Bearbeiten Sie es direkt, ohne neue Version.</translation>
        </message>
        <message>
            <source>Des factures d'acompte ont déjà été émises sur ce devis : elles s'y rapportent, il ne peut plus changer de version.</source>
            <translation>Zu diesem Angebot wurden bereits Anzahlungsrechnungen ausgestellt: Sie beziehen sich darauf, daher kann es keine neue Version mehr erhalten.</translation>
        </message>
        <message>
            <source>Cette version du devis a été remplacée : ouvrez la version en cours.</source>
            <translation>Diese Version des Angebots wurde ersetzt: Öffnen Sie die aktuelle Version.</translation>
        </message>
        <message>
            <source>Un document numéroté ne peut pas être supprimé : sa numérotation doit rester continue. Annulez une facture par un avoir.</source>
            <translation>Ein nummeriertes Dokument kann nicht gelöscht werden: Die Nummerierung muss lückenlos bleiben. Stornieren Sie eine Rechnung mit einer Gutschrift.</translation>
        </message>
        <message>
            <source>Un montant du document dépasse les limites de calcul : vérifiez les quantités et les prix.</source>
            <translation>Ein Betrag im Dokument überschreitet die Rechengrenzen: Prüfen Sie Mengen und Preise.</translation>
        </message>
        <message>
            <source>Client particulier : le devis doit être rédigé en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.</source>
            <translation>Privatkunde: Das Angebot muss auf Französisch abgefasst sein (Gesetz Nr. 94-665 vom 4. August 1994, Art. 2); eine Übersetzung kann beigefügt werden.</translation>
        </message>
        <message>
            <source>Client particulier : la facture doit être rédigée en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.</source>
            <translation>Privatkunde: Die Rechnung muss auf Französisch abgefasst sein (Gesetz Nr. 94-665 vom 4. August 1994, Art. 2); eine Übersetzung kann beigefügt werden.</translation>
        </message>
    </context>
</TS>
