<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Administration</source>
            <translation>Behörden</translation>
        </message>
        <message>
            <source>Outils</source>
            <translation>Werkzeuge</translation>
        </message>
        <message>
            <source>Fiche publique de l'entreprise</source>
            <translation>Öffentlicher Unternehmenseintrag</translation>
        </message>
        <message>
            <source>Déclaration du chiffre d'affaires et paiement des cotisations</source>
            <translation>Umsatzmeldung und Zahlung der Sozialbeiträge</translation>
        </message>
        <message>
            <source>CFE, messagerie avec le SIE, compte fiscal</source>
            <translation>CFE, Nachrichten an das Finanzamt (SIE), Steuerkonto</translation>
        </message>
        <message>
            <source>Déclaration de revenus (2042-C-PRO) chaque printemps</source>
            <translation>Einkommensteuererklärung (2042-C-PRO) jedes Frühjahr</translation>
        </message>
        <message>
            <source>Modification (déménagement), mise en sommeil, cessation</source>
            <translation>Änderungen (Umzug), Ruhen, Aufgabe</translation>
        </message>
        <message>
            <source>Annuaire des entreprises : SIREN, SIRET, état administratif</source>
            <translation>Unternehmensverzeichnis: SIREN, SIRET, Verwaltungsstatus</translation>
        </message>
        <message>
            <source>Fiches officielles : CFE, déclarations, fermeture</source>
            <translation>Offizielle Merkblätter: CFE, Erklärungen, Schließung</translation>
        </message>
        <message>
            <source>Ventes d'apps, paiements, rapports financiers</source>
            <translation>App-Verkäufe, Zahlungen, Finanzberichte</translation>
        </message>
        <message>
            <source>Paiements en ligne, versements, rapports</source>
            <translation>Online-Zahlungen, Auszahlungen, Berichte</translation>
        </message>
        <message>
            <source>Compte professionnel</source>
            <translation>Geschäftskonto</translation>
        </message>
    </context>
</TS>
