<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Devis et factures conformes</source>
            <translation>Compliant quotes and invoices</translation>
        </message>
        <message>
            <source>Micro, réel ou société</source>
            <translation>Micro, real regime or company</translation>
        </message>
        <message>
            <source>Mentions obligatoires, numérotation continue, PDF et Factur-X.</source>
            <translation>Mandatory notices, continuous numbering, PDF and Factur-X.</translation>
        </message>
        <message>
            <source>Estimations URSSAF, aide à la 2035, clôture de l'exercice et export pour l'expert-comptable.</source>
            <translation>URSSAF estimates, help with form 2035, year-end closing and export for your accountant.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires, seuils, cotisations estimées</source>
            <translation>Turnover, thresholds, estimated contributions</translation>
        </message>
        <message>
            <source>EI au réel</source>
            <translation>Sole trader, real regime</translation>
        </message>
        <message>
            <source>Livre-journal, immobilisations, aide à la 2035</source>
            <translation>Journal, fixed assets, help with form 2035</translation>
        </message>
        <message>
            <source>EURL ou SASU</source>
            <translation>EURL or SASU</translation>
        </message>
        <message>
            <source>Clôture et export pour l'expert-comptable</source>
            <translation>Closing and export for your accountant</translation>
        </message>
        <message>
            <source>Présentation de Tavolin</source>
            <translation>Tavolin presentation</translation>
        </message>
        <message>
            <source>Suivant</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Étape %1 sur %2</source>
            <translation>Step %1 of %2</translation>
        </message>
        <message>
            <source>Revoir la présentation</source>
            <translation>Show the presentation again</translation>
        </message>
        <message>
            <source>Passer</source>
            <translation>Skip</translation>
        </message>
        <message>
            <source>Sur votre ordinateur</source>
            <translation>On your computer</translation>
        </message>
        <message>
            <source>Vos données restent sur cet ordinateur, sans compte à créer, en français, anglais, espagnol et allemand.</source>
            <translation>Your data stays on this computer, with no account to create, in French, English, Spanish and German.</translation>
        </message>
    </context>
</TS>
