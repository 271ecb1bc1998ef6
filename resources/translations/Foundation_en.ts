<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Français</source>
            <translation>French</translation>
        </message>
        <message>
            <source>Anglais</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Espagnol</source>
            <translation>Spanish</translation>
        </message>
        <message>
            <source>Allemand</source>
            <translation>German</translation>
        </message>
        <message>
            <source>Le montant dépasse la capacité de calcul : vérifiez les quantités et les prix saisis.</source>
            <translation>The amount exceeds what can be calculated: check the quantities and prices entered.</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur enregistrée n'a pas la forme attendue.</source>
            <translation>Unreadable data: the stored value does not have the expected form.</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur « %1 » n'a pas la forme attendue.</source>
            <translation>Unreadable data: the value “%1” does not have the expected form.</translation>
        </message>
        <message>
            <source>Libéral non réglementé (BNC, SSI)</source>
            <translation>Unregulated liberal profession (BNC, SSI)</translation>
        </message>
        <message>
            <source>Libéral réglementé (BNC, CIPAV)</source>
            <translation>Regulated liberal profession (BNC, CIPAV)</translation>
        </message>
        <message>
            <source>Prestations de services commerciales (BIC)</source>
            <translation>Commercial services (BIC)</translation>
        </message>
        <message>
            <source>Prestations de services artisanales (BIC)</source>
            <translation>Craft services (BIC)</translation>
        </message>
        <message>
            <source>Vente de marchandises (BIC)</source>
            <translation>Sale of goods (BIC)</translation>
        </message>
    </context>
</TS>
