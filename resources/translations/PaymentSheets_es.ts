<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Montant (€)</source>
            <translation>Importe (€)</translation>
        </message>
        <message>
            <source>Montant reçu en euros (livre des recettes)</source>
            <translation>Importe recibido en euros (libro de ingresos)</translation>
        </message>
        <message>
            <source>Montant réglé en %1</source>
            <translation>Importe pagado en %1</translation>
        </message>
        <message>
            <source>tous les %1 mois</source>
            <translation>cada %1 meses</translation>
        </message>
        <message>
            <source>Sans objet</source>
            <translation>Sin asunto</translation>
        </message>
        <message>
            <source>%1 · %2 · prochaine le %3</source>
            <translation>%1 · %2 · próxima el %3</translation>
        </message>
        <message>
            <source>%1 modèle(s)</source>
            <translation>%1 plantilla(s)</translation>
        </message>
        <message>
            <source>Autre montant : %1</source>
            <translation>Otro importe: %1</translation>
        </message>
        <message>
            <source>Période close : la pièce sera enregistrée au %1 (sa date reste celle de la pièce).</source>
            <translation>Periodo cerrado: el justificante se registrará el %1 (conserva su propia fecha).</translation>
        </message>
        <message>
            <source>Paiement reçu</source>
            <translation>Pago recibido</translation>
        </message>
        <message>
            <source>Date d'encaissement</source>
            <translation>Fecha de cobro</translation>
        </message>
        <message>
            <source>Mode de règlement</source>
            <translation>Forma de pago</translation>
        </message>
        <message>
            <source>Référence (n° de chèque, de virement…)</source>
            <translation>Referencia (n.º de cheque, de transferencia…)</translation>
        </message>
        <message>
            <source>Créer le brouillon</source>
            <translation>Crear el borrador</translation>
        </message>
        <message>
            <source>Facture d'acompte</source>
            <translation>Factura de anticipo</translation>
        </message>
        <message>
            <source>Un pourcentage du devis</source>
            <translation>Un porcentaje del presupuesto</translation>
        </message>
        <message>
            <source>Diminuer</source>
            <translation>Disminuir</translation>
        </message>
        <message>
            <source>Augmenter</source>
            <translation>Aumentar</translation>
        </message>
        <message>
            <source>La facture d'acompte est créée en brouillon. La facture de solde, faite ensuite depuis le devis (« Transformer en facture »), déduira chaque acompte facturé.</source>
            <translation>La factura de anticipo se crea como borrador. La factura final, hecha después desde el presupuesto («Convertir en factura»), descontará cada anticipo facturado.</translation>
        </message>
        <message>
            <source>Créer la récurrence</source>
            <translation>Crear la recurrencia</translation>
        </message>
        <message>
            <source>Facturation récurrente</source>
            <translation>Facturación recurrente</translation>
        </message>
        <message>
            <source>Prochaine facture le</source>
            <translation>Próxima factura el</translation>
        </message>
        <message>
            <source>À chaque échéance, Tavolin prépare un brouillon reprenant les lignes de cette facture ; vous le relisez puis le validez. Les récurrences se gèrent depuis la liste des factures.</source>
            <translation>En cada vencimiento, Tavolin prepara un borrador con las líneas de esta factura; usted lo revisa y lo valida. Las recurrencias se gestionan desde la lista de facturas.</translation>
        </message>
        <message>
            <source>Facturations récurrentes</source>
            <translation>Facturaciones recurrentes</translation>
        </message>
        <message>
            <source>Aucune. Ouvrez une facture émise › … › Facturation récurrente.</source>
            <translation>Ninguna. Abra una factura emitida › … › Facturación recurrente.</translation>
        </message>
        <message>
            <source>Suspendre</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Reprendre</source>
            <translation>Reanudar</translation>
        </message>
    </context>
</TS>
