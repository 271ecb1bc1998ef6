<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Remise illisible : tapez un pourcentage, par exemple 10 ou 12,5.</source>
            <translation>Descuento ilegible: escriba un porcentaje, por ejemplo 10 o 12,5.</translation>
        </message>
        <message>
            <source>Une remise ne peut pas être négative.</source>
            <translation>Un descuento no puede ser negativo.</translation>
        </message>
        <message>
            <source>Une remise ne peut pas dépasser 100 %.</source>
            <translation>Un descuento no puede superar el 100 %.</translation>
        </message>
        <message>
            <source>Une remise s'écrit avec deux décimales au plus.</source>
            <translation>Un descuento lleva como máximo dos decimales.</translation>
        </message>
        <message>
            <source>Valable jusqu'au</source>
            <translation>Válido hasta el</translation>
        </message>
        <message>
            <source>Échéance</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>%1 (d'après l'activité)</source>
            <translation>%1 (según la actividad)</translation>
        </message>
        <message>
            <source>Les encaissements se saisissent aussi en euros. Pas de QR code de virement hors euros.</source>
            <translation>Los cobros también se registran en euros. Sin código QR de transferencia fuera del euro.</translation>
        </message>
        <message>
            <source>Les encaissements se saisissent aussi en euros (livre des recettes, URSSAF). Pas de QR code de virement hors euros.</source>
            <translation>Los cobros también se registran en euros (libro de ingresos, URSSAF). Sin código QR de transferencia fuera del euro.</translation>
        </message>
        <message>
            <source>Devis %1 émis, pas encore envoyé : il se modifie encore. Une fois envoyé, une modification créera une nouvelle version.</source>
            <translation>Presupuesto %1 emitido, aún no enviado: todavía se puede modificar. Una vez enviado, una modificación creará una nueva versión.</translation>
        </message>
        <message>
            <source>Version %1 : modifiez-la puis renvoyez-la au client</source>
            <translation>Versión %1: modifíquela y vuelva a enviarla al cliente</translation>
        </message>
        <message>
            <source>Mixte (biens et services)</source>
            <translation>Mixta (bienes y servicios)</translation>
        </message>
        <message>
            <source>montant trop grand</source>
            <translation>importe demasiado grande</translation>
        </message>
        <message>
            <source>Total HT %1</source>
            <translation>Total sin IVA %1</translation>
        </message>
        <message>
            <source>TVA %1 %2</source>
            <translation>IVA %1 %2</translation>
        </message>
        <message>
            <source>Total TTC</source>
            <translation>Total con IVA</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Seules les catégories cochées apparaissent dans « Depuis les prestations » des devis et factures, avec leurs prestations en sous-menu.</source>
            <translation>Solo las categorías marcadas aparecen en «Desde las prestaciones» de presupuestos y facturas, con sus prestaciones en un submenú.</translation>
        </message>
        <message>
            <source>Renvoyer</source>
            <translation>Reenviar</translation>
        </message>
        <message>
            <source>En-tête</source>
            <translation>Encabezado</translation>
        </message>
        <message>
            <source>Choisir…</source>
            <translation>Elegir…</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>Ex. : Développement de l'application X</source>
            <translation>P. ej.: Desarrollo de la aplicación X</translation>
        </message>
        <message>
            <source>Objet</source>
            <translation>Asunto</translation>
        </message>
        <message>
            <source>Aucune</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Marque</source>
            <translation>Marca</translation>
        </message>
        <message>
            <source>La date d'émission d'un devis numéroté ne change plus : la chronologie des numéros en dépend.</source>
            <translation>La fecha de emisión de un presupuesto numerado ya no cambia: de ella depende el orden cronológico de los números.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>au</source>
            <translation>al</translation>
        </message>
        <message>
            <source>Période de prestation</source>
            <translation>Periodo de prestación</translation>
        </message>
        <message>
            <source>Catégorie de l'opération (mention obligatoire)</source>
            <translation>Categoría de la operación (mención obligatoria)</translation>
        </message>
        <message>
            <source>N° de bon de commande du client</source>
            <translation>N.º de pedido del cliente</translation>
        </message>
        <message>
            <source>Si le client en a établi un</source>
            <translation>Si el cliente ha emitido uno</translation>
        </message>
        <message>
            <source>Lien de paiement en ligne (facultatif)</source>
            <translation>Enlace de pago en línea (opcional)</translation>
        </message>
        <message>
            <source>Devise</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Langue du document</source>
            <translation>Idioma del documento</translation>
        </message>
        <message>
            <source>TVA en euros (obligatoire)</source>
            <translation>IVA en euros (obligatorio)</translation>
        </message>
        <message>
            <source>Nom ou raison sociale</source>
            <translation>Nombre o razón social</translation>
        </message>
        <message>
            <source>Depuis les prestations</source>
            <translation>Desde las prestaciones</translation>
        </message>
        <message>
            <source>Désignation</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Prix unitaire</source>
            <translation>Precio unitario</translation>
        </message>
        <message>
            <source>Remise %</source>
            <translation>Descuento %</translation>
        </message>
        <message>
            <source>TVA</source>
            <translation>IVA</translation>
        </message>
        <message>
            <source>Montant</source>
            <translation>Importe</translation>
        </message>
        <message>
            <source>Lignes</source>
            <translation>Líneas</translation>
        </message>
        <message>
            <source>Ligne</source>
            <translation>Línea</translation>
        </message>
        <message>
            <source>Soumis à la TVA</source>
            <translation>Sujeto a IVA</translation>
        </message>
        <message>
            <source>Mentions</source>
            <translation>Menciones</translation>
        </message>
        <message>
            <source>Note affichée sur le document</source>
            <translation>Nota mostrada en el documento</translation>
        </message>
        <message>
            <source>Conditions de règlement</source>
            <translation>Condiciones de pago</translation>
        </message>
        <message>
            <source>Ex. : Acompte de 30 % à la commande</source>
            <translation>P. ej.: Anticipo del 30 % con el pedido</translation>
        </message>
        <message>
            <source>Ligne %1 : %2</source>
            <translation>Línea %1: %2</translation>
        </message>
        <message>
            <source>Le document n'a pas pu être enregistré</source>
            <translation>No se ha podido guardar el documento</translation>
        </message>
        <message>
            <source>Objets enregistrés</source>
            <translation>Asuntos guardados</translation>
        </message>
        <message>
            <source>Enregistrer l'objet actuel</source>
            <translation>Guardar el asunto actual</translation>
        </message>
        <message>
            <source>Gérer les objets…</source>
            <translation>Gestionar los asuntos…</translation>
        </message>
        <message>
            <source>Proposés à droite du champ « Objet »</source>
            <translation>Propuestos a la derecha del campo «Asunto»</translation>
        </message>
        <message>
            <source>Ex. : Maintenance mensuelle</source>
            <translation>P. ej.: Mantenimiento mensual</translation>
        </message>
        <message>
            <source>Nouvel objet</source>
            <translation>Nuevo asunto</translation>
        </message>
        <message>
            <source>Cet objet est déjà dans la liste.</source>
            <translation>Este asunto ya está en la lista.</translation>
        </message>
        <message>
            <source>Aucun objet enregistré. Ajoutez ici vos objets courants, ou enregistrez celui d'un devis ou d'une facture depuis son bouton « Objets ».</source>
            <translation>Ningún asunto guardado. Añada aquí sus asuntos habituales o guarde el de un presupuesto o una factura desde su botón «Asuntos».</translation>
        </message>
        <message>
            <source>Nom vide ou déjà utilisé : l'objet garde son nom.</source>
            <translation>Nombre vacío o ya utilizado: el asunto conserva su nombre.</translation>
        </message>
        <message>
            <source>Monter</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Descendre</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Supprimer l'objet</source>
            <translation>Eliminar el asunto</translation>
        </message>
        <message>
            <source>Modifier un objet ici ne change pas les devis et factures déjà rédigés.</source>
            <translation>Modificar un asunto aquí no cambia los presupuestos y facturas ya redactados.</translation>
        </message>
        <message>
            <source>Détail (facultatif)</source>
            <translation>Detalle (opcional)</translation>
        </message>
        <message>
            <source>Supprimer la ligne</source>
            <translation>Eliminar la línea</translation>
        </message>
        <message>
            <source>Zone de signature</source>
            <translation>Zona de firma</translation>
        </message>
        <message>
            <source>Signez ici</source>
            <translation>Firme aquí</translation>
        </message>
        <message>
            <source>Signer</source>
            <translation>Firmar</translation>
        </message>
        <message>
            <source>Signature du devis</source>
            <translation>Firma del presupuesto</translation>
        </message>
        <message>
            <source>Bon pour accord : le client accepte le devis %1 du %2, d'un montant de %3, et ses conditions.</source>
            <translation>Conforme: el cliente acepta el presupuesto %1 del %2, por un importe de %3, y sus condiciones.</translation>
        </message>
        <message>
            <source>Ex. : Marie Martin, gérante</source>
            <translation>P. ej.: Marie Martin, gerente</translation>
        </message>
        <message>
            <source>Nom et qualité du signataire</source>
            <translation>Nombre y cargo del firmante</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Effacer</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Signature électronique simple : son image, le nom du signataire, la date et l'heure figurent sur le devis, qui passe à « accepté ».</source>
            <translation>Firma electrónica simple: su imagen, el nombre del firmante, la fecha y la hora figuran en el presupuesto, que pasa a «aceptado».</translation>
        </message>
    </context>
</TS>
