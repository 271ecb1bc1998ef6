<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 (brouillon)</source>
            <translation>%1 (borrador)</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Acciones</translation>
        </message>
        <message>
            <source>Corriger</source>
            <translation>Corregir</translation>
        </message>
        <message>
            <source>Corriger cette facture ?</source>
            <translation>¿Corregir esta factura?</translation>
        </message>
        <message>
            <source>Créer un avoir</source>
            <translation>Crear una factura rectificativa</translation>
        </message>
        <message>
            <source>Créer une nouvelle version ?</source>
            <translation>¿Crear una nueva versión?</translation>
        </message>
        <message>
            <source>Dupliquer</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Elle reçoit son numéro définitif et ne pourra plus être modifiée ni supprimée. Pour la corriger ensuite : « Corriger » (avoir d'annulation et nouvelle facture).</source>
            <translation>Recibe su número definitivo y ya no podrá modificarse ni eliminarse. Para corregirla después: «Corregir» (factura rectificativa de anulación y nueva factura).</translation>
        </message>
        <message>
            <source>Enregistrer un paiement</source>
            <translation>Registrar un pago</translation>
        </message>
        <message>
            <source>Envoyer le projet par e-mail…</source>
            <translation>Enviar el borrador por correo…</translation>
        </message>
        <message>
            <source>Envoyer par e-mail…</source>
            <translation>Enviar por correo…</translation>
        </message>
        <message>
            <source>Exporter en Factur-X…</source>
            <translation>Exportar en Factur-X…</translation>
        </message>
        <message>
            <source>Exporter le projet en PDF…</source>
            <translation>Exportar el borrador en PDF…</translation>
        </message>
        <message>
            <source>Facturation récurrente…</source>
            <translation>Facturación recurrente…</translation>
        </message>
        <message>
            <source>Facture d'acompte…</source>
            <translation>Factura de anticipo…</translation>
        </message>
        <message>
            <source>Faire signer sur cet appareil…</source>
            <translation>Firmar en este dispositivo…</translation>
        </message>
        <message>
            <source>Il reçoit son numéro définitif et ne pourra plus être modifié ni supprimé. La facture qu'il annule passe à « Annulée » s'il en couvre tout le montant.</source>
            <translation>Recibe su número definitivo y ya no podrá modificarse ni eliminarse. La factura que anula pasa a «Anulada» si cubre todo su importe.</translation>
        </message>
        <message>
            <source>Il reçoit son numéro. Vous pourrez encore le modifier tant qu'il n'est ni accepté, ni refusé, ni facturé ; une fois envoyé, une modification crée une nouvelle version.</source>
            <translation>Recibe su número. Podrá modificarlo mientras no esté aceptado, rechazado ni facturado; una vez enviado, una modificación crea una nueva versión.</translation>
        </message>
        <message>
            <source>Langue du document : %1</source>
            <translation>Idioma del documento: %1</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être préparé.</source>
            <translation>No se ha podido preparar el PDF.</translation>
        </message>
        <message>
            <source>Le devis envoyé reste tel quel, marqué « Remplacé ». La nouvelle version garde son numéro : modifiez-la, puis renvoyez-la au client.</source>
            <translation>El presupuesto enviado queda tal cual, marcado como «Sustituido». La nueva versión conserva su número: modifíquela y vuelva a enviarla al cliente.</translation>
        </message>
        <message>
            <source>Marquer comme accepté</source>
            <translation>Marcar como aceptado</translation>
        </message>
        <message>
            <source>Marquer comme envoyé</source>
            <translation>Marcar como enviado</translation>
        </message>
        <message>
            <source>Marquer comme refusé</source>
            <translation>Marcar como rechazado</translation>
        </message>
        <message>
            <source>Modifier (nouvelle version)</source>
            <translation>Modificar (nueva versión)</translation>
        </message>
        <message>
            <source>Nouvelle version</source>
            <translation>Nueva versión</translation>
        </message>
        <message>
            <source>Projet de facture</source>
            <translation>Borrador de factura</translation>
        </message>
        <message>
            <source>Relancer par e-mail…</source>
            <translation>Enviar un recordatorio por correo…</translation>
        </message>
        <message>
            <source>Supprimer ce brouillon ?</source>
            <translation>¿Eliminar este borrador?</translation>
        </message>
        <message>
            <source>Supprimer le brouillon</source>
            <translation>Eliminar el borrador</translation>
        </message>
        <message>
            <source>Tavolin émet l'avoir qui l'annule (numéro définitif), puis crée une copie en brouillon à corriger et à valider.</source>
            <translation>Tavolin emite la factura rectificativa que la anula (número definitivo) y crea una copia en borrador para corregir y validar.</translation>
        </message>
        <message>
            <source>Transformer en facture</source>
            <translation>Convertir en factura</translation>
        </message>
        <message>
            <source>Valider</source>
            <translation>Validar</translation>
        </message>
        <message>
            <source>Valider cet avoir ?</source>
            <translation>¿Validar esta factura rectificativa?</translation>
        </message>
        <message>
            <source>Valider cette facture ?</source>
            <translation>¿Validar esta factura?</translation>
        </message>
        <message>
            <source>Valider l'avoir</source>
            <translation>Validar la factura rectificativa</translation>
        </message>
        <message>
            <source>Valider la facture</source>
            <translation>Validar la factura</translation>
        </message>
        <message>
            <source>Voir la version en cours</source>
            <translation>Ver la versión actual</translation>
        </message>
        <message>
            <source>Voir la version précédente (v%1)</source>
            <translation>Ver la versión anterior (v%1)</translation>
        </message>
        <message>
            <source>v%1</source>
            <translation>v%1</translation>
        </message>
        <message>
            <source>Émettre</source>
            <translation>Emitir</translation>
        </message>
        <message>
            <source>Émettre ce devis ?</source>
            <translation>¿Emitir este presupuesto?</translation>
        </message>
    </context>
</TS>
