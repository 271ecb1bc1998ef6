<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>dont TVA due à la date des factures et avoirs (biens, option pour les débits) %1</source>
            <translation>de ello IVA devengado en la fecha de las facturas y abonos (bienes, opción por el devengo) %1</translation>
        </message>
        <message>
            <source> · 1 facture mixte (biens et services) déclarée en entier à sa date</source>
            <translation> · 1 factura mixta (bienes y servicios) declarada entera en su fecha</translation>
        </message>
        <message>
            <source> · %1 factures mixtes (biens et services) déclarées en entier à leur date</source>
            <translation> · %1 facturas mixtas (bienes y servicios) declaradas enteras en su fecha</translation>
        </message>
        <message>
            <source>Livraisons de biens, et prestations sous l'option pour les débits : TVA due à la date de la facture, qu'elle soit payée ou non, et reprise à la date de l'avoir. Une facture mixte (biens et services) est déclarée en entier à sa date.</source>
            <translation>Entregas de bienes, y servicios con la opción por el devengo (débits): IVA devengado en la fecha de la factura, pagada o no, y recuperado en la fecha del abono. Una factura mixta (bienes y servicios) se declara entera en su fecha.</translation>
        </message>
    </context>
</TS>
