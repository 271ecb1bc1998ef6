<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 — %2 — à rembourser %3</source>
            <translation>%1 — %2 — %3 zu erstatten</translation>
        </message>
        <message>
            <source>Au plus %1 : ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits.</source>
            <translation>Höchstens %1: was der Kunde über den noch offenen Rechnungsbetrag hinaus bezahlt hat, Gutschriften abgezogen.</translation>
        </message>
        <message>
            <source>Avoir %1 · facture %2</source>
            <translation>Gutschrift %1 · Rechnung %2</translation>
        </message>
        <message>
            <source>Date du remboursement</source>
            <translation>Erstattungsdatum</translation>
        </message>
        <message>
            <source>Enregistrer un remboursement</source>
            <translation>Erstattung erfassen</translation>
        </message>
        <message>
            <source>Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à rembourser.</source>
            <translation>Der Kunde hat nichts über den noch offenen Rechnungsbetrag hinaus bezahlt, Gutschriften abgezogen: Es gibt nichts zu erstatten.</translation>
        </message>
        <message>
            <source>Montant remboursé (€)</source>
            <translation>Erstatteter Betrag (€)</translation>
        </message>
        <message>
            <source>Montant remboursé en %1</source>
            <translation>Erstatteter Betrag in %1</translation>
        </message>
        <message>
            <source>Montant remboursé en euros (livre des recettes)</source>
            <translation>Erstatteter Betrag in Euro (Einnahmenbuch)</translation>
        </message>
        <message>
            <source>Payé %1 · avoirs %2 · à rembourser %3</source>
            <translation>Bezahlt %1 · Gutschriften %2 · %3 zu erstatten</translation>
        </message>
        <message>
            <source>Payé %1 · à rembourser %2</source>
            <translation>Bezahlt %1 · %2 zu erstatten</translation>
        </message>
        <message>
            <source>Remboursement au client</source>
            <translation>Erstattung an den Kunden</translation>
        </message>
        <message>
            <source>Remboursement d'un avoir</source>
            <translation>Erstattung einer Gutschrift</translation>
        </message>
        <message>
            <source>Un remboursement rend au plus ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.</source>
            <translation>Eine Erstattung gibt höchstens zurück, was der Kunde über den noch offenen Rechnungsbetrag hinaus bezahlt hat, Gutschriften abgezogen: %1.</translation>
        </message>
    </context>
</TS>
