<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>6,8 points de CSG sur 9,2 sont déductibles : reprenez le montant de l'attestation de versement de la CSG-CRDS envoyée par l'URSSAF.</source>
            <translation>6,8 der 9,2 CSG-Punkte sind abziehbar: übernehmen Sie den Betrag aus der CSG-CRDS-Zahlungsbescheinigung der URSSAF.</translation>
        </message>
        <message>
            <source>Amortissement linéaire de %1 (%2 par an) : %3 en %4, au prorata depuis la mise en service. Durée d'usage à vérifier pour votre bien.</source>
            <translation>Lineare Abschreibung von %1 (%2 pro Jahr): %3 im Jahr %4, anteilig ab Inbetriebnahme. Prüfen Sie die Nutzungsdauer Ihres Guts.</translation>
        </message>
        <message>
            <source>Annulée par l'écriture inverse du %1 (%2).</source>
            <translation>Storniert durch die Gegenbuchung vom %1 (%2).</translation>
        </message>
        <message>
            <source>Ce fichier n'est ni un PDF ni une image lisible : il reste conservé dans les données.</source>
            <translation>Diese Datei ist weder ein PDF noch ein lesbares Bild: Sie bleibt in den Daten gespeichert.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement : la charge compte à la date de la facture, la dette jusqu'au paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date.</source>
            <translation>Periodengerechte Buchführung: Der Aufwand zählt zum Rechnungsdatum, die Schuld bis zur Zahlung. Eine verknüpfte Bankbewegung (Bank) markiert sie zu ihrem Datum als bezahlt.</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Une erreur se corrige par une écriture inverse, qui annule cette pièce à la date d'aujourd'hui.</source>
            <translation>Bücher abgeschlossen bis %1. Ein Fehler wird durch eine Gegenbuchung korrigiert, die diesen Beleg zum heutigen Datum storniert.</translation>
        </message>
        <message>
            <source>Créer l'écriture inverse</source>
            <translation>Gegenbuchung erstellen</translation>
        </message>
        <message>
            <source>L'avoir %1 de %2 est déjà dans vos dépenses.</source>
            <translation>Die Gutschrift %1 von %2 ist bereits in Ihren Ausgaben.</translation>
        </message>
        <message>
            <source>La récurrence s'arrête à l'enregistrement : les dépenses déjà créées restent.</source>
            <translation>Die Wiederholung endet beim Speichern: bereits erstellte Ausgaben bleiben.</translation>
        </message>
        <message>
            <source>Les factures de vos fournisseurs enregistrées avant leur paiement (case « Facture à payer » de la fiche) restent ici jusqu'à leur règlement.</source>
            <translation>Lieferantenrechnungen, die vor der Zahlung erfasst wurden (Kästchen „Zu zahlende Rechnung“), bleiben hier bis zu ihrer Begleichung.</translation>
        </message>
        <message>
            <source>Notez chaque dépense avec son justificatif : votre comptabilité et le registre des achats s'en servent.</source>
            <translation>Erfassen Sie jede Ausgabe mit ihrem Beleg: Ihre Buchhaltung und das Einkaufsregister nutzen sie.</translation>
        </message>
        <message>
            <source>Paiement d'une facture</source>
            <translation>Zahlung einer Rechnung</translation>
        </message>
        <message>
            <source>Plus de 500 € HT : un bien durable (ordinateur, mobilier…) s'immobilise et s'amortit ; en dessous, ou pour une charge courante, la dépense se déduit tout de suite.</source>
            <translation>Über 500 € netto: Ein langlebiges Gut (Computer, Möbel…) wird aktiviert und abgeschrieben; darunter oder bei laufenden Kosten wird die Ausgabe sofort abgezogen.</translation>
        </message>
        <message>
            <source>TVA d'un véhicule de tourisme et de ses frais non déductible ; carburant : 80 % de la TVA (gazole, essence). Laissez la TVA déductible à zéro sinon.</source>
            <translation>Die MwSt. eines Pkw und seiner Kosten ist nicht abziehbar; Kraftstoff: 80 % der MwSt. (Diesel, Benzin). Andernfalls die abziehbare MwSt. auf null lassen.</translation>
        </message>
        <message>
            <source>TVA de l'hébergement (hôtel) non déductible : ne la portez pas en TVA déductible.</source>
            <translation>Die MwSt. auf Übernachtungen (Hotel) ist nicht abziehbar: Tragen Sie sie nicht als abziehbare MwSt. ein.</translation>
        </message>
        <message>
            <source>Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci (« Annulation : … »). Saisissez ensuite, si besoin, la recette corrigée.</source>
            <translation>Eine Einnahme von %1 mit heutigem Datum storniert diese („Annulation : …“). Erfassen Sie danach bei Bedarf die korrigierte Einnahme.</translation>
        </message>
        <message>
            <source>Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci ; il reste alors à encaisser sur la facture %2. Enregistrez ensuite le bon paiement depuis la facture.</source>
            <translation>Eine Einnahme von %1 mit heutigem Datum storniert diese; die Rechnung %2 ist dann wieder offen. Erfassen Sie danach die richtige Zahlung über die Rechnung.</translation>
        </message>
        <message>
            <source>Une nouvelle dépense de %1, datée d'aujourd'hui, annulera celle-ci (« Annulation : … », même fournisseur et même catégorie). Vous pourrez ensuite saisir la dépense corrigée.</source>
            <translation>Eine neue Ausgabe von %1 mit heutigem Datum storniert diese („Annulation : …“, gleicher Lieferant und gleiche Kategorie). Danach können Sie die korrigierte Ausgabe erfassen.</translation>
        </message>
        <message>
            <source> · dont %1 en retard</source>
            <translation> · davon %1 überfällig</translation>
        </message>
        <message>
            <source>%1 ans et %2 mois</source>
            <translation>%1 Jahre und %2 Monate</translation>
        </message>
        <message>
            <source>%1 ans et 1 mois</source>
            <translation>%1 Jahre und 1 Monat</translation>
        </message>
        <message>
            <source>%1 ans</source>
            <translation>%1 Jahre</translation>
        </message>
        <message>
            <source>%1 dépense(s) · %2</source>
            <translation>%1 Ausgabe(n) · %2</translation>
        </message>
        <message>
            <source>%1 encaissement(s) · %2</source>
            <translation>%1 Einnahme(n) · %2</translation>
        </message>
        <message>
            <source>%1 mois</source>
            <translation>%1 Monate</translation>
        </message>
        <message>
            <source>%1 à payer · %2</source>
            <translation>%1 zu zahlen · %2</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — offen %3</translation>
        </message>
        <message>
            <source>1 an et %1 mois</source>
            <translation>1 Jahr und %1 Monate</translation>
        </message>
        <message>
            <source>1 an et 1 mois</source>
            <translation>1 Jahr und 1 Monat</translation>
        </message>
        <message>
            <source>1 an</source>
            <translation>1 Jahr</translation>
        </message>
        <message>
            <source>1 mois</source>
            <translation>1 Monat</translation>
        </message>
        <message>
            <source>Agencements et installations</source>
            <translation>Einbauten und Einrichtungen</translation>
        </message>
        <message>
            <source>Aperçu impossible</source>
            <translation>Keine Vorschau möglich</translation>
        </message>
        <message>
            <source>Aucune (recette sans facture)</source>
            <translation>Keine (Einnahme ohne Rechnung)</translation>
        </message>
        <message>
            <source>Aucune dépense à payer</source>
            <translation>Keine offenen Ausgaben</translation>
        </message>
        <message>
            <source>Aucune dépense</source>
            <translation>Keine Ausgaben</translation>
        </message>
        <message>
            <source>Aucune facture en attente de paiement</source>
            <translation>Keine Rechnung wartet auf Zahlung</translation>
        </message>
        <message>
            <source>Aucune recette en %1</source>
            <translation>Keine Einnahmen %1</translation>
        </message>
        <message>
            <source>Autre bien</source>
            <translation>Sonstiges Gut</translation>
        </message>
        <message>
            <source>Calculer la TVA comprise dans le montant TTC</source>
            <translation>Die im Bruttobetrag enthaltene MwSt. berechnen</translation>
        </message>
        <message>
            <source>Comptabilité de trésorerie : la dépense compte à la date de son paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date.</source>
            <translation>Einnahmen-Überschuss-Rechnung: Die Ausgabe zählt zum Zahlungsdatum. Eine verknüpfte Bankbewegung (Bank) markiert sie zu ihrem Datum als bezahlt.</translation>
        </message>
        <message>
            <source>Corriger par une écriture inverse ?</source>
            <translation>Durch Gegenbuchung korrigieren?</translation>
        </message>
        <message>
            <source>Corriger par une écriture inverse</source>
            <translation>Durch Gegenbuchung korrigieren</translation>
        </message>
        <message>
            <source>Durée</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Dépense récurrente : %1</source>
            <translation>Wiederkehrende Ausgabe: %1</translation>
        </message>
        <message>
            <source>En micro-entreprise, les dépenses ne réduisent pas les cotisations, mais leur suivi reste utile (et le registre des achats peut être demandé).</source>
            <translation>Als Kleinunternehmer mindern Ausgaben die Beiträge nicht, ihre Erfassung bleibt aber nützlich (und das Einkaufsregister kann verlangt werden).</translation>
        </message>
        <message>
            <source>En retard</source>
            <translation>Überfällig</translation>
        </message>
        <message>
            <source>Encore à payer : « Marquer payée » reste possible, à une date ouverte.</source>
            <translation>Noch zu zahlen: „Als bezahlt markieren“ bleibt möglich, zu einem offenen Datum.</translation>
        </message>
        <message>
            <source>Ex. : %1</source>
            <translation>Z. B. %1</translation>
        </message>
        <message>
            <source>Ex. : Apple Distribution International</source>
            <translation>Z. B. Apple Distribution International</translation>
        </message>
        <message>
            <source>Ex. : FA-2026-118</source>
            <translation>Z. B. FA-2026-118</translation>
        </message>
        <message>
            <source>Ex. : Hébergement annuel</source>
            <translation>Z. B. Jährliches Hosting</translation>
        </message>
        <message>
            <source>Ex. : Ventes App Store — octobre 2026</source>
            <translation>Z. B. App-Store-Verkäufe — Oktober 2026</translation>
        </message>
        <message>
            <source>Exporter en CSV (tableur)…</source>
            <translation>Als CSV exportieren (Tabelle)…</translation>
        </message>
        <message>
            <source>Exporter</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Facture du fournisseur</source>
            <translation>Lieferantenrechnung</translation>
        </message>
        <message>
            <source>Facture réglée par cette recette</source>
            <translation>Mit dieser Einnahme bezahlte Rechnung</translation>
        </message>
        <message>
            <source>Facture à payer (enregistrée avant son paiement)</source>
            <translation>Zu zahlende Rechnung (vor der Zahlung erfasst)</translation>
        </message>
        <message>
            <source>Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Rechnungen und Belege (*.pdf *.xml *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Facultatif : libellé de la facture</source>
            <translation>Optional: Bezeichnung der Rechnung</translation>
        </message>
        <message>
            <source>Fournisseur</source>
            <translation>Lieferant</translation>
        </message>
        <message>
            <source>Fréquence de paiement</source>
            <translation>Zahlungsrhythmus</translation>
        </message>
        <message>
            <source>Glissez un justificatif (PDF, photo) ou une facture électronique (Factur-X, UBL, CII) sur cette fenêtre : la dépense est créée, remplie si la facture est électronique.</source>
            <translation>Ziehen Sie einen Beleg (PDF, Foto) oder eine E-Rechnung (Factur-X, UBL, CII) auf dieses Fenster: Die Ausgabe wird angelegt und bei einer E-Rechnung ausgefüllt.</translation>
        </message>
        <message>
            <source>Immobiliser ce bien (amorti sur plusieurs années)</source>
            <translation>Dieses Gut aktivieren (über mehrere Jahre abgeschrieben)</translation>
        </message>
        <message>
            <source>Immobilisée : amortie dans le registre des immobilisations</source>
            <translation>Aktiviert: im Anlagenverzeichnis abgeschrieben</translation>
        </message>
        <message>
            <source>Importer une facture fournisseur (Factur-X, UBL, CII) ou un justificatif</source>
            <translation>Eine Lieferantenrechnung (Factur-X, UBL, CII) oder einen Beleg importieren</translation>
        </message>
        <message>
            <source>Importer</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Joindre un justificatif</source>
            <translation>Einen Beleg anhängen</translation>
        </message>
        <message>
            <source>Joindre…</source>
            <translation>Anhängen…</translation>
        </message>
        <message>
            <source>Justificatif joint</source>
            <translation>Beleg angehängt</translation>
        </message>
        <message>
            <source>Justificatif non copié : %1</source>
            <translation>Beleg nicht kopiert: %1</translation>
        </message>
        <message>
            <source>Justificatif</source>
            <translation>Beleg</translation>
        </message>
        <message>
            <source>Justificatifs (*.pdf *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Belege (*.pdf *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>La facture %1 de %2 est déjà dans vos dépenses.</source>
            <translation>Die Rechnung %1 von %2 ist bereits in Ihren Ausgaben.</translation>
        </message>
        <message>
            <source>Le justificatif est introuvable dans les données.</source>
            <translation>Der Beleg ist in den Daten nicht zu finden.</translation>
        </message>
        <message>
            <source>Le justificatif reste conservé dans les données. Les prochaines échéances restent prévues : pour arrêter la récurrence, choisissez « Ponctuelle ».</source>
            <translation>Der Beleg bleibt in den Daten gespeichert. Die nächsten Termine bleiben geplant: Um die Wiederholung zu beenden, wählen Sie „Einmalig“.</translation>
        </message>
        <message>
            <source>Le justificatif reste conservé dans les données.</source>
            <translation>Der Beleg bleibt in den Daten gespeichert.</translation>
        </message>
        <message>
            <source>Le livre des recettes et le statut de la facture liée seront mis à jour.</source>
            <translation>Das Einnahmenbuch und der Status der verknüpften Rechnung werden aktualisiert.</translation>
        </message>
        <message>
            <source>Les paiements enregistrés sur vos factures et les recettes sans facture (ventes App Store, Stripe…) apparaissent ici.</source>
            <translation>Auf Ihren Rechnungen erfasste Zahlungen und Einnahmen ohne Rechnung (App-Store-, Stripe-Verkäufe…) erscheinen hier.</translation>
        </message>
        <message>
            <source>Logiciel</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Lu sur le justificatif, à vérifier</source>
            <translation>Vom Beleg gelesen, bitte prüfen</translation>
        </message>
        <message>
            <source>Marquer payée</source>
            <translation>Als bezahlt markieren</translation>
        </message>
        <message>
            <source>Matériel de bureau</source>
            <translation>Büroausstattung</translation>
        </message>
        <message>
            <source>Mise en service</source>
            <translation>Inbetriebnahme</translation>
        </message>
        <message>
            <source>Mobilier</source>
            <translation>Möbel</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Art</translation>
        </message>
        <message>
            <source>Modifier ou relier à une facture</source>
            <translation>Bearbeiten oder mit einer Rechnung verknüpfen</translation>
        </message>
        <message>
            <source>Montant HT</source>
            <translation>Nettobetrag</translation>
        </message>
        <message>
            <source>Montant TTC (€)</source>
            <translation>Bruttobetrag (€)</translation>
        </message>
        <message>
            <source>Montant encaissé (€) — négatif pour un remboursement</source>
            <translation>Eingenommener Betrag (€) — negativ für eine Erstattung</translation>
        </message>
        <message>
            <source>Nature de la recette</source>
            <translation>Art der Einnahme</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Art des Guts</translation>
        </message>
        <message>
            <source>Nouvel encaissement</source>
            <translation>Neue Einnahme</translation>
        </message>
        <message>
            <source>N° de la facture du fournisseur</source>
            <translation>Rechnungsnummer des Lieferanten</translation>
        </message>
        <message>
            <source>N° de relevé, de versement…</source>
            <translation>Auszugs-, Auszahlungsnummer…</translation>
        </message>
        <message>
            <source>Ouvrir la facture %1</source>
            <translation>Rechnung %1 öffnen</translation>
        </message>
        <message>
            <source>Part professionnelle</source>
            <translation>Betrieblicher Anteil</translation>
        </message>
        <message>
            <source>Payeur</source>
            <translation>Zahler</translation>
        </message>
        <message>
            <source>Payée le %1</source>
            <translation>Bezahlt am %1</translation>
        </message>
        <message>
            <source>Payée le</source>
            <translation>Bezahlt am</translation>
        </message>
        <message>
            <source>Prochaine dépense créée automatiquement le %1, avec ce fournisseur, cet objet et ce montant ; joignez-y la facture à réception.</source>
            <translation>Nächste Ausgabe wird am %1 automatisch angelegt, mit diesem Lieferanten, Gegenstand und Betrag; hängen Sie die Rechnung bei Erhalt an.</translation>
        </message>
        <message>
            <source>Période close : cet encaissement ne se modifie plus</source>
            <translation>Abgeschlossener Zeitraum: Diese Einnahme ist nicht mehr änderbar</translation>
        </message>
        <message>
            <source>Période close : cette dépense ne se modifie plus</source>
            <translation>Abgeschlossener Zeitraum: Diese Ausgabe ist nicht mehr änderbar</translation>
        </message>
        <message>
            <source>Période close le %1 : cette pièce ne se modifie plus</source>
            <translation>Zeitraum am %1 abgeschlossen: Dieser Beleg ist nicht mehr änderbar</translation>
        </message>
        <message>
            <source>Recette sans facture</source>
            <translation>Einnahme ohne Rechnung</translation>
        </message>
        <message>
            <source>Recette sans facture…</source>
            <translation>Einnahme ohne Rechnung…</translation>
        </message>
        <message>
            <source>Recette</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>Reliée à la facture %1</source>
            <translation>Mit Rechnung %1 verknüpft</translation>
        </message>
        <message>
            <source>Remplacer…</source>
            <translation>Ersetzen…</translation>
        </message>
        <message>
            <source>Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible ; saisissez ce montant.</source>
            <translation>Mahlzeiten: Nur der Anteil zwischen %1 (Mahlzeit zu Hause) und %2 pro Mahlzeit ist abziehbar; geben Sie diesen Betrag ein.</translation>
        </message>
        <message>
            <source>Référence de la pièce</source>
            <translation>Belegreferenz</translation>
        </message>
        <message>
            <source>Saisir la dépense corrigée</source>
            <translation>Korrigierte Ausgabe erfassen</translation>
        </message>
        <message>
            <source>Sans TVA</source>
            <translation>Ohne MwSt.</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>Ohne Lieferant</translation>
        </message>
        <message>
            <source>Sans justificatif</source>
            <translation>Ohne Beleg</translation>
        </message>
        <message>
            <source>Supprimer cet encaissement ?</source>
            <translation>Diese Einnahme löschen?</translation>
        </message>
        <message>
            <source>Supprimer cette dépense ?</source>
            <translation>Diese Ausgabe löschen?</translation>
        </message>
        <message>
            <source>Supprimer la dépense</source>
            <translation>Ausgabe löschen</translation>
        </message>
        <message>
            <source>TVA à %1</source>
            <translation>MwSt. %1</translation>
        </message>
        <message>
            <source>Toutes les catégories</source>
            <translation>Alle Kategorien</translation>
        </message>
        <message>
            <source>Toutes</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Usage mixte : seule la part professionnelle est déduite (%1 hors TVA).</source>
            <translation>Gemischte Nutzung: Nur der betriebliche Anteil wird abgezogen (%1 netto).</translation>
        </message>
        <message>
            <source>Ventes en ligne, remboursements…</source>
            <translation>Online-Verkäufe, Erstattungen…</translation>
        </message>
        <message>
            <source>Voir la recette</source>
            <translation>Einnahme ansehen</translation>
        </message>
        <message>
            <source>Véhicule</source>
            <translation>Fahrzeug</translation>
        </message>
        <message>
            <source>dont TVA déductible (€)</source>
            <translation>davon abziehbare MwSt. (€)</translation>
        </message>
        <message>
            <source>le fichier dépasse 50 Mo</source>
            <translation>die Datei ist größer als 50 MB</translation>
        </message>
        <message>
            <source>n° %1</source>
            <translation>Nr. %1</translation>
        </message>
        <message>
            <source>À payer (%1)</source>
            <translation>Zu zahlen (%1)</translation>
        </message>
        <message>
            <source>À payer</source>
            <translation>Zu zahlen</translation>
        </message>
        <message>
            <source>Échéance le %1</source>
            <translation>Fällig am %1</translation>
        </message>
        <message>
            <source>Chargement des encaissements…</source>
            <translation>Einnahmen werden geladen…</translation>
        </message>
        <message>
            <source>Cette facture a été supprimée entre-temps : choisissez-en une autre.</source>
            <translation>Diese Rechnung wurde inzwischen gelöscht: Wählen Sie eine andere.</translation>
        </message>
    </context>
</TS>
