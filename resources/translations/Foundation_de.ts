<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Français</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>Anglais</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Espagnol</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Allemand</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Le montant dépasse la capacité de calcul : vérifiez les quantités et les prix saisis.</source>
            <translation>Der Betrag übersteigt die Rechenkapazität: Prüfen Sie die eingegebenen Mengen und Preise.</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur enregistrée n'a pas la forme attendue.</source>
            <translation>Unlesbare Daten: Der gespeicherte Wert hat nicht die erwartete Form.</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur « %1 » n'a pas la forme attendue.</source>
            <translation>Unlesbare Daten: Der Wert „%1“ hat nicht die erwartete Form.</translation>
        </message>
        <message>
            <source>Libéral non réglementé (BNC, SSI)</source>
            <translation>Nicht reglementierter freier Beruf (BNC, SSI)</translation>
        </message>
        <message>
            <source>Libéral réglementé (BNC, CIPAV)</source>
            <translation>Reglementierter freier Beruf (BNC, CIPAV)</translation>
        </message>
        <message>
            <source>Prestations de services commerciales (BIC)</source>
            <translation>Kaufmännische Dienstleistungen (BIC)</translation>
        </message>
        <message>
            <source>Prestations de services artisanales (BIC)</source>
            <translation>Handwerkliche Dienstleistungen (BIC)</translation>
        </message>
        <message>
            <source>Vente de marchandises (BIC)</source>
            <translation>Warenverkauf (BIC)</translation>
        </message>
    </context>
</TS>
