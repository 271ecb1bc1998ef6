<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 : montants trop grands pour être calculés, pièce non comptabilisée.</source>
            <translation>%1: importes demasiado grandes para calcularse, documento no contabilizado.</translation>
        </message>
        <message>
            <source>%1 en %2 sans montant en euros connu (ni TVA en euros, ni encaissement) : non comptabilisée.</source>
            <translation>%1 en %2 sin importe conocido en euros (ni IVA en euros ni cobro): no contabilizada.</translation>
        </message>
        <message>
            <source>%1 recettes sans facture : portées en produit pour leur montant, sans TVA (à vérifier par le cabinet).</source>
            <translation>%1 ingresos sin factura: contabilizados como ingreso por su importe, sin IVA (a comprobar por la gestoría).</translation>
        </message>
        <message>
            <source>%1 règlements portent sur des pièces d'un exercice antérieur : les soldes d'ouverture (à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.</source>
            <translation>%1 cobros corresponden a documentos de un ejercicio anterior: los saldos de apertura no están en el FEC, la gestoría los traslada.</translation>
        </message>
        <message>
            <source>1 recette sans facture : portée en produit pour son montant, sans TVA (à vérifier par le cabinet).</source>
            <translation>1 ingreso sin factura: contabilizado como ingreso por su importe, sin IVA (a comprobar por la gestoría).</translation>
        </message>
        <message>
            <source>1 règlement porte sur une pièce d'un exercice antérieur : les soldes d'ouverture (à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.</source>
            <translation>1 cobro corresponde a un documento de un ejercicio anterior: los saldos de apertura no están en el FEC, la gestoría los traslada.</translation>
        </message>
        <message>
            <source>Caisse (espèces)</source>
            <translation>Caja (efectivo)</translation>
        </message>
        <message>
            <source>Clients – avances et acomptes reçus</source>
            <translation>Clientes – anticipos y depósitos recibidos</translation>
        </message>
        <message>
            <source>Compte de l'exploitant</source>
            <translation>Cuenta del titular</translation>
        </message>
        <message>
            <source>Encaissement de %1 en %2 non comptabilisé : la facture n'a pas de montant en euros connu (ni TVA en euros, ni encaissement avec son montant en devise).</source>
            <translation>Cobro de %1 en %2 no contabilizado: la factura no tiene importe conocido en euros (ni IVA en euros ni cobro con su importe en divisa).</translation>
        </message>
        <message>
            <source>Encaissement de %1 sans montant dans la devise de la facture : non comptabilisé.</source>
            <translation>Cobro de %1 sin importe en la divisa de la factura: no contabilizado.</translation>
        </message>
        <message>
            <source>Fournisseurs</source>
            <translation>Proveedores</translation>
        </message>
        <message>
            <source>Fournisseurs d'immobilisations</source>
            <translation>Proveedores de inmovilizado</translation>
        </message>
        <message>
            <source>Gains de change</source>
            <translation>Ganancias de cambio</translation>
        </message>
        <message>
            <source>Immobilisation : %1</source>
            <translation>Inmovilizado: %1</translation>
        </message>
        <message>
            <source>Immobilisation « %1 » sans dépense d'achat : non comptabilisée (enregistrez la facture d'achat dans les dépenses).</source>
            <translation>Inmovilizado «%1» sin gasto de compra: no contabilizado (registre la factura de compra en los gastos).</translation>
        </message>
        <message>
            <source>Pertes de change</source>
            <translation>Pérdidas de cambio</translation>
        </message>
        <message>
            <source>TVA collectée</source>
            <translation>IVA repercutido</translation>
        </message>
        <message>
            <source>TVA déductible sur biens et services</source>
            <translation>IVA deducible sobre bienes y servicios</translation>
        </message>
        <message>
            <source>TVA déductible sur immobilisations</source>
            <translation>IVA deducible sobre inmovilizado</translation>
        </message>
        <message>
            <source>TVA à décaisser</source>
            <translation>IVA a ingresar</translation>
        </message>
        <message>
            <source>Ventes de marchandises</source>
            <translation>Ventas de mercancías</translation>
        </message>
        <message>
            <source>Ventes de prestations de services</source>
            <translation>Ventas de prestaciones de servicios</translation>
        </message>
    </context>
</TS>
