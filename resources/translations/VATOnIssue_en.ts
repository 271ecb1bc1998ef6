<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>dont TVA due à la date des factures et avoirs (biens, option pour les débits) %1</source>
            <translation>of which VAT due on the date of invoices and credit notes (goods, option for débits) %1</translation>
        </message>
        <message>
            <source> · 1 facture mixte (biens et services) déclarée en entier à sa date</source>
            <translation> · 1 mixed invoice (goods and services) declared in full on its date</translation>
        </message>
        <message>
            <source> · %1 factures mixtes (biens et services) déclarées en entier à leur date</source>
            <translation> · %1 mixed invoices (goods and services) declared in full on their dates</translation>
        </message>
        <message>
            <source>Livraisons de biens, et prestations sous l'option pour les débits : TVA due à la date de la facture, qu'elle soit payée ou non, et reprise à la date de l'avoir. Une facture mixte (biens et services) est déclarée en entier à sa date.</source>
            <translation>Deliveries of goods, and services under the option for débits: VAT due on the invoice's date, paid or not, and taken back on the credit note's date. A mixed invoice (goods and services) is declared in full on its date.</translation>
        </message>
    </context>
</TS>
