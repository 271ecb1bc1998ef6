<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
        <message>
            <source>Relance — facture %1 — %2</source>
            <translation>Recordatorio — factura %1 — %2</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucune app de messagerie n'est configurée sur cet ordinateur.</source>
            <translation>No hay ninguna aplicación de correo configurada en este ordenador.</translation>
        </message>
        <message>
            <source>Le message s'ouvre sans pièce jointe : joignez-y le fichier %1 du dossier %2.</source>
            <translation>El mensaje se abre sin archivo adjunto: adjunte el archivo %1 de la carpeta %2.</translation>
        </message>
        <message>
            <source>Le dossier temporaire d'envoi n'a pas pu être créé.</source>
            <translation>No se ha podido crear la carpeta temporal de envío.</translation>
        </message>
        <message>
            <source>Le dossier temporaire d'envoi n'est pas sûr : il n'appartient pas à votre compte.</source>
            <translation>La carpeta temporal de envío no es segura: no pertenece a su cuenta.</translation>
        </message>
        <message>
            <source>Le nom du fichier à joindre n'est pas valable.</source>
            <translation>El nombre del archivo que se va a adjuntar no es válido.</translation>
        </message>
        <message>
            <source>Le fichier à joindre n'a pas pu être écrit.</source>
            <translation>No se ha podido escribir el archivo que se va a adjuntar.</translation>
        </message>
        <message>
            <source>Déclaration URSSAF dans 7 jours</source>
            <translation>Declaración a la URSSAF dentro de 7 días</translation>
        </message>
        <message>
            <source>À faire avant le %1 sur %2.</source>
            <translation>Debe presentarse antes del %1 en %2.</translation>
        </message>
        <message>
            <source>Déclaration URSSAF aujourd'hui</source>
            <translation>Declaración a la URSSAF hoy</translation>
        </message>
        <message>
            <source>Dernier jour pour déclarer votre chiffre d'affaires.</source>
            <translation>Último día para declarar su volumen de negocio.</translation>
        </message>
        <message>
            <source>Échéance le %1.</source>
            <translation>Vence el %1.</translation>
        </message>
        <message>
            <source>Facture %1 échue</source>
            <translation>Factura %1 vencida</translation>
        </message>
        <message>
            <source>%1 : %2 restent à encaisser. Pensez à relancer.</source>
            <translation>%1: quedan %2 por cobrar. Piense en enviar un recordatorio.</translation>
        </message>
        <message>
            <source>Tâche du jour</source>
            <translation>Tarea del día</translation>
        </message>
        <message>
            <source>Déclaration 2035 des revenus %1</source>
            <translation>Declaración 2035 de los ingresos de %1</translation>
        </message>
        <message>
            <source>%1 en attente · %2</source>
            <translation>%1 pendientes · %2</translation>
        </message>
        <message>
            <source>%1 à encaisser · %2</source>
            <translation>%1 por cobrar · %2</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Presupuestos</translation>
        </message>
        <message>
            <source>Factures</source>
            <translation>Facturas</translation>
        </message>
        <message>
            <source>Factures récurrentes</source>
            <translation>Facturas recurrentes</translation>
        </message>
        <message>
            <source>Nouveau devis</source>
            <translation>Nuevo presupuesto</translation>
        </message>
        <message>
            <source>Nouvelle facture</source>
            <translation>Nueva factura</translation>
        </message>
        <message>
            <source>Client, numéro, objet</source>
            <translation>Cliente, número, asunto</translation>
        </message>
        <message>
            <source>Tous</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Toutes les années</source>
            <translation>Todos los años</translation>
        </message>
        <message>
            <source>Toutes les marques</source>
            <translation>Todas las marcas</translation>
        </message>
        <message>
            <source>Aucun devis</source>
            <translation>Ningún presupuesto</translation>
        </message>
        <message>
            <source>Aucune facture</source>
            <translation>Ninguna factura</translation>
        </message>
        <message>
            <source>Créez votre premier document avec le bouton +.</source>
            <translation>Cree su primer documento con el botón +.</translation>
        </message>
        <message>
            <source>Aucun document sélectionné</source>
            <translation>Ningún documento seleccionado</translation>
        </message>
        <message>
            <source>Choisissez un document dans la liste.</source>
            <translation>Elija un documento de la lista.</translation>
        </message>
        <message>
            <source>Relancer par e-mail</source>
            <translation>Enviar un recordatorio por correo electrónico</translation>
        </message>
        <message>
            <source>Envoyer le projet par e-mail</source>
            <translation>Enviar el borrador por correo electrónico</translation>
        </message>
        <message>
            <source>Envoyer par e-mail</source>
            <translation>Enviar por correo electrónico</translation>
        </message>
        <message>
            <source>Projet de facture · %1</source>
            <translation>Borrador de factura · %1</translation>
        </message>
        <message>
            <source>Le document reste en %1 ; cet envoi et son PDF sont en %2, avec les mentions françaises.</source>
            <translation>El documento sigue en %1; este envío y su PDF están en %2, con las menciones en francés.</translation>
        </message>
        <message>
            <source>Écrire le message</source>
            <translation>Redactar el mensaje</translation>
        </message>
        <message>
            <source>Fermer</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Langue du message et du PDF joint</source>
            <translation>Idioma del mensaje y del PDF adjunto</translation>
        </message>
        <message>
            <source>Objet du message</source>
            <translation>Asunto del mensaje</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Le PDF porte « Projet – ne vaut pas facture », sans numéro. La facture reste un brouillon modifiable : l'envoyer ne la valide pas.</source>
            <translation>El PDF lleva «Borrador – no válido como factura», sin número. La factura sigue siendo un borrador modificable: enviarla no la valida.</translation>
        </message>
        <message>
            <source>Le message s'ouvre ensuite dans votre messagerie : vous pouvez encore le modifier avant de l'envoyer.</source>
            <translation>A continuación, el mensaje se abre en su aplicación de correo: todavía puede modificarlo antes de enviarlo.</translation>
        </message>
    </context>
</TS>