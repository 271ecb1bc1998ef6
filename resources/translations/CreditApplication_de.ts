<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Imputation</source>
            <translation>Verrechnung</translation>
        </message>
        <message>
            <source>Imputer sur une autre facture…</source>
            <translation>Mit einer anderen Rechnung verrechnen…</translation>
        </message>
        <message>
            <source>Imputation sur facture</source>
            <translation>Verrechnung mit Rechnung</translation>
        </message>
        <message>
            <source>Montant imputé (€)</source>
            <translation>Verrechneter Betrag (€)</translation>
        </message>
        <message>
            <source>Date de l'imputation</source>
            <translation>Datum der Verrechnung</translation>
        </message>
        <message>
            <source>Aucune autre facture de ce client n'attend de paiement.</source>
            <translation>Keine andere Rechnung dieses Kunden wartet auf Zahlung.</translation>
        </message>
        <message>
            <source>Au plus %1 : ce que le client a payé au-delà de la facture %2, avoirs déduits (%3), sans dépasser ce que la facture %4 doit encore (%5).</source>
            <translation>Höchstens %1: was der Kunde über die Rechnung %2 hinaus gezahlt hat, Gutschriften abgezogen (%3), und nicht mehr, als die Rechnung %4 noch schuldet (%5).</translation>
        </message>
        <message>
            <source>%1 — reste %2</source>
            <translation>%1 — offen %2</translation>
        </message>
        <message>
            <source>Aucune facture en attente</source>
            <translation>Keine offene Rechnung</translation>
        </message>
        <message>
            <source>Facture à régler</source>
            <translation>Zu begleichende Rechnung</translation>
        </message>
        <message>
            <source>Une imputation porte au plus sur ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.</source>
            <translation>Eine Verrechnung umfasst höchstens, was der Kunde über das hinaus gezahlt hat, was die Rechnung noch schuldet, Gutschriften abgezogen: %1.</translation>
        </message>
        <message>
            <source>Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à imputer.</source>
            <translation>Der Kunde hat nichts über das hinaus gezahlt, was die Rechnung noch schuldet, Gutschriften abgezogen: Es gibt nichts zu verrechnen.</translation>
        </message>
        <message>
            <source>Une imputation règle au plus ce que la facture %1 doit encore : %2.</source>
            <translation>Eine Verrechnung begleicht höchstens, was die Rechnung %1 noch schuldet: %2.</translation>
        </message>
        <message>
            <source>La facture %1 ne doit plus rien : rien ne peut y être imputé.</source>
            <translation>Die Rechnung %1 schuldet nichts mehr: Es kann nichts mit ihr verrechnet werden.</translation>
        </message>
        <message>
            <source>L'argent d'un client ne règle que ses propres factures : choisissez une facture de ce client.</source>
            <translation>Das Geld eines Kunden begleicht nur dessen eigene Rechnungen: Wählen Sie eine Rechnung dieses Kunden.</translation>
        </message>
        <message>
            <source>Une imputation se fait d'une facture en euros sur une autre facture en euros.</source>
            <translation>Eine Verrechnung erfolgt von einer Rechnung in Euro auf eine andere Rechnung in Euro.</translation>
        </message>
        <message>
            <source>Une imputation en sens inverse, datée d'aujourd'hui, annulera celle-ci sur les deux factures : l'argent du client revient sur la facture qui le détenait.</source>
            <translation>Eine Verrechnung in umgekehrter Richtung mit dem heutigen Datum hebt diese auf beiden Rechnungen auf: Das Geld des Kunden kehrt zu der Rechnung zurück, die es hielt.</translation>
        </message>
        <message>
            <source>Supprimer cette imputation ?</source>
            <translation>Diese Verrechnung löschen?</translation>
        </message>
        <message>
            <source>Elle est retirée des deux factures : l'argent du client revient sur celle qui le détenait, l'autre le doit de nouveau.</source>
            <translation>Sie wird von beiden Rechnungen entfernt: Das Geld des Kunden kehrt zu der Rechnung zurück, die es hielt, und die andere schuldet es wieder.</translation>
        </message>
    </context>
</TS>
