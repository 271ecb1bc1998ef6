<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>dont TVA due à la date des factures et avoirs (biens, option pour les débits) %1</source>
            <translation>davon USt fällig zum Datum der Rechnungen und Gutschriften (Waren, Option zur Sollbesteuerung) %1</translation>
        </message>
        <message>
            <source> · 1 facture mixte (biens et services) déclarée en entier à sa date</source>
            <translation> · 1 gemischte Rechnung (Waren und Dienstleistungen) vollständig zu ihrem Datum erklärt</translation>
        </message>
        <message>
            <source> · %1 factures mixtes (biens et services) déclarées en entier à leur date</source>
            <translation> · %1 gemischte Rechnungen (Waren und Dienstleistungen) vollständig zu ihrem Datum erklärt</translation>
        </message>
        <message>
            <source>Livraisons de biens, et prestations sous l'option pour les débits : TVA due à la date de la facture, qu'elle soit payée ou non, et reprise à la date de l'avoir. Une facture mixte (biens et services) est déclarée en entier à sa date.</source>
            <translation>Warenlieferungen und Dienstleistungen mit Option zur Sollbesteuerung (débits): USt fällig zum Rechnungsdatum, ob bezahlt oder nicht, und zum Datum der Gutschrift zurückgenommen. Eine gemischte Rechnung (Waren und Dienstleistungen) wird vollständig zu ihrem Datum erklärt.</translation>
        </message>
    </context>
</TS>
