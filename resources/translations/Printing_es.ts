<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Le PDF n'a pas pu être créé : le dessin des pages a échoué.</source>
            <translation>No se ha podido crear el PDF: ha fallado el dibujo de las páginas.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : le moteur d'impression n'a pas démarré.</source>
            <translation>No se ha podido crear el PDF: el motor de impresión no se ha iniciado.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : sa mise en forme finale a échoué.</source>
            <translation>No se ha podido crear el PDF: ha fallado la finalización del archivo.</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé : un montant du document dépasse les limites de calcul.</source>
            <translation>No se ha podido crear el PDF: un importe del documento supera los límites de cálculo.</translation>
        </message>
        <message>
            <source>Exemple de facture</source>
            <translation>Factura de ejemplo</translation>
        </message>
        <message>
            <source>jours</source>
            <translation>días</translation>
        </message>
        <message>
            <source>Maintenance mensuelle</source>
            <translation>Mantenimiento mensual</translation>
        </message>
        <message>
            <source>Client exemple SAS</source>
            <translation>Cliente de ejemplo S.L.</translation>
        </message>
        <message>
            <source>Modèle %1</source>
            <translation>Plantilla %1</translation>
        </message>
        <message>
            <source>Sélectionné</source>
            <translation>Seleccionado</translation>
        </message>
        <message>
            <source>Modèle des devis et factures</source>
            <translation>Plantilla de presupuestos y facturas</translation>
        </message>
        <message>
            <source>Même contenu et mêmes mentions obligatoires dans tous les modèles ; une marque peut avoir le sien (Entreprise › Marques).</source>
            <translation>El mismo contenido y las mismas menciones obligatorias en todas las plantillas; una marca puede tener la suya (Empresa › Marcas).</translation>
        </message>
        <message>
            <source>Afficher le nom commercial à côté du logo</source>
            <translation>Mostrar el nombre comercial junto al logotipo</translation>
        </message>
        <message>
            <source>Décochez si votre logo porte déjà le nom : le nom légal (avec « EI ») reste toujours affiché.</source>
            <translation>Desmárquelo si su logotipo ya lleva el nombre: el nombre legal (con «EI») se muestra siempre.</translation>
        </message>
        <message>
            <source>Chaque devis, facture ou relance part avec le modèle de sa langue. En anglais, en espagnol et en allemand, le texte de Tavolin sert tant que vous ne l'avez pas modifié.</source>
            <translation>Cada presupuesto, factura o recordatorio sale con la plantilla de su idioma. En inglés, español y alemán se usa el texto de Tavolin mientras no lo modifique.</translation>
        </message>
        <message>
            <source>Aperçu</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Afficher dans le dossier</source>
            <translation>Mostrar en la carpeta</translation>
        </message>
        <message>
            <source>Exporter en PDF…</source>
            <translation>Exportar a PDF…</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être créé</source>
            <translation>No se ha podido crear el PDF</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Ce PDF ne peut pas être affiché.</source>
            <translation>Este PDF no se puede mostrar.</translation>
        </message>
        <message>
            <source>Développement d'application</source>
            <translation>Desarrollo de aplicación</translation>
        </message>
        <message>
            <source>mois</source>
            <translation>mes</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>Bon de commande</source>
            <translation>Orden de compra</translation>
        </message>
        <message>
            <source>Bon pour accord — date et signature du client :</source>
            <translation>Conforme — fecha y firma del cliente:</translation>
        </message>
        <message>
            <source>Bon pour accord — signé par %1 le %2 à %3</source>
            <translation>Conforme — firmado por %1 el %2 a las %3</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Du %1 au %2</source>
            <translation>Del %1 al %2</translation>
        </message>
        <message>
            <source>Déjà réglé</source>
            <translation>Ya pagado</translation>
        </message>
        <message>
            <source>Désignation</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Détails</source>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Facture réglée</source>
            <translation>Factura pagada</translation>
        </message>
        <message>
            <source>Le %1</source>
            <translation>El %1</translation>
        </message>
        <message>
            <source>Livraison : %1</source>
            <translation>Entrega: %1</translation>
        </message>
        <message>
            <source>Montant HT</source>
            <translation>Importe sin IVA</translation>
        </message>
        <message>
            <source>Montant de l'avoir TTC</source>
            <translation>Importe rectificado IVA incl.</translation>
        </message>
        <message>
            <source>Montant de l'avoir</source>
            <translation>Importe rectificado</translation>
        </message>
        <message>
            <source>Montant du devis TTC</source>
            <translation>Importe del presupuesto IVA incl.</translation>
        </message>
        <message>
            <source>Montant du devis</source>
            <translation>Importe del presupuesto</translation>
        </message>
        <message>
            <source>Montant à régler TTC</source>
            <translation>Importe a pagar IVA incl.</translation>
        </message>
        <message>
            <source>Montant à régler</source>
            <translation>Importe a pagar</translation>
        </message>
        <message>
            <source>Montant</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Net à payer</source>
            <translation>Neto a pagar</translation>
        </message>
        <message>
            <source>N° %1</source>
            <translation>N.º %1</translation>
        </message>
        <message>
            <source>PU HT</source>
            <translation>P. unitario</translation>
        </message>
        <message>
            <source>Page %1 / %2</source>
            <translation>Página %1 / %2</translation>
        </message>
        <message>
            <source>Payer en ligne</source>
            <translation>Pagar en línea</translation>
        </message>
        <message>
            <source>Payer par virement</source>
            <translation>Pagar por transferencia</translation>
        </message>
        <message>
            <source>Prestation</source>
            <translation>Servicio</translation>
        </message>
        <message>
            <source>Prix unitaire</source>
            <translation>Precio unitario</translation>
        </message>
        <message>
            <source>Qté</source>
            <translation>Cant.</translation>
        </message>
        <message>
            <source>Remise %1</source>
            <translation>Descuento %1</translation>
        </message>
        <message>
            <source>Remises</source>
            <translation>Descuentos</translation>
        </message>
        <message>
            <source>Reste à payer</source>
            <translation>Saldo pendiente</translation>
        </message>
        <message>
            <source>Règlement par virement — IBAN %1 — BIC %2</source>
            <translation>Pago por transferencia — IBAN %1 — BIC %2</translation>
        </message>
        <message>
            <source>Règlement par virement — IBAN %1</source>
            <translation>Pago por transferencia — IBAN %1</translation>
        </message>
        <message>
            <source>Scannez ce code avec votre application bancaire : IBAN, montant et référence sont préremplis.</source>
            <translation>Escanee este código con su aplicación bancaria: el IBAN, el importe y la referencia se rellenan automáticamente.</translation>
        </message>
        <message>
            <source>TVA %1 sur %2</source>
            <translation>IVA %1 sobre %2</translation>
        </message>
        <message>
            <source>TVA %1</source>
            <translation>NIF-IVA %1</translation>
        </message>
        <message>
            <source>TVA</source>
            <translation>IVA</translation>
        </message>
        <message>
            <source>Total HT</source>
            <translation>Total sin IVA</translation>
        </message>
        <message>
            <source>Total TTC</source>
            <translation>Total con IVA</translation>
        </message>
        <message>
            <source>Valable jusqu'au %1</source>
            <translation>Válido hasta el %1</translation>
        </message>
        <message>
            <source>Valable jusqu'au</source>
            <translation>Válido hasta</translation>
        </message>
        <message>
            <source>À régler avant le %1</source>
            <translation>A pagar antes del %1</translation>
        </message>
        <message>
            <source>Échéance</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Émetteur</source>
            <translation>Emisor</translation>
        </message>
        <message>
            <source>unité</source>
            <translation>unidad</translation>
        </message>
        <message>
            <source>unités</source>
            <translation>unidades</translation>
        </message>
        <message>
            <source>heure</source>
            <translation>hora</translation>
        </message>
        <message>
            <source>heures</source>
            <translation>horas</translation>
        </message>
        <message>
            <source>jour</source>
            <translation>día</translation>
        </message>
        <message>
            <source>jours</source>
            <translation>días</translation>
        </message>
        <message>
            <source>demi-journée</source>
            <translation>media jornada</translation>
        </message>
        <message>
            <source>demi-journées</source>
            <translation>medias jornadas</translation>
        </message>
        <message>
            <source>forfait</source>
            <translation>precio cerrado</translation>
        </message>
        <message>
            <source>forfaits</source>
            <translation>precios cerrados</translation>
        </message>
    </context>
</TS>
