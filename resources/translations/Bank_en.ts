<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 mouvement(s) importé(s), %2 déjà présent(s), %3 ligne(s) illisible(s) ignorée(s).</source>
            <translation>%1 transaction(s) imported, %2 already present, %3 unreadable line(s) skipped.</translation>
        </message>
        <message>
            <source>%1 mouvement(s) à traiter</source>
            <translation>%1 transaction(s) to process</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s). Attention : montants nets, frais inconnus.</source>
            <translation>%1 payout(s) imported, %2 already present. Note: net amounts, fees unknown.</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s).</source>
            <translation>%1 payout(s) imported, %2 already present.</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — %3 left</translation>
        </message>
        <message>
            <source>Banques en ligne</source>
            <translation>Online banks</translation>
        </message>
        <message>
            <source>Correspond à la dépense « %1 »</source>
            <translation>Matches the expense “%1”</translation>
        </message>
        <message>
            <source>Correspond à la recette « %1 »</source>
            <translation>Matches the receipt “%1”</translation>
        </message>
        <message>
            <source>Fichier illisible.</source>
            <translation>Unreadable file.</translation>
        </message>
        <message>
            <source>Ignorés</source>
            <translation>Ignored</translation>
        </message>
        <message>
            <source>Néobanques et comptes pros</source>
            <translation>Neobanks and business accounts</translation>
        </message>
        <message>
            <source>Rapprochés</source>
            <translation>Matched</translation>
        </message>
        <message>
            <source>Règlement probable de %1 (%2)</source>
            <translation>Likely payment of %1 (%2)</translation>
        </message>
        <message>
            <source>Réseaux bancaires</source>
            <translation>Bank networks</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>No supplier</translation>
        </message>
        <message>
            <source>Ventes déjà comptées par une boutique connectée retirées : %1 versement(s) entièrement, %2 en partie.</source>
            <translation>Sales already counted by a connected shop removed: %1 payout(s) entirely, %2 partly.</translation>
        </message>
        <message>
            <source>Versement Stripe</source>
            <translation>Stripe payout</translation>
        </message>
        <message>
            <source>Virement Apple : ventes App Store</source>
            <translation>Apple transfer: App Store sales</translation>
        </message>
        <message>
            <source>À traiter</source>
            <translation>To process</translation>
        </message>
        <message>
            <source>Format Stripe non reconnu. Exportez le rapport « Rapprochement des versements » (colonnes gross, fee, net) ou la liste des versements (id, Amount, Arrival Date).</source>
            <translation>Stripe format not recognised. Export the “Payout reconciliation” report (columns gross, fee, net) or the payout list (id, Amount, Arrival Date).</translation>
        </message>
        <message>
            <source>%1 versement(s) non importé(s) : ils peuvent contenir des ventes déjà comptées par une boutique. Importez le rapport détaillé « Rapprochement des versements ».</source>
            <translation>%1 payout(s) not imported: they may contain sales already counted by a shop. Import the detailed “Payout reconciliation” report.</translation>
        </message>
    </context>
</TS>
