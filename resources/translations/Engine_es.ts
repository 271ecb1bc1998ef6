<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Assurance professionnelle</source>
            <translation>Seguro de responsabilidad civil profesional</translation>
        </message>
        <message>
            <source>Brouillon</source>
            <translation>Borrador</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Livraison de biens et prestations de services</source>
            <translation>Categoría de la operación: entrega de bienes y prestación de servicios</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Livraison de biens</source>
            <translation>Categoría de la operación: entrega de bienes</translation>
        </message>
        <message>
            <source>Catégorie de l'opération : Prestations de services</source>
            <translation>Categoría de la operación: prestación de servicios</translation>
        </message>
        <message>
            <source>Escompte pour paiement anticipé : néant</source>
            <translation>Sin descuento por pronto pago</translation>
        </message>
        <message>
            <source>Facture d'acompte</source>
            <translation>Factura de anticipo</translation>
        </message>
        <message>
            <source>Facture de solde</source>
            <translation>Factura final</translation>
        </message>
        <message>
            <source>Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. 217-3 et suivants du code de la consommation).</source>
            <translation>Garantía legal de conformidad: dos años a partir de la entrega del bien (artículos L. 217-3 y siguientes del Código de Consumo francés).</translation>
        </message>
        <message>
            <source>Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €.</source>
            <translation>Indemnización fija por gastos de cobro en caso de retraso en el pago: 40 €.</translation>
        </message>
        <message>
            <source>Option pour le paiement de la taxe d'après les débits</source>
            <translation>Opción por el pago del impuesto según el devengo</translation>
        </message>
        <message>
            <source>Projet de facture</source>
            <translation>Borrador de factura</translation>
        </message>
        <message>
            <source>Projet – ne vaut pas facture</source>
            <translation>Borrador – no válido como factura</translation>
        </message>
        <message>
            <source>Projet</source>
            <translation>Borrador</translation>
        </message>
        <message>
            <source>Pénalités de retard : trois fois le taux d'intérêt légal.</source>
            <translation>Penalizaciones por demora: tres veces el tipo de interés legal.</translation>
        </message>
        <message>
            <source>Remplacé</source>
            <translation>Sustituido</translation>
        </message>
        <message>
            <source>TVA non applicable, art. 293 B du CGI</source>
            <translation>IVA no aplicable, art. 293 B del Código General de Impuestos francés</translation>
        </message>
        <message>
            <source>TVA non applicable, art. L. 233-3 du CIBS</source>
            <translation>IVA no aplicable, art. L. 233-3 del Código de Impuestos sobre Bienes y Servicios francés</translation>
        </message>
        <message>
            <source>Version %1 — remplace la version %2 du %3</source>
            <translation>Versión %1 — sustituye a la versión %2 del %3</translation>
        </message>
        <message>
            <source>Temps passé</source>
            <translation>Tiempo dedicado</translation>
        </message>
        <message>
            <source>Avoir sur facture %1</source>
            <translation>Factura rectificativa de la factura %1</translation>
        </message>
        <message>
            <source>Annule la facture %1 du %2.</source>
            <translation>Anula la factura %1 de fecha %2.</translation>
        </message>
        <message>
            <source>Remplace la facture n° %1, annulée par l'avoir n° %2.</source>
            <translation>Sustituye a la factura n.º %1, anulada por la factura rectificativa n.º %2.</translation>
        </message>
        <message>
            <source>Acompte de %1 sur le devis %2</source>
            <translation>Anticipo del %1 sobre el presupuesto %2</translation>
        </message>
        <message>
            <source>Acompte à valoir sur le devis %1.</source>
            <translation>Anticipo a cuenta del presupuesto %1.</translation>
        </message>
        <message>
            <source>Acompte déjà facturé (%1)</source>
            <translation>Anticipo ya facturado (%1)</translation>
        </message>
        <message>
            <source>Selon devis %1.</source>
            <translation>Según presupuesto %1.</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>n° de TVA</source>
            <translation>NIF-IVA</translation>
        </message>
        <message>
            <source>Le profil de l'entreprise est incomplet (%1). Complétez-le dans les Réglages.</source>
            <translation>El perfil de la empresa está incompleto (%1). Complételo en Ajustes.</translation>
        </message>
        <message>
            <source>La date d'émission ne peut pas précéder celle du document %1 : la numérotation doit rester chronologique.</source>
            <translation>La fecha de emisión no puede ser anterior a la del documento %1: la numeración debe seguir un orden cronológico.</translation>
        </message>
        <message>
            <source>Ce document est déjà émis : il ne peut plus être modifié.</source>
            <translation>Este documento ya se ha emitido: ya no se puede modificar.</translation>
        </message>
        <message>
            <source>Choisissez un client.</source>
            <translation>Elija un cliente.</translation>
        </message>
        <message>
            <source>Ajoutez au moins une ligne avec un montant.</source>
            <translation>Añada al menos una línea con un importe.</translation>
        </message>
        <message>
            <source>Cette action ne s'applique qu'à une facture émise.</source>
            <translation>Esta acción solo se aplica a una factura emitida.</translation>
        </message>
        <message>
            <source>Cette action ne s'applique qu'à un devis.</source>
            <translation>Esta acción solo se aplica a un presupuesto.</translation>
        </message>
        <message>
            <source>Ce devis a déjà été transformé en facture.</source>
            <translation>Este presupuesto ya se ha convertido en factura.</translation>
        </message>
        <message>
            <source>Le montant doit être supérieur à zéro.</source>
            <translation>El importe debe ser superior a cero.</translation>
        </message>
        <message>
            <source>Facture en devise soumise à la TVA : indiquez le montant de la TVA en euros (obligatoire).</source>
            <translation>Factura en divisa sujeta a IVA: indique el importe del IVA en euros (obligatorio).</translation>
        </message>
        <message>
            <source>Cette facture a déjà reçu un paiement : Tavolin ne la corrige pas d'un geste. Créez l'avoir à la main (« Créer un avoir »), puis reportez le paiement sur la nouvelle facture.</source>
            <translation>Esta factura ya ha recibido un pago: Tavolin no puede corregirla en un solo paso. Cree la factura rectificativa manualmente («Crear una factura rectificativa») y después traslade el pago a la nueva factura.</translation>
        </message>
        <message>
            <source>Cette facture a déjà un avoir : corrigez-la à la main (« Créer un avoir » au besoin, puis une nouvelle facture).</source>
            <translation>Esta factura ya tiene una factura rectificativa: corríjala manualmente («Crear una factura rectificativa» si es necesario y, después, una nueva factura).</translation>
        </message>
        <message>
            <source>Ce devis est accepté, refusé ou facturé : il ne peut plus être modifié.</source>
            <translation>Este presupuesto está aceptado, rechazado o facturado: ya no se puede modificar.</translation>
        </message>
        <message>
            <source>Ce devis n'a pas encore été envoyé : modifiez-le directement, sans nouvelle version.</source>
            <translation>Este presupuesto aún no se ha enviado: modifíquelo directamente, sin crear una nueva versión.</translation>
        </message>
        <message>
            <source>Des factures d'acompte ont déjà été émises sur ce devis : elles s'y rapportent, il ne peut plus changer de version.</source>
            <translation>Ya se han emitido facturas de anticipo sobre este presupuesto: hacen referencia a él, por lo que ya no puede cambiar de versión.</translation>
        </message>
        <message>
            <source>Cette version du devis a été remplacée : ouvrez la version en cours.</source>
            <translation>Esta versión del presupuesto ha sido sustituida: abra la versión vigente.</translation>
        </message>
        <message>
            <source>Un document numéroté ne peut pas être supprimé : sa numérotation doit rester continue. Annulez une facture par un avoir.</source>
            <translation>No se puede eliminar un documento numerado: la numeración debe ser continua. Anule una factura mediante una factura rectificativa.</translation>
        </message>
        <message>
            <source>Un montant du document dépasse les limites de calcul : vérifiez les quantités et les prix.</source>
            <translation>Un importe del documento supera los límites de cálculo: compruebe las cantidades y los precios.</translation>
        </message>
        <message>
            <source>Client particulier : le devis doit être rédigé en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.</source>
            <translation>Cliente particular: el presupuesto debe redactarse en francés (Ley n.º 94-665 de 4 de agosto de 1994, art. 2); puede ir acompañado de una traducción.</translation>
        </message>
        <message>
            <source>Client particulier : la facture doit être rédigée en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.</source>
            <translation>Cliente particular: la factura debe redactarse en francés (Ley n.º 94-665 de 4 de agosto de 1994, art. 2); puede ir acompañada de una traducción.</translation>
        </message>
    </context>
</TS>
