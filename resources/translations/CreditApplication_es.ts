<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Imputation</source>
            <translation>Imputación</translation>
        </message>
        <message>
            <source>Imputer sur une autre facture…</source>
            <translation>Imputar a otra factura…</translation>
        </message>
        <message>
            <source>Imputation sur facture</source>
            <translation>Imputación a factura</translation>
        </message>
        <message>
            <source>Montant imputé (€)</source>
            <translation>Importe imputado (€)</translation>
        </message>
        <message>
            <source>Date de l'imputation</source>
            <translation>Fecha de la imputación</translation>
        </message>
        <message>
            <source>Aucune autre facture de ce client n'attend de paiement.</source>
            <translation>Ninguna otra factura de este cliente espera un pago.</translation>
        </message>
        <message>
            <source>Au plus %1 : ce que le client a payé au-delà de la facture %2, avoirs déduits (%3), sans dépasser ce que la facture %4 doit encore (%5).</source>
            <translation>Como máximo %1: lo que el cliente pagó por encima de la factura %2, descontadas las facturas rectificativas (%3), sin superar lo que la factura %4 aún debe (%5).</translation>
        </message>
        <message>
            <source>%1 — reste %2</source>
            <translation>%1 — quedan %2</translation>
        </message>
        <message>
            <source>Aucune facture en attente</source>
            <translation>Ninguna factura pendiente</translation>
        </message>
        <message>
            <source>Facture à régler</source>
            <translation>Factura a saldar</translation>
        </message>
        <message>
            <source>Une imputation porte au plus sur ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.</source>
            <translation>Una imputación abarca como máximo lo que el cliente pagó por encima de lo que la factura aún debe, descontadas las facturas rectificativas: %1.</translation>
        </message>
        <message>
            <source>Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à imputer.</source>
            <translation>El cliente no pagó nada por encima de lo que la factura aún debe, descontadas las facturas rectificativas: no hay nada que imputar.</translation>
        </message>
        <message>
            <source>Une imputation règle au plus ce que la facture %1 doit encore : %2.</source>
            <translation>Una imputación salda como máximo lo que la factura %1 aún debe: %2.</translation>
        </message>
        <message>
            <source>La facture %1 ne doit plus rien : rien ne peut y être imputé.</source>
            <translation>La factura %1 ya no debe nada: no se le puede imputar nada.</translation>
        </message>
        <message>
            <source>L'argent d'un client ne règle que ses propres factures : choisissez une facture de ce client.</source>
            <translation>El dinero de un cliente solo salda sus propias facturas: elija una factura de este cliente.</translation>
        </message>
        <message>
            <source>Une imputation se fait d'une facture en euros sur une autre facture en euros.</source>
            <translation>Una imputación se hace de una factura en euros a otra factura en euros.</translation>
        </message>
        <message>
            <source>Une imputation en sens inverse, datée d'aujourd'hui, annulera celle-ci sur les deux factures : l'argent du client revient sur la facture qui le détenait.</source>
            <translation>Una imputación en sentido inverso, con fecha de hoy, anulará esta en ambas facturas: el dinero del cliente vuelve a la factura que lo tenía.</translation>
        </message>
        <message>
            <source>Supprimer cette imputation ?</source>
            <translation>¿Eliminar esta imputación?</translation>
        </message>
        <message>
            <source>Elle est retirée des deux factures : l'argent du client revient sur celle qui le détenait, l'autre le doit de nouveau.</source>
            <translation>Se retira de ambas facturas: el dinero del cliente vuelve a la que lo tenía y la otra vuelve a deberlo.</translation>
        </message>
    </context>
</TS>
