<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Montant de l'avoir</source>
            <translation>Gutschriftsbetrag</translation>
        </message>
        <message>
            <source>Montant TTC</source>
            <translation>Betrag inkl. MwSt.</translation>
        </message>
        <message>
            <source>Payé %1 · reste %2</source>
            <translation>Bezahlt %1 · offen %2</translation>
        </message>
        <message>
            <source>en retard de %1 j</source>
            <translation>%1 T überfällig</translation>
        </message>
        <message>
            <source>aujourd'hui</source>
            <translation>heute</translation>
        </message>
        <message>
            <source>dans %1 j</source>
            <translation>in %1 T</translation>
        </message>
        <message>
            <source>Émis le</source>
            <translation>Ausgestellt am</translation>
        </message>
        <message>
            <source>Envoyé le</source>
            <translation>Gesendet am</translation>
        </message>
        <message>
            <source>Paiements</source>
            <translation>Zahlungen</translation>
        </message>
        <message>
            <source>Aucun paiement enregistré.</source>
            <translation>Keine Zahlung erfasst.</translation>
        </message>
        <message>
            <source>Échéance dépassée</source>
            <translation>Fälligkeit überschritten</translation>
        </message>
        <message>
            <source>Relancée %1 fois, la dernière le %2</source>
            <translation>Erinnerungen: %1, zuletzt am %2</translation>
        </message>
    </context>
</TS>
