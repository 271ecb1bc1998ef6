<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucune donnée pour l'instant.</source>
            <translation>Todavía no hay datos.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une sauvegarde de Tavolin.</source>
            <translation>Este archivo no es una copia de seguridad de Tavolin.</translation>
        </message>
        <message>
            <source>Cette sauvegarde contient plus de %1 enregistrements : elle n'a pas été lue, rien n'a changé.</source>
            <translation>Esta copia de seguridad contiene más de %1 registros: no se ha leído y nada ha cambiado.</translation>
        </message>
        <message>
            <source>Cette sauvegarde dépasse 1 Go une fois décompressée : elle n'a pas été lue, rien n'a changé.</source>
            <translation>Esta copia de seguridad supera 1 GB una vez descomprimida: no se ha leído y nada ha cambiado.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 a une valeur inattendue pour la clé « %3 ».</source>
            <translation>Esta copia de seguridad es ilegible: en «%1», el registro n.º %2 tiene un valor inesperado para la clave «%3».</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 porte sous la clé « %3 » un nom de fichier qui n'est pas un simple nom.</source>
            <translation>Esta copia de seguridad es ilegible: en «%1», el registro n.º %2 lleva en la clave «%3» un nombre de archivo que no es un nombre simple.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : la clé « %1 » manque ou n'a pas le bon type.</source>
            <translation>Esta copia de seguridad es ilegible: falta la clave «%1» o no tiene el tipo correcto.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est protégée par un mot de passe.</source>
            <translation>Esta copia de seguridad está protegida con contraseña.</translation>
        </message>
        <message>
            <source>Cette sauvegarde vient d'une version plus récente de Tavolin : mettez l'app à jour pour la restaurer.</source>
            <translation>Esta copia de seguridad procede de una versión más reciente de Tavolin: actualice la aplicación para restaurarla.</translation>
        </message>
        <message>
            <source>Confirmer le mot de passe</source>
            <translation>Confirmar la contraseña</translation>
        </message>
        <message>
            <source>Conseillé si le fichier quitte vos appareils : il contient vos clients, vos montants et votre IBAN.</source>
            <translation>Recomendado si el archivo sale de sus dispositivos: contiene sus clientes, sus importes y su IBAN.</translation>
        </message>
        <message>
            <source>Enregistrer la sauvegarde…</source>
            <translation>Guardar la copia de seguridad…</translation>
        </message>
        <message>
            <source>La compression de la sauvegarde a échoué.</source>
            <translation>La compresión de la copia de seguridad ha fallado.</translation>
        </message>
        <message>
            <source>La copie de sécurité de vos données n'a pas pu être faite (%1) : la restauration n'a pas eu lieu et vos données n'ont pas été touchées.</source>
            <translation>No se ha podido hacer la copia de seguridad previa de sus datos (%1): la restauración no se ha realizado y sus datos no se han tocado.</translation>
        </message>
        <message>
            <source>La sauvegarde était vide : Tavolin est remis à zéro.</source>
            <translation>La copia de seguridad estaba vacía: Tavolin se ha restablecido.</translation>
        </message>
        <message>
            <source>Les deux mots de passe diffèrent.</source>
            <translation>Las dos contraseñas no coinciden.</translation>
        </message>
        <message>
            <source>Les données actuelles de Tavolin sur cet ordinateur seront remplacées par celles de la sauvegarde. Une copie de sécurité est faite avant.</source>
            <translation>Los datos actuales de Tavolin en este ordenador se sustituirán por los de la copia de seguridad. Antes se hace una copia de seguridad previa.</translation>
        </message>
        <message>
            <source>Mot de passe (%1 caractères au moins)</source>
            <translation>Contraseña (al menos %1 caracteres)</translation>
        </message>
        <message>
            <source>Mot de passe</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Notez-le : sans lui, personne ne peut restaurer ce fichier, pas même vous.</source>
            <translation>Anótela: sin ella nadie puede restaurar este archivo, ni siquiera usted.</translation>
        </message>
        <message>
            <source>Ouverture…</source>
            <translation>Abriendo…</translation>
        </message>
        <message>
            <source>Profil de l'entreprise et réglages des documents, marques, clients, devis, factures et avoirs, encaissements, dépenses et leurs justificatifs, mouvements bancaires et banque des comptes (logos compris), prestations, temps, récurrences, contacts et leurs notes, tâches, mémos, liens et infos. Le fichier se restaure dans Tavolin sur tout ordinateur : Fichier › Restaurer une sauvegarde…</source>
            <translation>Perfil de la empresa y ajustes de los documentos, marcas, clientes, presupuestos, facturas y abonos, cobros, gastos y sus justificantes, movimientos bancarios y banco de las cuentas (logotipos incluidos), servicios, tiempos, recurrencias, contactos y sus notas, tareas, notas rápidas, enlaces e información. El archivo se restaura en Tavolin en cualquier ordenador: Archivo › Restaurar una copia de seguridad…</translation>
        </message>
        <message>
            <source>Protéger par un mot de passe</source>
            <translation>Proteger con contraseña</translation>
        </message>
        <message>
            <source>Préparation…</source>
            <translation>Preparando…</translation>
        </message>
        <message>
            <source>Remplacer mes données</source>
            <translation>Sustituir mis datos</translation>
        </message>
        <message>
            <source>Remplacer toutes les données ?</source>
            <translation>¿Sustituir todos los datos?</translation>
        </message>
        <message>
            <source>Remplacer</source>
            <translation>Sustituir</translation>
        </message>
        <message>
            <source>Restauration terminée</source>
            <translation>Restauración terminada</translation>
        </message>
        <message>
            <source>Restauration…</source>
            <translation>Restaurando…</translation>
        </message>
        <message>
            <source>Restaurer une sauvegarde</source>
            <translation>Restaurar una copia de seguridad</translation>
        </message>
        <message>
            <source>Restauré : %1.</source>
            <translation>Restaurado: %1.</translation>
        </message>
        <message>
            <source>Sauvegarde complète</source>
            <translation>Copia de seguridad completa</translation>
        </message>
        <message>
            <source>Sauvegarde du %1</source>
            <translation>Copia de seguridad del %1</translation>
        </message>
        <message>
            <source>Sauvegarde vide.</source>
            <translation>Copia de seguridad vacía.</translation>
        </message>
        <message>
            <source>Sauvegardes Tavolin (*.tavolinbackup)</source>
            <translation>Copias de seguridad de Tavolin (*.tavolinbackup)</translation>
        </message>
        <message>
            <source>Tavolin sauvegarde %1</source>
            <translation>Tavolin copia de seguridad %1</translation>
        </message>
        <message>
            <source>Tous les fichiers (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Toutes les données actuelles de Tavolin seront remplacées par celles de ce fichier. Avant, une copie de sécurité est rangée dans le dossier Sauvegardes de l'app.</source>
            <translation>Todos los datos actuales de Tavolin se sustituirán por los de este archivo. Antes se guarda una copia de seguridad en la carpeta Sauvegardes de la aplicación.</translation>
        </message>
        <message>
            <source>Toutes vos données dans un seul fichier</source>
            <translation>Todos sus datos en un solo archivo</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données d'avant sont dans le dossier Sauvegardes.</source>
            <translation>La restauración ha fallado: %1. Sus datos anteriores están en la carpeta Sauvegardes.</translation>
        </message>
        <message>
            <source>%1 profil de l'entreprise</source>
            <translation>%1 perfil de empresa</translation>
        </message>
        <message>
            <source>%1 profils d'entreprise</source>
            <translation>%1 perfiles de empresa</translation>
        </message>
        <message>
            <source>%1 document (devis, facture ou avoir)</source>
            <translation>%1 documento (presupuesto, factura o abono)</translation>
        </message>
        <message>
            <source>%1 devis, factures et avoirs</source>
            <translation>%1 presupuestos, facturas y abonos</translation>
        </message>
        <message>
            <source>%1 client</source>
            <translation>%1 cliente</translation>
        </message>
        <message>
            <source>%1 clients</source>
            <translation>%1 clientes</translation>
        </message>
        <message>
            <source>%1 encaissement</source>
            <translation>%1 cobro</translation>
        </message>
        <message>
            <source>%1 encaissements</source>
            <translation>%1 cobros</translation>
        </message>
        <message>
            <source>%1 dépense</source>
            <translation>%1 gasto</translation>
        </message>
        <message>
            <source>%1 dépenses</source>
            <translation>%1 gastos</translation>
        </message>
        <message>
            <source>%1 justificatif</source>
            <translation>%1 justificante</translation>
        </message>
        <message>
            <source>%1 justificatifs</source>
            <translation>%1 justificantes</translation>
        </message>
        <message>
            <source>%1 mouvement bancaire</source>
            <translation>%1 movimiento bancario</translation>
        </message>
        <message>
            <source>%1 mouvements bancaires</source>
            <translation>%1 movimientos bancarios</translation>
        </message>
        <message>
            <source>%1 prestation</source>
            <translation>%1 servicio</translation>
        </message>
        <message>
            <source>%1 prestations</source>
            <translation>%1 servicios</translation>
        </message>
        <message>
            <source>%1 marque</source>
            <translation>%1 marca</translation>
        </message>
        <message>
            <source>%1 marques</source>
            <translation>%1 marcas</translation>
        </message>
        <message>
            <source>%1 temps saisi</source>
            <translation>%1 tiempo registrado</translation>
        </message>
        <message>
            <source>%1 temps saisis</source>
            <translation>%1 tiempos registrados</translation>
        </message>
        <message>
            <source>%1 récurrence</source>
            <translation>%1 recurrencia</translation>
        </message>
        <message>
            <source>%1 récurrences</source>
            <translation>%1 recurrencias</translation>
        </message>
        <message>
            <source>%1 facture récurrente</source>
            <translation>%1 factura recurrente</translation>
        </message>
        <message>
            <source>%1 factures récurrentes</source>
            <translation>%1 facturas recurrentes</translation>
        </message>
        <message>
            <source>%1 dépense récurrente</source>
            <translation>%1 gasto recurrente</translation>
        </message>
        <message>
            <source>%1 dépenses récurrentes</source>
            <translation>%1 gastos recurrentes</translation>
        </message>
        <message>
            <source>%1 contact</source>
            <translation>%1 contacto</translation>
        </message>
        <message>
            <source>%1 contacts</source>
            <translation>%1 contactos</translation>
        </message>
        <message>
            <source>%1 note de contact</source>
            <translation>%1 nota de contacto</translation>
        </message>
        <message>
            <source>%1 notes de contact</source>
            <translation>%1 notas de contacto</translation>
        </message>
        <message>
            <source>%1 tâche</source>
            <translation>%1 tarea</translation>
        </message>
        <message>
            <source>%1 tâches</source>
            <translation>%1 tareas</translation>
        </message>
        <message>
            <source>%1 mémo</source>
            <translation>%1 nota rápida</translation>
        </message>
        <message>
            <source>%1 mémos</source>
            <translation>%1 notas rápidas</translation>
        </message>
        <message>
            <source>%1 lien ou info</source>
            <translation>%1 enlace o información</translation>
        </message>
        <message>
            <source>%1 liens et infos</source>
            <translation>%1 enlaces e informaciones</translation>
        </message>
        <message>
            <source>%1 lien</source>
            <translation>%1 enlace</translation>
        </message>
        <message>
            <source>%1 liens</source>
            <translation>%1 enlaces</translation>
        </message>
        <message>
            <source>%1 info</source>
            <translation>%1 información</translation>
        </message>
        <message>
            <source>%1 infos</source>
            <translation>%1 informaciones</translation>
        </message>
        <message>
            <source>%1 immobilisation</source>
            <translation>%1 inmovilizado</translation>
        </message>
        <message>
            <source>%1 immobilisations</source>
            <translation>%1 inmovilizados</translation>
        </message>
        <message>
            <source>%1 compte bancaire (banque et logo)</source>
            <translation>%1 cuenta bancaria (banco y logotipo)</translation>
        </message>
        <message>
            <source>%1 comptes bancaires (banque et logo)</source>
            <translation>%1 cuentas bancarias (banco y logotipo)</translation>
        </message>
    </context>
</TS>
