<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Montant de l'avoir</source>
            <translation>Credit note amount</translation>
        </message>
        <message>
            <source>Montant TTC</source>
            <translation>Amount incl. VAT</translation>
        </message>
        <message>
            <source>Payé %1 · reste %2</source>
            <translation>Paid %1 · %2 left</translation>
        </message>
        <message>
            <source>en retard de %1 j</source>
            <translation>%1 d late</translation>
        </message>
        <message>
            <source>aujourd'hui</source>
            <translation>today</translation>
        </message>
        <message>
            <source>dans %1 j</source>
            <translation>in %1 d</translation>
        </message>
        <message>
            <source>Émis le</source>
            <translation>Issued on</translation>
        </message>
        <message>
            <source>Envoyé le</source>
            <translation>Sent on</translation>
        </message>
        <message>
            <source>Paiements</source>
            <translation>Payments</translation>
        </message>
        <message>
            <source>Aucun paiement enregistré.</source>
            <translation>No payment recorded.</translation>
        </message>
        <message>
            <source>Échéance dépassée</source>
            <translation>Past due date</translation>
        </message>
        <message>
            <source>Relancée %1 fois, la dernière le %2</source>
            <translation>Reminders sent: %1, last on %2</translation>
        </message>
    </context>
</TS>
