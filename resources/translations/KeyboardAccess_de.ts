<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Abandonner la saisie ?</source>
            <translation>Eingaben verwerfen?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans cette fenêtre sera perdu.</source>
            <translation>Ihre Eingaben in diesem Fenster gehen verloren.</translation>
        </message>
        <message>
            <source>Abandonner</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Continuer la saisie</source>
            <translation>Weiter bearbeiten</translation>
        </message>
        <message>
            <source>Afficher</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Année</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Détail</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Fréquence</source>
            <translation>Häufigkeit</translation>
        </message>
        <message>
            <source>Horizon</source>
            <translation>Zeitraum</translation>
        </message>
        <message>
            <source>Langue des conditions</source>
            <translation>Sprache der Bedingungen</translation>
        </message>
        <message>
            <source>Langue du modèle</source>
            <translation>Sprache der Vorlage</translation>
        </message>
        <message>
            <source>Modèle</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>Part du devis</source>
            <translation>Anteil des Angebots</translation>
        </message>
        <message>
            <source>Quantité</source>
            <translation>Menge</translation>
        </message>
        <message>
            <source>Rechercher un devis ou une facture</source>
            <translation>Angebot oder Rechnung suchen</translation>
        </message>
        <message>
            <source>Texte du modèle</source>
            <translation>Text der Vorlage</translation>
        </message>
        <message>
            <source>Type de client</source>
            <translation>Kundenart</translation>
        </message>
    </context>
</TS>
