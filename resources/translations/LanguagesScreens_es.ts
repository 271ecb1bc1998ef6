<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Administration</source>
            <translation>Administración</translation>
        </message>
        <message>
            <source>Outils</source>
            <translation>Herramientas</translation>
        </message>
        <message>
            <source>Fiche publique de l'entreprise</source>
            <translation>Ficha pública de la empresa</translation>
        </message>
        <message>
            <source>Déclaration du chiffre d'affaires et paiement des cotisations</source>
            <translation>Declaración del volumen de negocios y pago de cotizaciones</translation>
        </message>
        <message>
            <source>CFE, messagerie avec le SIE, compte fiscal</source>
            <translation>CFE, mensajería con la oficina tributaria (SIE), cuenta fiscal</translation>
        </message>
        <message>
            <source>Déclaration de revenus (2042-C-PRO) chaque printemps</source>
            <translation>Declaración de la renta (2042-C-PRO) cada primavera</translation>
        </message>
        <message>
            <source>Modification (déménagement), mise en sommeil, cessation</source>
            <translation>Modificaciones (traslado), suspensión temporal, cese</translation>
        </message>
        <message>
            <source>Annuaire des entreprises : SIREN, SIRET, état administratif</source>
            <translation>Directorio de empresas: SIREN, SIRET, situación administrativa</translation>
        </message>
        <message>
            <source>Fiches officielles : CFE, déclarations, fermeture</source>
            <translation>Fichas oficiales: CFE, declaraciones, cierre</translation>
        </message>
        <message>
            <source>Ventes d'apps, paiements, rapports financiers</source>
            <translation>Ventas de apps, pagos, informes financieros</translation>
        </message>
        <message>
            <source>Paiements en ligne, versements, rapports</source>
            <translation>Pagos en línea, transferencias, informes</translation>
        </message>
        <message>
            <source>Compte professionnel</source>
            <translation>Cuenta profesional</translation>
        </message>
    </context>
</TS>
