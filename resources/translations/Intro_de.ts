<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Devis et factures conformes</source>
            <translation>Rechtskonforme Angebote und Rechnungen</translation>
        </message>
        <message>
            <source>Micro, réel ou société</source>
            <translation>Kleinunternehmer, Bilanzierung oder Gesellschaft</translation>
        </message>
        <message>
            <source>Mentions obligatoires, numérotation continue, PDF et Factur-X.</source>
            <translation>Pflichtangaben, fortlaufende Nummerierung, PDF und Factur-X.</translation>
        </message>
        <message>
            <source>Estimations URSSAF, aide à la 2035, clôture de l'exercice et export pour l'expert-comptable.</source>
            <translation>URSSAF-Schätzungen, Hilfe zum Formular 2035, Jahresabschluss und Export für den Steuerberater.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires, seuils, cotisations estimées</source>
            <translation>Umsatz, Schwellenwerte, geschätzte Beiträge</translation>
        </message>
        <message>
            <source>EI au réel</source>
            <translation>Einzelunternehmen mit Bilanzierung</translation>
        </message>
        <message>
            <source>Livre-journal, immobilisations, aide à la 2035</source>
            <translation>Journal, Anlagevermögen, Hilfe zum Formular 2035</translation>
        </message>
        <message>
            <source>EURL ou SASU</source>
            <translation>EURL oder SASU</translation>
        </message>
        <message>
            <source>Clôture et export pour l'expert-comptable</source>
            <translation>Abschluss und Export für den Steuerberater</translation>
        </message>
        <message>
            <source>Présentation de Tavolin</source>
            <translation>Tavolin-Vorstellung</translation>
        </message>
        <message>
            <source>Suivant</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Étape %1 sur %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>Revoir la présentation</source>
            <translation>Vorstellung erneut ansehen</translation>
        </message>
        <message>
            <source>Passer</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Sur votre ordinateur</source>
            <translation>Auf Ihrem Computer</translation>
        </message>
        <message>
            <source>Vos données restent sur cet ordinateur, sans compte à créer, en français, anglais, espagnol et allemand.</source>
            <translation>Ihre Daten bleiben auf diesem Computer, ohne Konto, auf Französisch, Englisch, Spanisch und Deutsch.</translation>
        </message>
    </context>
</TS>
