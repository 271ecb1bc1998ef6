<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 · en retard</source>
            <translation>%1 · überfällig</translation>
        </message>
        <message>
            <source>%1 · à payer</source>
            <translation>%1 · zu zahlen</translation>
        </message>
        <message>
            <source>Compter les devis acceptés à facturer (probables)</source>
            <translation>Angenommene, noch abzurechnende Angebote einrechnen (wahrscheinlich)</translation>
        </message>
        <message>
            <source>Cotisations URSSAF</source>
            <translation>URSSAF-Beiträge</translation>
        </message>
        <message>
            <source>Devis %1 accepté, à facturer</source>
            <translation>Angebot %1 angenommen, abzurechnen</translation>
        </message>
        <message>
            <source>Décaissements</source>
            <translation>Auszahlungen</translation>
        </message>
        <message>
            <source>Décaissements prévus</source>
            <translation>Geplante Auszahlungen</translation>
        </message>
        <message>
            <source>Dépense à payer</source>
            <translation>Offene Ausgabe</translation>
        </message>
        <message>
            <source>Encaissements attendus</source>
            <translation>Erwartete Einnahmen</translation>
        </message>
        <message>
            <source>Estimation : les cotisations URSSAF sont calculées aux taux de votre régime sur les encaissements reçus et attendus de chaque période ; les dépenses ponctuelles et la CFE ne sont pas comptées.</source>
            <translation>Schätzung: Die URSSAF-Beiträge werden mit den Sätzen Ihres Regimes auf die erhaltenen und erwarteten Einnahmen jedes Zeitraums berechnet; einmalige Ausgaben und die CFE sind nicht berücksichtigt.</translation>
        </message>
        <message>
            <source>Estimation : les dépenses à payer comptent à leur échéance ; les autres dépenses ponctuelles, les impôts, les charges sociales et la CFE ne sont pas comptés.</source>
            <translation>Schätzung: Offene Ausgaben zählen zu ihrer Fälligkeit; andere einmalige Ausgaben, Steuern, Sozialabgaben und die CFE sind nicht berücksichtigt.</translation>
        </message>
        <message>
            <source>Estimation, chiffre d'affaires de la période : %1</source>
            <translation>Schätzung, Umsatz des Zeitraums: %1</translation>
        </message>
        <message>
            <source>Facture %1 · en retard</source>
            <translation>Rechnung %1 · überfällig</translation>
        </message>
        <message>
            <source>Mois par mois</source>
            <translation>Monat für Monat</translation>
        </message>
        <message>
            <source>Probable</source>
            <translation>Wahrscheinlich</translation>
        </message>
        <message>
            <source>Prévisionnel sur %1 mois</source>
            <translation>Prognose über %1 Monate</translation>
        </message>
        <message>
            <source>Solde</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Solde actuel du compte professionnel</source>
            <translation>Aktueller Saldo des Geschäftskontos</translation>
        </message>
        <message>
            <source>Solde fin de mois : %1</source>
            <translation>Saldo zum Monatsende: %1</translation>
        </message>
        <message>
            <source>Solde prévu</source>
            <translation>Erwarteter Saldo</translation>
        </message>
        <message>
            <source>Solde prévu fin %1</source>
            <translation>Erwarteter Saldo Ende %1</translation>
        </message>
        <message>
            <source>dépenses récurrentes, URSSAF</source>
            <translation>wiederkehrende Ausgaben, URSSAF</translation>
        </message>
        <message>
            <source>dépenses à payer et récurrentes</source>
            <translation>offene und wiederkehrende Ausgaben</translation>
        </message>
        <message>
            <source>factures, récurrences</source>
            <translation>Rechnungen, Wiederholungen</translation>
        </message>
        <message>
            <source>factures, récurrences, devis</source>
            <translation>Rechnungen, Wiederholungen, Angebote</translation>
        </message>
        <message>
            <source>passe sous zéro dans l'horizon</source>
            <translation>fällt im Zeitraum unter null</translation>
        </message>
        <message>
            <source>toujours positif</source>
            <translation>immer positiv</translation>
        </message>
    </context>
</TS>
