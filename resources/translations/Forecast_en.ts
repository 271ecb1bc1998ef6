<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 · en retard</source>
            <translation>%1 · overdue</translation>
        </message>
        <message>
            <source>%1 · à payer</source>
            <translation>%1 · to pay</translation>
        </message>
        <message>
            <source>Compter les devis acceptés à facturer (probables)</source>
            <translation>Count accepted quotes still to invoice (probable)</translation>
        </message>
        <message>
            <source>Cotisations URSSAF</source>
            <translation>URSSAF contributions</translation>
        </message>
        <message>
            <source>Devis %1 accepté, à facturer</source>
            <translation>Quote %1 accepted, to invoice</translation>
        </message>
        <message>
            <source>Décaissements</source>
            <translation>Outflows</translation>
        </message>
        <message>
            <source>Décaissements prévus</source>
            <translation>Planned outflows</translation>
        </message>
        <message>
            <source>Dépense à payer</source>
            <translation>Bill to pay</translation>
        </message>
        <message>
            <source>Encaissements attendus</source>
            <translation>Expected inflows</translation>
        </message>
        <message>
            <source>Estimation : les cotisations URSSAF sont calculées aux taux de votre régime sur les encaissements reçus et attendus de chaque période ; les dépenses ponctuelles et la CFE ne sont pas comptées.</source>
            <translation>Estimate: URSSAF contributions are computed at your regime's rates on the receipts received and expected in each period; one-off expenses and the CFE are not counted.</translation>
        </message>
        <message>
            <source>Estimation : les dépenses à payer comptent à leur échéance ; les autres dépenses ponctuelles, les impôts, les charges sociales et la CFE ne sont pas comptés.</source>
            <translation>Estimate: bills to pay count on their due date; other one-off expenses, taxes, social charges and the CFE are not counted.</translation>
        </message>
        <message>
            <source>Estimation, chiffre d'affaires de la période : %1</source>
            <translation>Estimate, turnover of the period: %1</translation>
        </message>
        <message>
            <source>Facture %1 · en retard</source>
            <translation>Invoice %1 · overdue</translation>
        </message>
        <message>
            <source>Mois par mois</source>
            <translation>Month by month</translation>
        </message>
        <message>
            <source>Probable</source>
            <translation>Probable</translation>
        </message>
        <message>
            <source>Prévisionnel sur %1 mois</source>
            <translation>Forecast over %1 months</translation>
        </message>
        <message>
            <source>Solde</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Solde actuel du compte professionnel</source>
            <translation>Current balance of the business account</translation>
        </message>
        <message>
            <source>Solde fin de mois : %1</source>
            <translation>Month-end balance: %1</translation>
        </message>
        <message>
            <source>Solde prévu</source>
            <translation>Expected balance</translation>
        </message>
        <message>
            <source>Solde prévu fin %1</source>
            <translation>Expected balance end of %1</translation>
        </message>
        <message>
            <source>dépenses récurrentes, URSSAF</source>
            <translation>recurring expenses, URSSAF</translation>
        </message>
        <message>
            <source>dépenses à payer et récurrentes</source>
            <translation>bills to pay and recurring expenses</translation>
        </message>
        <message>
            <source>factures, récurrences</source>
            <translation>invoices, recurrences</translation>
        </message>
        <message>
            <source>factures, récurrences, devis</source>
            <translation>invoices, recurrences, quotes</translation>
        </message>
        <message>
            <source>passe sous zéro dans l'horizon</source>
            <translation>goes below zero within the horizon</translation>
        </message>
        <message>
            <source>toujours positif</source>
            <translation>always positive</translation>
        </message>
    </context>
</TS>
