<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 mouvement(s) importé(s), %2 déjà présent(s), %3 ligne(s) illisible(s) ignorée(s).</source>
            <translation>%1 Umsatz/Umsätze importiert, %2 bereits vorhanden, %3 unlesbare Zeile(n) übersprungen.</translation>
        </message>
        <message>
            <source>%1 mouvement(s) à traiter</source>
            <translation>%1 Umsatz/Umsätze zu bearbeiten</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s). Attention : montants nets, frais inconnus.</source>
            <translation>%1 Auszahlung(en) importiert, %2 bereits vorhanden. Achtung: Nettobeträge, Gebühren unbekannt.</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s).</source>
            <translation>%1 Auszahlung(en) importiert, %2 bereits vorhanden.</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — offen %3</translation>
        </message>
        <message>
            <source>Banques en ligne</source>
            <translation>Onlinebanken</translation>
        </message>
        <message>
            <source>Correspond à la dépense « %1 »</source>
            <translation>Entspricht der Ausgabe „%1“</translation>
        </message>
        <message>
            <source>Correspond à la recette « %1 »</source>
            <translation>Entspricht der Einnahme „%1“</translation>
        </message>
        <message>
            <source>Fichier illisible.</source>
            <translation>Unlesbare Datei.</translation>
        </message>
        <message>
            <source>Ignorés</source>
            <translation>Ignoriert</translation>
        </message>
        <message>
            <source>Néobanques et comptes pros</source>
            <translation>Neobanken und Geschäftskonten</translation>
        </message>
        <message>
            <source>Rapprochés</source>
            <translation>Abgeglichen</translation>
        </message>
        <message>
            <source>Règlement probable de %1 (%2)</source>
            <translation>Wahrscheinliche Zahlung von %1 (%2)</translation>
        </message>
        <message>
            <source>Réseaux bancaires</source>
            <translation>Bankennetze</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>Ohne Lieferant</translation>
        </message>
        <message>
            <source>Ventes déjà comptées par une boutique connectée retirées : %1 versement(s) entièrement, %2 en partie.</source>
            <translation>Bereits von einem verbundenen Shop erfasste Verkäufe entfernt: %1 Auszahlung(en) vollständig, %2 teilweise.</translation>
        </message>
        <message>
            <source>Versement Stripe</source>
            <translation>Stripe-Auszahlung</translation>
        </message>
        <message>
            <source>Virement Apple : ventes App Store</source>
            <translation>Apple-Überweisung: App-Store-Verkäufe</translation>
        </message>
        <message>
            <source>À traiter</source>
            <translation>Zu bearbeiten</translation>
        </message>
        <message>
            <source>Format Stripe non reconnu. Exportez le rapport « Rapprochement des versements » (colonnes gross, fee, net) ou la liste des versements (id, Amount, Arrival Date).</source>
            <translation>Stripe-Format nicht erkannt. Exportieren Sie den Bericht „Auszahlungsabgleich“ (Spalten gross, fee, net) oder die Auszahlungsliste (id, Amount, Arrival Date).</translation>
        </message>
        <message>
            <source>%1 versement(s) non importé(s) : ils peuvent contenir des ventes déjà comptées par une boutique. Importez le rapport détaillé « Rapprochement des versements ».</source>
            <translation>%1 Auszahlung(en) nicht importiert: Sie können bereits von einem Shop erfasste Verkäufe enthalten. Importieren Sie den detaillierten Bericht „Auszahlungsabgleich“.</translation>
        </message>
        <message>
            <source>App Store, Stripe et boutiques</source>
            <translation>App Store, Stripe und Shops</translation>
        </message>
        <message>
            <source>Apple vend vos apps et vous reverse chaque mois le produit de vos ventes. Votre recette est le montant reçu sur votre compte : importez votre relevé dans Banque, puis choisissez « Recette Ventes App Store » sur le virement d'Apple. Le détail par app reste dans App Store Connect (Paiements et rapports financiers).</source>
            <translation>Apple verkauft Ihre Apps und überweist Ihnen jeden Monat den Erlös Ihrer Verkäufe. Ihre Einnahme ist der auf Ihrem Konto eingegangene Betrag: Importieren Sie Ihren Kontoauszug unter Bank und wählen Sie bei Apples Überweisung „Einnahme App-Store-Verkäufe“. Die Einzelheiten je App bleiben in App Store Connect (Zahlungen und Finanzberichte).</translation>
        </message>
        <message>
            <source>Aucun relevé importé</source>
            <translation>Kein Kontoauszug importiert</translation>
        </message>
        <message>
            <source>Aucune banque de la liste ne correspond : choisissez « Autre banque… ».</source>
            <translation>Keine Bank der Liste passt: Wählen Sie „Andere Bank…“.</translation>
        </message>
        <message>
            <source>Aucune pour l'instant.</source>
            <translation>Noch keine.</translation>
        </message>
        <message>
            <source>Autre banque…</source>
            <translation>Andere Bank…</translation>
        </message>
        <message>
            <source>Banque du compte des factures</source>
            <translation>Bank des Rechnungskontos</translation>
        </message>
        <message>
            <source>Banque non renseignée</source>
            <translation>Bank nicht angegeben</translation>
        </message>
        <message>
            <source>Banque reconnue d'après l'IBAN</source>
            <translation>Bank anhand der IBAN erkannt</translation>
        </message>
        <message>
            <source>Boutiques en ligne</source>
            <translation>Onlineshops</translation>
        </message>
        <message>
            <source>Choisir %1</source>
            <translation>%1 wählen</translation>
        </message>
        <message>
            <source>Choisissez la banque du compte dans la liste.</source>
            <translation>Wählen Sie die Bank des Kontos in der Liste.</translation>
        </message>
        <message>
            <source>Choisissez la banque pour afficher son logo</source>
            <translation>Wählen Sie die Bank, um ihr Logo anzuzeigen</translation>
        </message>
        <message>
            <source>Code banque %1 : banque absente de la liste, choisissez « Autre banque… ».</source>
            <translation>Bankcode %1: Bank nicht in der Liste, wählen Sie „Andere Bank…“.</translation>
        </message>
        <message>
            <source>Colonnes du relevé</source>
            <translation>Spalten des Kontoauszugs</translation>
        </message>
        <message>
            <source>Compte</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Compte de l'entreprise</source>
            <translation>Firmenkonto</translation>
        </message>
        <message>
            <source>Crédit</source>
            <translation>Haben</translation>
        </message>
        <message>
            <source>Créer une dépense</source>
            <translation>Ausgabe anlegen</translation>
        </message>
        <message>
            <source>Demander l'icône de %1</source>
            <translation>Symbol von %1 anfordern</translation>
        </message>
        <message>
            <source>Débit</source>
            <translation>Soll</translation>
        </message>
        <message>
            <source>Débit et crédit dans deux colonnes</source>
            <translation>Soll und Haben in zwei Spalten</translation>
        </message>
        <message>
            <source>Délier</source>
            <translation>Verknüpfung lösen</translation>
        </message>
        <message>
            <source>Dépense : %1</source>
            <translation>Ausgabe: %1</translation>
        </message>
        <message>
            <source>Désactivé dans les Réglages</source>
            <translation>In den Einstellungen deaktiviert</translation>
        </message>
        <message>
            <source>En-tête non reconnu : indiquez les colonnes</source>
            <translation>Kopfzeile nicht erkannt: Geben Sie die Spalten an</translation>
        </message>
        <message>
            <source>Encaisser</source>
            <translation>Vereinnahmen</translation>
        </message>
        <message>
            <source>Encaisser une facture</source>
            <translation>Rechnung vereinnahmen</translation>
        </message>
        <message>
            <source>Ex. : Banque des Tilleuls</source>
            <translation>Z. B. Banque des Tilleuls</translation>
        </message>
        <message>
            <source>Exemple : %1</source>
            <translation>Beispiel: %1</translation>
        </message>
        <message>
            <source>Exportez vos opérations en CSV depuis votre banque (Bourso : Mes comptes › Exporter), puis importez-les. Un même relevé importé deux fois ne crée aucun doublon.</source>
            <translation>Exportieren Sie Ihre Umsätze als CSV aus Ihrer Bank (Bourso: Meine Konten › Exportieren) und importieren Sie sie dann. Ein zweimal importierter Kontoauszug erzeugt keine Dubletten.</translation>
        </message>
        <message>
            <source>Exports (*.csv *.txt);;Tous les fichiers (*)</source>
            <translation>Exporte (*.csv *.txt);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>IBAN de %1</source>
            <translation>IBAN von %1</translation>
        </message>
        <message>
            <source>IBAN des factures (Entreprise › Coordonnées)</source>
            <translation>IBAN der Rechnungen (Unternehmen › Kontaktdaten)</translation>
        </message>
        <message>
            <source>IBAN du compte (facultatif : la banque est reconnue d'après l'IBAN)</source>
            <translation>IBAN des Kontos (optional: Die Bank wird anhand der IBAN erkannt)</translation>
        </message>
        <message>
            <source>IBAN hors de France : choisissez la banque dans la liste.</source>
            <translation>IBAN außerhalb Frankreichs: Wählen Sie die Bank in der Liste.</translation>
        </message>
        <message>
            <source>IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).</source>
            <translation>Unvollständige oder falsche IBAN (die Prüfziffern stimmen nicht).</translation>
        </message>
        <message>
            <source>Ignorer ce mouvement</source>
            <translation>Diesen Umsatz ignorieren</translation>
        </message>
        <message>
            <source>Ignoré (virement interne, apport personnel…)</source>
            <translation>Ignoriert (interne Überweisung, private Einlage…)</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier PNG ou JPEG.</source>
            <translation>Unlesbares Bild: Wählen Sie eine PNG- oder JPEG-Datei.</translation>
        </message>
        <message>
            <source>Importer un export Stripe…</source>
            <translation>Stripe-Export importieren…</translation>
        </message>
        <message>
            <source>Importer un relevé CSV…</source>
            <translation>CSV-Kontoauszug importieren…</translation>
        </message>
        <message>
            <source>Informations banque</source>
            <translation>Bankangaben</translation>
        </message>
        <message>
            <source>Informations banque du compte (banque, logo)</source>
            <translation>Bankangaben des Kontos (Bank, Logo)</translation>
        </message>
        <message>
            <source>Informations banque…</source>
            <translation>Bankangaben…</translation>
        </message>
        <message>
            <source>Le logo n'a pas pu être enregistré</source>
            <translation>Das Logo konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Lier</source>
            <translation>Verknüpfen</translation>
        </message>
        <message>
            <source>Ligne des titres : %1</source>
            <translation>Titelzeile: %1</translation>
        </message>
        <message>
            <source>Logo demandé au site %1…</source>
            <translation>Logo von %1 angefordert…</translation>
        </message>
        <message>
            <source>Logo demandé…</source>
            <translation>Logo angefordert…</translation>
        </message>
        <message>
            <source>Logo du site</source>
            <translation>Logo der Website</translation>
        </message>
        <message>
            <source>Logo du site %1</source>
            <translation>Logo von %1</translation>
        </message>
        <message>
            <source>Logo du site indisponible (pas de réseau ou pas d'icône) : pastille aux couleurs de la banque.</source>
            <translation>Logo der Website nicht verfügbar (kein Netz oder kein Symbol): Plakette in den Farben der Bank.</translation>
        </message>
        <message>
            <source>Logo importé</source>
            <translation>Importiertes Logo</translation>
        </message>
        <message>
            <source>Nom de la banque</source>
            <translation>Name der Bank</translation>
        </message>
        <message>
            <source>Nom libre, avec votre logo si vous le souhaitez</source>
            <translation>Freier Name, auf Wunsch mit Ihrem Logo</translation>
        </message>
        <message>
            <source>Nom ou code banque</source>
            <translation>Name oder Bankcode</translation>
        </message>
        <message>
            <source>Pastille</source>
            <translation>Plakette</translation>
        </message>
        <message>
            <source>Pastille aux couleurs de la banque</source>
            <translation>Plakette in den Farben der Bank</translation>
        </message>
        <message>
            <source>Pastille aux couleurs de la banque (logo du site désactivé dans les Réglages)</source>
            <translation>Plakette in den Farben der Bank (Logo der Website in den Einstellungen deaktiviert)</translation>
        </message>
        <message>
            <source>Payer</source>
            <translation>Bezahlen</translation>
        </message>
        <message>
            <source>Recette : %1</source>
            <translation>Einnahme: %1</translation>
        </message>
        <message>
            <source>Recette sans facture</source>
            <translation>Einnahme ohne Rechnung</translation>
        </message>
        <message>
            <source>Recette « Ventes App Store »</source>
            <translation>Einnahme „App-Store-Verkäufe“</translation>
        </message>
        <message>
            <source>Recettes en ligne enregistrées</source>
            <translation>Erfasste Online-Einnahmen</translation>
        </message>
        <message>
            <source>Rechercher une banque</source>
            <translation>Bank suchen</translation>
        </message>
        <message>
            <source>Reconnue d'après l'IBAN</source>
            <translation>Anhand der IBAN erkannt</translation>
        </message>
        <message>
            <source>Relevés (*.csv *.tsv *.txt);;Tous les fichiers (*)</source>
            <translation>Kontoauszüge (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Relier à la dépense</source>
            <translation>Mit der Ausgabe verknüpfen</translation>
        </message>
        <message>
            <source>Relier à la dépense à payer : elle est marquée payée à la date du mouvement</source>
            <translation>Mit der offenen Ausgabe verknüpfen: Sie wird zum Datum des Umsatzes als bezahlt markiert</translation>
        </message>
        <message>
            <source>Rien ici</source>
            <translation>Hier ist nichts</translation>
        </message>
        <message>
            <source>Régler une dépense à payer</source>
            <translation>Offene Ausgabe begleichen</translation>
        </message>
        <message>
            <source>Rétablir</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Tous les comptes</source>
            <translation>Alle Konten</translation>
        </message>
        <message>
            <source>Vous vendez directement à vos clients : le chiffre d'affaires est le montant brut payé, les frais Stripe sont une dépense. Dans Stripe : Rapports › Rapprochement des versements › Télécharger (colonnes gross, fee, net). À défaut, l'export des versements donne le seul montant net.</source>
            <translation>Sie verkaufen direkt an Ihre Kunden: Der Umsatz ist der gezahlte Bruttobetrag, die Stripe-Gebühren sind eine Ausgabe. In Stripe: Berichte › Auszahlungsabgleich › Herunterladen (Spalten gross, fee, net). Ersatzweise liefert der Auszahlungsexport nur den Nettobetrag.</translation>
        </message>
    </context>
</TS>
