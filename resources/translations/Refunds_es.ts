<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 — %2 — à rembourser %3</source>
            <translation>%1 — %2 — %3 por reembolsar</translation>
        </message>
        <message>
            <source>Au plus %1 : ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits.</source>
            <translation>Como máximo %1: lo que el cliente pagó por encima de lo que la factura aún debe, deducidos los abonos.</translation>
        </message>
        <message>
            <source>Avoir %1 · facture %2</source>
            <translation>Abono %1 · factura %2</translation>
        </message>
        <message>
            <source>Date du remboursement</source>
            <translation>Fecha del reembolso</translation>
        </message>
        <message>
            <source>Enregistrer un remboursement</source>
            <translation>Registrar un reembolso</translation>
        </message>
        <message>
            <source>Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à rembourser.</source>
            <translation>El cliente no pagó nada por encima de lo que la factura aún debe, deducidos los abonos: no hay nada que reembolsar.</translation>
        </message>
        <message>
            <source>Montant remboursé (€)</source>
            <translation>Importe reembolsado (€)</translation>
        </message>
        <message>
            <source>Montant remboursé en %1</source>
            <translation>Importe reembolsado en %1</translation>
        </message>
        <message>
            <source>Montant remboursé en euros (livre des recettes)</source>
            <translation>Importe reembolsado en euros (libro de ingresos)</translation>
        </message>
        <message>
            <source>Payé %1 · avoirs %2 · à rembourser %3</source>
            <translation>Pagado %1 · abonos %2 · %3 por reembolsar</translation>
        </message>
        <message>
            <source>Payé %1 · à rembourser %2</source>
            <translation>Pagado %1 · %2 por reembolsar</translation>
        </message>
        <message>
            <source>Remboursement au client</source>
            <translation>Reembolso al cliente</translation>
        </message>
        <message>
            <source>Remboursement d'un avoir</source>
            <translation>Reembolso de un abono</translation>
        </message>
        <message>
            <source>Un remboursement rend au plus ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.</source>
            <translation>Un reembolso devuelve como máximo lo que el cliente pagó por encima de lo que la factura aún debe, deducidos los abonos: %1.</translation>
        </message>
    </context>
</TS>
