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
        <message>
            <source>App Store, Stripe et boutiques</source>
            <translation>App Store, Stripe y tiendas</translation>
        </message>
        <message>
            <source>Apple vend vos apps et vous reverse chaque mois le produit de vos ventes. Votre recette est le montant reçu sur votre compte : importez votre relevé dans Banque, puis choisissez « Recette Ventes App Store » sur le virement d'Apple. Le détail par app reste dans App Store Connect (Paiements et rapports financiers).</source>
            <translation>Apple vende sus apps y le abona cada mes el producto de sus ventas. Su ingreso es el importe recibido en su cuenta: importe su extracto en Banco y elija «Ingreso Ventas App Store» en la transferencia de Apple. El detalle por app sigue en App Store Connect (Pagos e informes financieros).</translation>
        </message>
        <message>
            <source>Aucun relevé importé</source>
            <translation>Ningún extracto importado</translation>
        </message>
        <message>
            <source>Aucune banque de la liste ne correspond : choisissez « Autre banque… ».</source>
            <translation>Ningún banco de la lista coincide: elija «Otro banco…».</translation>
        </message>
        <message>
            <source>Aucune pour l'instant.</source>
            <translation>Ninguno por ahora.</translation>
        </message>
        <message>
            <source>Autre banque…</source>
            <translation>Otro banco…</translation>
        </message>
        <message>
            <source>Banque du compte des factures</source>
            <translation>Banco de la cuenta de facturación</translation>
        </message>
        <message>
            <source>Banque non renseignée</source>
            <translation>Banco no indicado</translation>
        </message>
        <message>
            <source>Banque reconnue d'après l'IBAN</source>
            <translation>Banco reconocido por el IBAN</translation>
        </message>
        <message>
            <source>Boutiques en ligne</source>
            <translation>Tiendas en línea</translation>
        </message>
        <message>
            <source>Choisir %1</source>
            <translation>Elegir %1</translation>
        </message>
        <message>
            <source>Choisissez la banque du compte dans la liste.</source>
            <translation>Elija el banco de la cuenta en la lista.</translation>
        </message>
        <message>
            <source>Choisissez la banque pour afficher son logo</source>
            <translation>Elija el banco para mostrar su logotipo</translation>
        </message>
        <message>
            <source>Code banque %1 : banque absente de la liste, choisissez « Autre banque… ».</source>
            <translation>Código de banco %1: banco ausente de la lista, elija «Otro banco…».</translation>
        </message>
        <message>
            <source>Colonnes du relevé</source>
            <translation>Columnas del extracto</translation>
        </message>
        <message>
            <source>Compte</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Compte de l'entreprise</source>
            <translation>Cuenta de la empresa</translation>
        </message>
        <message>
            <source>Crédit</source>
            <translation>Crédito</translation>
        </message>
        <message>
            <source>Créer une dépense</source>
            <translation>Crear un gasto</translation>
        </message>
        <message>
            <source>Demander l'icône de %1</source>
            <translation>Solicitar el icono de %1</translation>
        </message>
        <message>
            <source>Débit</source>
            <translation>Débito</translation>
        </message>
        <message>
            <source>Débit et crédit dans deux colonnes</source>
            <translation>Débito y crédito en dos columnas</translation>
        </message>
        <message>
            <source>Délier</source>
            <translation>Desvincular</translation>
        </message>
        <message>
            <source>Dépense : %1</source>
            <translation>Gasto: %1</translation>
        </message>
        <message>
            <source>Désactivé dans les Réglages</source>
            <translation>Desactivado en Ajustes</translation>
        </message>
        <message>
            <source>En-tête non reconnu : indiquez les colonnes</source>
            <translation>Encabezado no reconocido: indique las columnas</translation>
        </message>
        <message>
            <source>Encaisser</source>
            <translation>Cobrar</translation>
        </message>
        <message>
            <source>Encaisser une facture</source>
            <translation>Cobrar una factura</translation>
        </message>
        <message>
            <source>Ex. : Banque des Tilleuls</source>
            <translation>P. ej.: Banque des Tilleuls</translation>
        </message>
        <message>
            <source>Exemple : %1</source>
            <translation>Ejemplo: %1</translation>
        </message>
        <message>
            <source>Exportez vos opérations en CSV depuis votre banque (Bourso : Mes comptes › Exporter), puis importez-les. Un même relevé importé deux fois ne crée aucun doublon.</source>
            <translation>Exporte sus operaciones en CSV desde su banco (Bourso: Mis cuentas › Exportar) y luego impórtelas. Un mismo extracto importado dos veces no crea ningún duplicado.</translation>
        </message>
        <message>
            <source>Exports (*.csv *.txt);;Tous les fichiers (*)</source>
            <translation>Exportaciones (*.csv *.txt);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>IBAN de %1</source>
            <translation>IBAN de %1</translation>
        </message>
        <message>
            <source>IBAN des factures (Entreprise › Coordonnées)</source>
            <translation>IBAN de las facturas (Empresa › Datos de contacto)</translation>
        </message>
        <message>
            <source>IBAN du compte (facultatif : la banque est reconnue d'après l'IBAN)</source>
            <translation>IBAN de la cuenta (opcional: el banco se reconoce por el IBAN)</translation>
        </message>
        <message>
            <source>IBAN hors de France : choisissez la banque dans la liste.</source>
            <translation>IBAN fuera de Francia: elija el banco en la lista.</translation>
        </message>
        <message>
            <source>IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).</source>
            <translation>IBAN incompleto o erróneo (su clave de control no coincide).</translation>
        </message>
        <message>
            <source>Ignorer ce mouvement</source>
            <translation>Ignorar este movimiento</translation>
        </message>
        <message>
            <source>Ignoré (virement interne, apport personnel…)</source>
            <translation>Ignorado (transferencia interna, aportación personal…)</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier PNG ou JPEG.</source>
            <translation>Imagen ilegible: elija un archivo PNG o JPEG.</translation>
        </message>
        <message>
            <source>Importer un export Stripe…</source>
            <translation>Importar una exportación de Stripe…</translation>
        </message>
        <message>
            <source>Importer un relevé CSV…</source>
            <translation>Importar un extracto CSV…</translation>
        </message>
        <message>
            <source>Informations banque</source>
            <translation>Datos bancarios</translation>
        </message>
        <message>
            <source>Informations banque du compte (banque, logo)</source>
            <translation>Datos bancarios de la cuenta (banco, logotipo)</translation>
        </message>
        <message>
            <source>Informations banque…</source>
            <translation>Datos bancarios…</translation>
        </message>
        <message>
            <source>Le logo n'a pas pu être enregistré</source>
            <translation>No se pudo guardar el logotipo</translation>
        </message>
        <message>
            <source>Lier</source>
            <translation>Vincular</translation>
        </message>
        <message>
            <source>Ligne des titres : %1</source>
            <translation>Fila de títulos: %1</translation>
        </message>
        <message>
            <source>Logo demandé au site %1…</source>
            <translation>Logotipo solicitado al sitio %1…</translation>
        </message>
        <message>
            <source>Logo demandé…</source>
            <translation>Logotipo solicitado…</translation>
        </message>
        <message>
            <source>Logo du site</source>
            <translation>Logotipo del sitio</translation>
        </message>
        <message>
            <source>Logo du site %1</source>
            <translation>Logotipo del sitio %1</translation>
        </message>
        <message>
            <source>Logo du site indisponible (pas de réseau ou pas d'icône) : pastille aux couleurs de la banque.</source>
            <translation>Logotipo del sitio no disponible (sin red o sin icono): distintivo con los colores del banco.</translation>
        </message>
        <message>
            <source>Logo importé</source>
            <translation>Logotipo importado</translation>
        </message>
        <message>
            <source>Nom de la banque</source>
            <translation>Nombre del banco</translation>
        </message>
        <message>
            <source>Nom libre, avec votre logo si vous le souhaitez</source>
            <translation>Nombre libre, con su logotipo si lo desea</translation>
        </message>
        <message>
            <source>Nom ou code banque</source>
            <translation>Nombre o código de banco</translation>
        </message>
        <message>
            <source>Pastille</source>
            <translation>Distintivo</translation>
        </message>
        <message>
            <source>Pastille aux couleurs de la banque</source>
            <translation>Distintivo con los colores del banco</translation>
        </message>
        <message>
            <source>Pastille aux couleurs de la banque (logo du site désactivé dans les Réglages)</source>
            <translation>Distintivo con los colores del banco (logotipo del sitio desactivado en Ajustes)</translation>
        </message>
        <message>
            <source>Payer</source>
            <translation>Pagar</translation>
        </message>
        <message>
            <source>Recette : %1</source>
            <translation>Ingreso: %1</translation>
        </message>
        <message>
            <source>Recette sans facture</source>
            <translation>Ingreso sin factura</translation>
        </message>
        <message>
            <source>Recette « Ventes App Store »</source>
            <translation>Ingreso «Ventas App Store»</translation>
        </message>
        <message>
            <source>Recettes en ligne enregistrées</source>
            <translation>Ingresos en línea registrados</translation>
        </message>
        <message>
            <source>Rechercher une banque</source>
            <translation>Buscar un banco</translation>
        </message>
        <message>
            <source>Reconnue d'après l'IBAN</source>
            <translation>Reconocido por el IBAN</translation>
        </message>
        <message>
            <source>Relevés (*.csv *.tsv *.txt);;Tous les fichiers (*)</source>
            <translation>Extractos (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Relier à la dépense</source>
            <translation>Vincular al gasto</translation>
        </message>
        <message>
            <source>Relier à la dépense à payer : elle est marquée payée à la date du mouvement</source>
            <translation>Vincular al gasto por pagar: se marca como pagado en la fecha del movimiento</translation>
        </message>
        <message>
            <source>Rien ici</source>
            <translation>Nada aquí</translation>
        </message>
        <message>
            <source>Régler une dépense à payer</source>
            <translation>Liquidar un gasto por pagar</translation>
        </message>
        <message>
            <source>Rétablir</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Tous les comptes</source>
            <translation>Todas las cuentas</translation>
        </message>
        <message>
            <source>Vous vendez directement à vos clients : le chiffre d'affaires est le montant brut payé, les frais Stripe sont une dépense. Dans Stripe : Rapports › Rapprochement des versements › Télécharger (colonnes gross, fee, net). À défaut, l'export des versements donne le seul montant net.</source>
            <translation>Vende directamente a sus clientes: la facturación es el importe bruto pagado, las comisiones de Stripe son un gasto. En Stripe: Informes › Conciliación de pagos › Descargar (columnas gross, fee, net). En su defecto, la exportación de pagos da solo el importe neto.</translation>
        </message>
    </context>
</TS>
