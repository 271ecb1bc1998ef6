<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Abandonner la saisie ?</source>
            <translation>Discard what you typed?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans cette fenêtre sera perdu.</source>
            <translation>What you typed in this window will be lost.</translation>
        </message>
        <message>
            <source>Abandonner</source>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Continuer la saisie</source>
            <translation>Keep editing</translation>
        </message>
        <message>
            <source>Afficher</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Année</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Détail</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Fréquence</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <source>Horizon</source>
            <translation>Horizon</translation>
        </message>
        <message>
            <source>Langue des conditions</source>
            <translation>Language of the terms</translation>
        </message>
        <message>
            <source>Langue du modèle</source>
            <translation>Template language</translation>
        </message>
        <message>
            <source>Modèle</source>
            <translation>Template</translation>
        </message>
        <message>
            <source>Part du devis</source>
            <translation>Share of the quote</translation>
        </message>
        <message>
            <source>Quantité</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Rechercher un devis ou une facture</source>
            <translation>Search quotes and invoices</translation>
        </message>
        <message>
            <source>Texte du modèle</source>
            <translation>Template text</translation>
        </message>
        <message>
            <source>Type de client</source>
            <translation>Client type</translation>
        </message>
    </context>
</TS>
