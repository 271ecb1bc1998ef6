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
    </context>
</TS>
