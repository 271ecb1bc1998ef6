<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 devis</source>
            <translation>%1 presupuesto(s)</translation>
        </message>
        <message>
            <source>%1 dépense(s)</source>
            <translation>%1 gasto(s)</translation>
        </message>
        <message>
            <source>%1 facture(s) fournisseur</source>
            <translation>%1 factura(s) de proveedor</translation>
        </message>
        <message>
            <source>%1 facture(s)</source>
            <translation>%1 factura(s)</translation>
        </message>
        <message>
            <source>Accès rapides</source>
            <translation>Accesos rápidos</translation>
        </message>
        <message>
            <source>Année de création : plafond et seuils ajustés au prorata du temps d'activité.</source>
            <translation>Año de creación: límite y umbrales ajustados a prorrata del tiempo de actividad.</translation>
        </message>
        <message>
            <source>Année de création : seuils ajustés au prorata du temps d'activité.</source>
            <translation>Año de creación: umbrales ajustados a prorrata del tiempo de actividad.</translation>
        </message>
        <message>
            <source>Année en cours, à reporter au printemps %1.</source>
            <translation>Año en curso, a declarar en la primavera de %1.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires encaissé de l'année (hors TVA), sans abattement. Sans versement libératoire ; avec, les cases sont 5TA, 5TB ou 5TE. À rapprocher de l'attestation fiscale de l'URSSAF.</source>
            <translation>Volumen de negocios cobrado en el año (sin IVA), sin deducción. Sin pago liberatorio; con él, las casillas son 5TA, 5TB o 5TE. A cotejar con el certificado fiscal de la URSSAF.</translation>
        </message>
        <message>
            <source>Complétez le profil de l'entreprise (%1) pour émettre vos factures.</source>
            <translation>Complete el perfil de la empresa (%1) para emitir sus facturas.</translation>
        </message>
        <message>
            <source>Cotisations ≈ %1</source>
            <translation>Cotizaciones ≈ %1</translation>
        </message>
        <message>
            <source>Derniers documents</source>
            <translation>Últimos documentos</translation>
        </message>
        <message>
            <source>Devis en attente</source>
            <translation>Presupuestos pendientes</translation>
        </message>
        <message>
            <source>Déclaration de revenus (2042-C-PRO)</source>
            <translation>Declaración de la renta (2042-C-PRO)</translation>
        </message>
        <message>
            <source>Dépenses %1</source>
            <translation>Gastos %1</translation>
        </message>
        <message>
            <source>Encaissement</source>
            <translation>Cobro</translation>
        </message>
        <message>
            <source>Encaissé en %1</source>
            <translation>Cobrado en %1</translation>
        </message>
        <message>
            <source>Estimation sur les encaissements hors TVA, au taux de votre régime ; seule l'URSSAF calcule le montant exact.</source>
            <translation>Estimación sobre los cobros sin IVA, al tipo de su régimen; solo la URSSAF calcula el importe exacto.</translation>
        </message>
        <message>
            <source>Factures en retard</source>
            <translation>Facturas vencidas</translation>
        </message>
        <message>
            <source>Franchise de TVA</source>
            <translation>Franquicia de IVA</translation>
        </message>
        <message>
            <source>Marquez des liens comme favoris pour les retrouver ici.</source>
            <translation>Marque enlaces como favoritos para encontrarlos aquí.</translation>
        </message>
        <message>
            <source>Numéros attribués deux fois (émission simultanée sur deux appareils) : %1. Annulez le doublon par un avoir et réémettez-le.</source>
            <translation>Números asignados dos veces (emisión simultánea en dos dispositivos): %1. Anule el duplicado con una factura rectificativa y vuelva a emitirlo.</translation>
        </message>
        <message>
            <source>Plafond micro dépassé : deux années consécutives de dépassement font sortir du régime.</source>
            <translation>Límite micro superado: dos años consecutivos por encima hacen salir del régimen.</translation>
        </message>
        <message>
            <source>Plafond micro</source>
            <translation>Límite micro</translation>
        </message>
        <message>
            <source>Reste ≈ %1</source>
            <translation>Resto ≈ %1</translation>
        </message>
        <message>
            <source>Revenus %1 — case %2</source>
            <translation>Ingresos %1 — casilla %2</translation>
        </message>
        <message>
            <source>Rien à faire pour l'instant.</source>
            <translation>Nada que hacer por ahora.</translation>
        </message>
        <message>
            <source>Seuil de franchise dépassé : la TVA sera due à partir du 1er janvier prochain (ou dès le dépassement du seuil majoré). Ce jour-là, désactivez la franchise dans Entreprise.</source>
            <translation>Umbral de franquicia superado: el IVA se deberá a partir del próximo 1 de enero (o desde que se supere el umbral incrementado). Ese día, desactive la franquicia en Empresa.</translation>
        </message>
        <message>
            <source>Seuil majoré de TVA : %1</source>
            <translation>Umbral de IVA incrementado: %1</translation>
        </message>
        <message>
            <source>Seuil majoré de TVA dépassé : la TVA est due dès le jour du dépassement. Contactez votre service des impôts, puis désactivez la franchise dans Entreprise.</source>
            <translation>Umbral de IVA incrementado superado: el IVA se debe desde el día en que se superó. Contacte con su oficina de impuestos y desactive la franquicia en Empresa.</translation>
        </message>
        <message>
            <source>Seuils %1</source>
            <translation>Umbrales %1</translation>
        </message>
        <message>
            <source>Tout voir (%1)</source>
            <translation>Ver todo (%1)</translation>
        </message>
        <message>
            <source>Voir les dépenses à payer</source>
            <translation>Ver los gastos por pagar</translation>
        </message>
        <message>
            <source>Vos devis et factures apparaîtront ici.</source>
            <translation>Sus presupuestos y facturas aparecerán aquí.</translation>
        </message>
        <message>
            <source>Vous approchez d'un seuil (80 % atteints).</source>
            <translation>Se acerca a un umbral (80 % alcanzado).</translation>
        </message>
        <message>
            <source>aucune facture fournisseur</source>
            <translation>ninguna factura de proveedor</translation>
        </message>
        <message>
            <source>dont %1 en retard (%2)</source>
            <translation>de ellas, %1 vencida(s) (%2)</translation>
        </message>
        <message>
            <source>dont %1 en retard</source>
            <translation>de ellas, %1 vencida(s)</translation>
        </message>
        <message>
            <source>sur %1</source>
            <translation>de %1</translation>
        </message>
        <message>
            <source>À encaisser</source>
            <translation>Por cobrar</translation>
        </message>
        <message>
            <source>À reporter au printemps %1, avec votre déclaration de revenus.</source>
            <translation>A declarar en la primavera de %1, con su declaración de la renta.</translation>
        </message>
        <message>
            <source>échue le %1</source>
            <translation>vencida el %1</translation>
        </message>
    </context>
</TS>
