<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Remise illisible : tapez un pourcentage, par exemple 10 ou 12,5.</source>
            <translation>Rabatt nicht lesbar: Geben Sie einen Prozentsatz ein, zum Beispiel 10 oder 12,5.</translation>
        </message>
        <message>
            <source>Une remise ne peut pas être négative.</source>
            <translation>Ein Rabatt kann nicht negativ sein.</translation>
        </message>
        <message>
            <source>Une remise ne peut pas dépasser 100 %.</source>
            <translation>Ein Rabatt kann 100 % nicht übersteigen.</translation>
        </message>
        <message>
            <source>Une remise s'écrit avec deux décimales au plus.</source>
            <translation>Ein Rabatt hat höchstens zwei Nachkommastellen.</translation>
        </message>
        <message>
            <source>Valable jusqu'au</source>
            <translation>Gültig bis</translation>
        </message>
        <message>
            <source>Échéance</source>
            <translation>Fälligkeit</translation>
        </message>
        <message>
            <source>%1 (d'après l'activité)</source>
            <translation>%1 (gemäß der Tätigkeit)</translation>
        </message>
        <message>
            <source>Les encaissements se saisissent aussi en euros. Pas de QR code de virement hors euros.</source>
            <translation>Zahlungseingänge werden ebenfalls in Euro erfasst. Kein Überweisungs-QR-Code außerhalb des Euro.</translation>
        </message>
        <message>
            <source>Les encaissements se saisissent aussi en euros (livre des recettes, URSSAF). Pas de QR code de virement hors euros.</source>
            <translation>Zahlungseingänge werden ebenfalls in Euro erfasst (Einnahmenbuch, URSSAF). Kein Überweisungs-QR-Code außerhalb des Euro.</translation>
        </message>
        <message>
            <source>Devis %1 émis, pas encore envoyé : il se modifie encore. Une fois envoyé, une modification créera une nouvelle version.</source>
            <translation>Angebot %1 erstellt, noch nicht versendet: Es lässt sich noch ändern. Nach dem Versand erzeugt eine Änderung eine neue Version.</translation>
        </message>
        <message>
            <source>Version %1 : modifiez-la puis renvoyez-la au client</source>
            <translation>Version %1: Bearbeiten Sie sie und senden Sie sie erneut an den Kunden</translation>
        </message>
        <message>
            <source>Mixte (biens et services)</source>
            <translation>Gemischt (Waren und Dienstleistungen)</translation>
        </message>
        <message>
            <source>montant trop grand</source>
            <translation>Betrag zu groß</translation>
        </message>
        <message>
            <source>Total HT %1</source>
            <translation>Gesamt netto %1</translation>
        </message>
        <message>
            <source>TVA %1 %2</source>
            <translation>USt. %1 %2</translation>
        </message>
        <message>
            <source>Total TTC</source>
            <translation>Gesamt brutto</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Seules les catégories cochées apparaissent dans « Depuis les prestations » des devis et factures, avec leurs prestations en sous-menu.</source>
            <translation>Nur die angehakten Kategorien erscheinen unter „Aus den Leistungen“ in Angeboten und Rechnungen, mit ihren Leistungen im Untermenü.</translation>
        </message>
        <message>
            <source>Renvoyer</source>
            <translation>Erneut senden</translation>
        </message>
        <message>
            <source>En-tête</source>
            <translation>Kopfbereich</translation>
        </message>
        <message>
            <source>Choisir…</source>
            <translation>Auswählen…</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Kunde</translation>
        </message>
        <message>
            <source>Ex. : Développement de l'application X</source>
            <translation>Z. B. Entwicklung der App X</translation>
        </message>
        <message>
            <source>Objet</source>
            <translation>Betreff</translation>
        </message>
        <message>
            <source>Aucune</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Marque</source>
            <translation>Marke</translation>
        </message>
        <message>
            <source>La date d'émission d'un devis numéroté ne change plus : la chronologie des numéros en dépend.</source>
            <translation>Das Ausstellungsdatum eines nummerierten Angebots ändert sich nicht mehr: Die zeitliche Reihenfolge der Nummern hängt davon ab.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>au</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>Période de prestation</source>
            <translation>Leistungszeitraum</translation>
        </message>
        <message>
            <source>Catégorie de l'opération (mention obligatoire)</source>
            <translation>Art des Umsatzes (Pflichtangabe)</translation>
        </message>
        <message>
            <source>N° de bon de commande du client</source>
            <translation>Bestellnummer des Kunden</translation>
        </message>
        <message>
            <source>Si le client en a établi un</source>
            <translation>Falls der Kunde eine ausgestellt hat</translation>
        </message>
        <message>
            <source>Lien de paiement en ligne (facultatif)</source>
            <translation>Link zur Online-Zahlung (optional)</translation>
        </message>
        <message>
            <source>Devise</source>
            <translation>Währung</translation>
        </message>
        <message>
            <source>Langue du document</source>
            <translation>Sprache des Dokuments</translation>
        </message>
        <message>
            <source>TVA en euros (obligatoire)</source>
            <translation>USt. in Euro (Pflichtangabe)</translation>
        </message>
        <message>
            <source>Nom ou raison sociale</source>
            <translation>Name oder Firmenname</translation>
        </message>
        <message>
            <source>Depuis les prestations</source>
            <translation>Aus den Leistungen</translation>
        </message>
        <message>
            <source>Désignation</source>
            <translation>Bezeichnung</translation>
        </message>
        <message>
            <source>Prix unitaire</source>
            <translation>Einzelpreis</translation>
        </message>
        <message>
            <source>Remise %</source>
            <translation>Rabatt %</translation>
        </message>
        <message>
            <source>TVA</source>
            <translation>USt.</translation>
        </message>
        <message>
            <source>Montant</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>Lignes</source>
            <translation>Positionen</translation>
        </message>
        <message>
            <source>Ligne</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Soumis à la TVA</source>
            <translation>Umsatzsteuerpflichtig</translation>
        </message>
        <message>
            <source>Mentions</source>
            <translation>Hinweise</translation>
        </message>
        <message>
            <source>Note affichée sur le document</source>
            <translation>Auf dem Dokument angezeigte Notiz</translation>
        </message>
        <message>
            <source>Conditions de règlement</source>
            <translation>Zahlungsbedingungen</translation>
        </message>
        <message>
            <source>Ex. : Acompte de 30 % à la commande</source>
            <translation>Z. B. 30 % Anzahlung bei Bestellung</translation>
        </message>
        <message>
            <source>Ligne %1 : %2</source>
            <translation>Position %1: %2</translation>
        </message>
        <message>
            <source>Le document n'a pas pu être enregistré</source>
            <translation>Das Dokument konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Objets enregistrés</source>
            <translation>Gespeicherte Betreffzeilen</translation>
        </message>
        <message>
            <source>Enregistrer l'objet actuel</source>
            <translation>Aktuellen Betreff speichern</translation>
        </message>
        <message>
            <source>Gérer les objets…</source>
            <translation>Betreffzeilen verwalten…</translation>
        </message>
        <message>
            <source>Proposés à droite du champ « Objet »</source>
            <translation>Rechts neben dem Feld „Betreff“ angeboten</translation>
        </message>
        <message>
            <source>Ex. : Maintenance mensuelle</source>
            <translation>Z. B. Monatliche Wartung</translation>
        </message>
        <message>
            <source>Nouvel objet</source>
            <translation>Neuer Betreff</translation>
        </message>
        <message>
            <source>Cet objet est déjà dans la liste.</source>
            <translation>Dieser Betreff ist bereits in der Liste.</translation>
        </message>
        <message>
            <source>Aucun objet enregistré. Ajoutez ici vos objets courants, ou enregistrez celui d'un devis ou d'une facture depuis son bouton « Objets ».</source>
            <translation>Kein gespeicherter Betreff. Fügen Sie hier Ihre üblichen Betreffzeilen hinzu oder speichern Sie den eines Angebots oder einer Rechnung über die Schaltfläche „Betreffzeilen“.</translation>
        </message>
        <message>
            <source>Nom vide ou déjà utilisé : l'objet garde son nom.</source>
            <translation>Leerer oder bereits verwendeter Name: Der Betreff behält seinen Namen.</translation>
        </message>
        <message>
            <source>Monter</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Descendre</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Supprimer l'objet</source>
            <translation>Betreff löschen</translation>
        </message>
        <message>
            <source>Modifier un objet ici ne change pas les devis et factures déjà rédigés.</source>
            <translation>Eine Änderung hier wirkt sich nicht auf bereits verfasste Angebote und Rechnungen aus.</translation>
        </message>
        <message>
            <source>Détail (facultatif)</source>
            <translation>Details (optional)</translation>
        </message>
        <message>
            <source>Supprimer la ligne</source>
            <translation>Position löschen</translation>
        </message>
        <message>
            <source>Zone de signature</source>
            <translation>Unterschriftsfeld</translation>
        </message>
        <message>
            <source>Signez ici</source>
            <translation>Hier unterschreiben</translation>
        </message>
        <message>
            <source>Signer</source>
            <translation>Unterschreiben</translation>
        </message>
        <message>
            <source>Signature du devis</source>
            <translation>Unterschrift des Angebots</translation>
        </message>
        <message>
            <source>Bon pour accord : le client accepte le devis %1 du %2, d'un montant de %3, et ses conditions.</source>
            <translation>Einverstanden: Der Kunde nimmt das Angebot %1 vom %2 über %3 und dessen Bedingungen an.</translation>
        </message>
        <message>
            <source>Ex. : Marie Martin, gérante</source>
            <translation>Z. B. Marie Martin, Geschäftsführerin</translation>
        </message>
        <message>
            <source>Nom et qualité du signataire</source>
            <translation>Name und Funktion des Unterzeichners</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Unterschrift</translation>
        </message>
        <message>
            <source>Effacer</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Signature électronique simple : son image, le nom du signataire, la date et l'heure figurent sur le devis, qui passe à « accepté ».</source>
            <translation>Einfache elektronische Signatur: Ihr Bild, der Name des Unterzeichners, Datum und Uhrzeit erscheinen auf dem Angebot, das auf „angenommen“ wechselt.</translation>
        </message>
    </context>
</TS>
