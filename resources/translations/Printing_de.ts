<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le PDF n'a pas pu être créé : le dessin des pages a échoué.</source>
            <translation>Das PDF konnte nicht erstellt werden: Beim Zeichnen der Seiten ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : le moteur d'impression n'a pas démarré.</source>
            <translation>Das PDF konnte nicht erstellt werden: Die Druckausgabe ließ sich nicht starten.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : sa mise en forme finale a échoué.</source>
            <translation>Das PDF konnte nicht erstellt werden: Die Fertigstellung der Datei ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : un montant du document dépasse les limites de calcul.</source>
            <translation>Das PDF konnte nicht erstellt werden: Ein Betrag im Dokument überschreitet die Rechengrenzen.</translation>
        </message>
        <message>
            <source>Exemple de facture</source>
            <translation>Beispielrechnung</translation>
        </message>
        <message>
            <source>jours</source>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Maintenance mensuelle</source>
            <translation>Monatliche Wartung</translation>
        </message>
        <message>
            <source>Client exemple SAS</source>
            <translation>Beispielkunde GmbH</translation>
        </message>
        <message>
            <source>Modèle %1</source>
            <translation>Vorlage %1</translation>
        </message>
        <message>
            <source>Sélectionné</source>
            <translation>Ausgewählt</translation>
        </message>
        <message>
            <source>Modèle des devis et factures</source>
            <translation>Vorlage für Angebote und Rechnungen</translation>
        </message>
        <message>
            <source>Même contenu et mêmes mentions obligatoires dans tous les modèles ; une marque peut avoir le sien (Entreprise › Marques).</source>
            <translation>Gleicher Inhalt und dieselben Pflichtangaben in allen Vorlagen; eine Marke kann ihre eigene haben (Unternehmen › Marken).</translation>
        </message>
        <message>
            <source>Afficher le nom commercial à côté du logo</source>
            <translation>Handelsnamen neben dem Logo anzeigen</translation>
        </message>
        <message>
            <source>Décochez si votre logo porte déjà le nom : le nom légal (avec « EI ») reste toujours affiché.</source>
            <translation>Deaktivieren Sie dies, wenn Ihr Logo den Namen bereits enthält: Der rechtliche Name (mit „EI“) wird immer angezeigt.</translation>
        </message>
        <message>
            <source>Chaque devis, facture ou relance part avec le modèle de sa langue. En anglais, en espagnol et en allemand, le texte de Tavolin sert tant que vous ne l'avez pas modifié.</source>
            <translation>Jedes Angebot, jede Rechnung und jede Zahlungserinnerung wird mit der Vorlage ihrer Sprache versendet. Auf Englisch, Spanisch und Deutsch gilt der Text von Tavolin, solange Sie ihn nicht ändern.</translation>
        </message>
        <message>
            <source>Aperçu</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Afficher dans le dossier</source>
            <translation>Im Ordner anzeigen</translation>
        </message>
        <message>
            <source>Exporter en PDF…</source>
            <translation>Als PDF exportieren…</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé</source>
            <translation>Das PDF konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ce PDF ne peut pas être affiché.</source>
            <translation>Dieses PDF kann nicht angezeigt werden.</translation>
        </message>
        <message>
            <source>Développement d'application</source>
            <translation>App-Entwicklung</translation>
        </message>
        <message>
            <source>mois</source>
            <translation>Monat</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>Bon de commande</source>
            <translation>Bestellung</translation>
        </message>
        <message>
            <source>Bon pour accord — date et signature du client :</source>
            <translation>Einverstanden — Datum und Unterschrift des Kunden:</translation>
        </message>
        <message>
            <source>Bon pour accord — signé par %1 le %2 à %3</source>
            <translation>Einverstanden — unterschrieben von %1 am %2 um %3</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Kunde</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Du %1 au %2</source>
            <translation>Vom %1 bis %2</translation>
        </message>
        <message>
            <source>Déjà réglé</source>
            <translation>Bereits bezahlt</translation>
        </message>
        <message>
            <source>Désignation</source>
            <translation>Bezeichnung</translation>
        </message>
        <message>
            <source>Détails</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Facture réglée</source>
            <translation>Rechnung bezahlt</translation>
        </message>
        <message>
            <source>Le %1</source>
            <translation>Am %1</translation>
        </message>
        <message>
            <source>Livraison : %1</source>
            <translation>Lieferung: %1</translation>
        </message>
        <message>
            <source>Montant HT</source>
            <translation>Betrag netto</translation>
        </message>
        <message>
            <source>Montant de l'avoir TTC</source>
            <translation>Gutschriftsbetrag brutto</translation>
        </message>
        <message>
            <source>Montant de l'avoir</source>
            <translation>Gutschriftsbetrag</translation>
        </message>
        <message>
            <source>Montant du devis TTC</source>
            <translation>Angebotssumme brutto</translation>
        </message>
        <message>
            <source>Montant du devis</source>
            <translation>Angebotssumme</translation>
        </message>
        <message>
            <source>Montant à régler TTC</source>
            <translation>Zahlbetrag brutto</translation>
        </message>
        <message>
            <source>Montant à régler</source>
            <translation>Zahlbetrag</translation>
        </message>
        <message>
            <source>Montant</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>Net à payer</source>
            <translation>Zu zahlender Betrag</translation>
        </message>
        <message>
            <source>N° %1</source>
            <translation>Nr. %1</translation>
        </message>
        <message>
            <source>PU HT</source>
            <translation>Einzelpreis</translation>
        </message>
        <message>
            <source>Page %1 / %2</source>
            <translation>Seite %1 / %2</translation>
        </message>
        <message>
            <source>Payer en ligne</source>
            <translation>Online bezahlen</translation>
        </message>
        <message>
            <source>Payer par virement</source>
            <translation>Per Überweisung bezahlen</translation>
        </message>
        <message>
            <source>Prestation</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Prix unitaire</source>
            <translation>Einzelpreis</translation>
        </message>
        <message>
            <source>Qté</source>
            <translation>Menge</translation>
        </message>
        <message>
            <source>Remise %1</source>
            <translation>Rabatt %1</translation>
        </message>
        <message>
            <source>Remises</source>
            <translation>Rabatte</translation>
        </message>
        <message>
            <source>Reste à payer</source>
            <translation>Restbetrag</translation>
        </message>
        <message>
            <source>Règlement par virement — IBAN %1 — BIC %2</source>
            <translation>Zahlung per Überweisung — IBAN %1 — BIC %2</translation>
        </message>
        <message>
            <source>Règlement par virement — IBAN %1</source>
            <translation>Zahlung per Überweisung — IBAN %1</translation>
        </message>
        <message>
            <source>Scannez ce code avec votre application bancaire : IBAN, montant et référence sont préremplis.</source>
            <translation>Scannen Sie diesen Code mit Ihrer Banking-App: IBAN, Betrag und Verwendungszweck sind vorausgefüllt.</translation>
        </message>
        <message>
            <source>TVA %1 sur %2</source>
            <translation>USt. %1 auf %2</translation>
        </message>
        <message>
            <source>TVA %1</source>
            <translation>USt-IdNr. %1</translation>
        </message>
        <message>
            <source>TVA</source>
            <translation>USt.</translation>
        </message>
        <message>
            <source>Total HT</source>
            <translation>Gesamtbetrag netto</translation>
        </message>
        <message>
            <source>Total TTC</source>
            <translation>Gesamtbetrag brutto</translation>
        </message>
        <message>
            <source>Valable jusqu'au %1</source>
            <translation>Gültig bis %1</translation>
        </message>
        <message>
            <source>Valable jusqu'au</source>
            <translation>Gültig bis</translation>
        </message>
        <message>
            <source>À régler avant le %1</source>
            <translation>Zahlbar bis %1</translation>
        </message>
        <message>
            <source>Échéance</source>
            <translation>Fällig am</translation>
        </message>
        <message>
            <source>Émetteur</source>
            <translation>Aussteller</translation>
        </message>
        <message>
            <source>unité</source>
            <translation>Einheit</translation>
        </message>
        <message>
            <source>unités</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <source>heure</source>
            <translation>Stunde</translation>
        </message>
        <message>
            <source>heures</source>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>jour</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>jours</source>
            <translation>Tage</translation>
        </message>
        <message>
            <source>demi-journée</source>
            <translation>halber Tag</translation>
        </message>
        <message>
            <source>demi-journées</source>
            <translation>halbe Tage</translation>
        </message>
        <message>
            <source>forfait</source>
            <translation>Pauschale</translation>
        </message>
        <message>
            <source>forfaits</source>
            <translation>Pauschalen</translation>
        </message>
    </context>
</TS>
