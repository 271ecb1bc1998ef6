<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 · en retard</source>
            <translation>%1 · vencida</translation>
        </message>
        <message>
            <source>%1 · à payer</source>
            <translation>%1 · por pagar</translation>
        </message>
        <message>
            <source>Compter les devis acceptés à facturer (probables)</source>
            <translation>Contar los presupuestos aceptados por facturar (probables)</translation>
        </message>
        <message>
            <source>Cotisations URSSAF</source>
            <translation>Cotizaciones URSSAF</translation>
        </message>
        <message>
            <source>Devis %1 accepté, à facturer</source>
            <translation>Presupuesto %1 aceptado, por facturar</translation>
        </message>
        <message>
            <source>Décaissements</source>
            <translation>Pagos</translation>
        </message>
        <message>
            <source>Décaissements prévus</source>
            <translation>Pagos previstos</translation>
        </message>
        <message>
            <source>Dépense à payer</source>
            <translation>Gasto por pagar</translation>
        </message>
        <message>
            <source>Encaissements attendus</source>
            <translation>Cobros esperados</translation>
        </message>
        <message>
            <source>Estimation : les cotisations URSSAF sont calculées aux taux de votre régime sur les encaissements reçus et attendus de chaque période ; les dépenses ponctuelles et la CFE ne sont pas comptées.</source>
            <translation>Estimación: las cotizaciones URSSAF se calculan con los tipos de su régimen sobre los cobros recibidos y esperados de cada período; los gastos puntuales y la CFE no se cuentan.</translation>
        </message>
        <message>
            <source>Estimation : les dépenses à payer comptent à leur échéance ; les autres dépenses ponctuelles, les impôts, les charges sociales et la CFE ne sont pas comptés.</source>
            <translation>Estimación: los gastos por pagar cuentan en su vencimiento; los demás gastos puntuales, los impuestos, las cargas sociales y la CFE no se cuentan.</translation>
        </message>
        <message>
            <source>Estimation, chiffre d'affaires de la période : %1</source>
            <translation>Estimación, volumen de negocio del período: %1</translation>
        </message>
        <message>
            <source>Facture %1 · en retard</source>
            <translation>Factura %1 · vencida</translation>
        </message>
        <message>
            <source>Mois par mois</source>
            <translation>Mes a mes</translation>
        </message>
        <message>
            <source>Probable</source>
            <translation>Probable</translation>
        </message>
        <message>
            <source>Prévisionnel sur %1 mois</source>
            <translation>Previsión a %1 meses</translation>
        </message>
        <message>
            <source>Solde</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Solde actuel du compte professionnel</source>
            <translation>Saldo actual de la cuenta profesional</translation>
        </message>
        <message>
            <source>Solde fin de mois : %1</source>
            <translation>Saldo a fin de mes: %1</translation>
        </message>
        <message>
            <source>Solde prévu</source>
            <translation>Saldo previsto</translation>
        </message>
        <message>
            <source>Solde prévu fin %1</source>
            <translation>Saldo previsto a finales de %1</translation>
        </message>
        <message>
            <source>dépenses récurrentes, URSSAF</source>
            <translation>gastos recurrentes, URSSAF</translation>
        </message>
        <message>
            <source>dépenses à payer et récurrentes</source>
            <translation>gastos por pagar y recurrentes</translation>
        </message>
        <message>
            <source>factures, récurrences</source>
            <translation>facturas, recurrencias</translation>
        </message>
        <message>
            <source>factures, récurrences, devis</source>
            <translation>facturas, recurrencias, presupuestos</translation>
        </message>
        <message>
            <source>passe sous zéro dans l'horizon</source>
            <translation>baja de cero en el horizonte</translation>
        </message>
        <message>
            <source>toujours positif</source>
            <translation>siempre positivo</translation>
        </message>
    </context>
</TS>
