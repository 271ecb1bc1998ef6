<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 mouvement(s) importé(s), %2 déjà présent(s), %3 ligne(s) illisible(s) ignorée(s).</source>
            <translation>%1 movimiento(s) importado(s), %2 ya presente(s), %3 línea(s) ilegible(s) omitida(s).</translation>
        </message>
        <message>
            <source>%1 mouvement(s) à traiter</source>
            <translation>%1 movimiento(s) por procesar</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s). Attention : montants nets, frais inconnus.</source>
            <translation>%1 pago(s) importado(s), %2 ya presente(s). Atención: importes netos, comisiones desconocidas.</translation>
        </message>
        <message>
            <source>%1 versement(s) importé(s), %2 déjà présent(s).</source>
            <translation>%1 pago(s) importado(s), %2 ya presente(s).</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — quedan %3</translation>
        </message>
        <message>
            <source>Banques en ligne</source>
            <translation>Bancos en línea</translation>
        </message>
        <message>
            <source>Correspond à la dépense « %1 »</source>
            <translation>Corresponde al gasto «%1»</translation>
        </message>
        <message>
            <source>Correspond à la recette « %1 »</source>
            <translation>Corresponde al ingreso «%1»</translation>
        </message>
        <message>
            <source>Fichier illisible.</source>
            <translation>Archivo ilegible.</translation>
        </message>
        <message>
            <source>Ignorés</source>
            <translation>Ignorados</translation>
        </message>
        <message>
            <source>Néobanques et comptes pros</source>
            <translation>Neobancos y cuentas profesionales</translation>
        </message>
        <message>
            <source>Rapprochés</source>
            <translation>Conciliados</translation>
        </message>
        <message>
            <source>Règlement probable de %1 (%2)</source>
            <translation>Pago probable de %1 (%2)</translation>
        </message>
        <message>
            <source>Réseaux bancaires</source>
            <translation>Redes bancarias</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>Sin proveedor</translation>
        </message>
        <message>
            <source>Ventes déjà comptées par une boutique connectée retirées : %1 versement(s) entièrement, %2 en partie.</source>
            <translation>Ventas ya contabilizadas por una tienda conectada retiradas: %1 pago(s) por completo, %2 en parte.</translation>
        </message>
        <message>
            <source>Versement Stripe</source>
            <translation>Pago de Stripe</translation>
        </message>
        <message>
            <source>Virement Apple : ventes App Store</source>
            <translation>Transferencia de Apple: ventas de App Store</translation>
        </message>
        <message>
            <source>À traiter</source>
            <translation>Por procesar</translation>
        </message>
        <message>
            <source>Format Stripe non reconnu. Exportez le rapport « Rapprochement des versements » (colonnes gross, fee, net) ou la liste des versements (id, Amount, Arrival Date).</source>
            <translation>Formato de Stripe no reconocido. Exporte el informe «Conciliación de pagos» (columnas gross, fee, net) o la lista de pagos (id, Amount, Arrival Date).</translation>
        </message>
        <message>
            <source>%1 versement(s) non importé(s) : ils peuvent contenir des ventes déjà comptées par une boutique. Importez le rapport détaillé « Rapprochement des versements ».</source>
            <translation>%1 pago(s) no importado(s): pueden contener ventas ya contabilizadas por una tienda. Importe el informe detallado «Conciliación de pagos».</translation>
        </message>
    </context>
</TS>
