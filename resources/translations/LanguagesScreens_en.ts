<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Administration</source>
            <translation>Administration</translation>
        </message>
        <message>
            <source>Outils</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>Fiche publique de l'entreprise</source>
            <translation>Public company record</translation>
        </message>
        <message>
            <source>Déclaration du chiffre d'affaires et paiement des cotisations</source>
            <translation>Turnover declaration and contribution payments</translation>
        </message>
        <message>
            <source>CFE, messagerie avec le SIE, compte fiscal</source>
            <translation>CFE, messages with the business tax office (SIE), tax account</translation>
        </message>
        <message>
            <source>Déclaration de revenus (2042-C-PRO) chaque printemps</source>
            <translation>Income tax return (2042-C-PRO) every spring</translation>
        </message>
        <message>
            <source>Modification (déménagement), mise en sommeil, cessation</source>
            <translation>Changes (moving), dormancy, closing down</translation>
        </message>
        <message>
            <source>Annuaire des entreprises : SIREN, SIRET, état administratif</source>
            <translation>Company directory: SIREN, SIRET, administrative status</translation>
        </message>
        <message>
            <source>Fiches officielles : CFE, déclarations, fermeture</source>
            <translation>Official guides: CFE, returns, closing down</translation>
        </message>
        <message>
            <source>Ventes d'apps, paiements, rapports financiers</source>
            <translation>App sales, payments, financial reports</translation>
        </message>
        <message>
            <source>Paiements en ligne, versements, rapports</source>
            <translation>Online payments, payouts, reports</translation>
        </message>
        <message>
            <source>Compte professionnel</source>
            <translation>Business account</translation>
        </message>
    </context>
</TS>
