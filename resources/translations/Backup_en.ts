<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucune donnée pour l'instant.</source>
            <translation>No data yet.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une sauvegarde de Tavolin.</source>
            <translation>This file is not a Tavolin backup.</translation>
        </message>
        <message>
            <source>Cette sauvegarde contient plus de %1 enregistrements : elle n'a pas été lue, rien n'a changé.</source>
            <translation>This backup holds more than %1 records: it was not read and nothing has changed.</translation>
        </message>
        <message>
            <source>Cette sauvegarde dépasse 1 Go une fois décompressée : elle n'a pas été lue, rien n'a changé.</source>
            <translation>This backup exceeds 1 GB once decompressed: it was not read and nothing has changed.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 a une valeur inattendue pour la clé « %3 ».</source>
            <translation>This backup cannot be read: in “%1”, record no. %2 has an unexpected value for the key “%3”.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 porte sous la clé « %3 » un nom de fichier qui n'est pas un simple nom.</source>
            <translation>This backup cannot be read: in “%1”, record no. %2 holds under the key “%3” a file name that is not a plain name.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est illisible : la clé « %1 » manque ou n'a pas le bon type.</source>
            <translation>This backup cannot be read: the key “%1” is missing or has the wrong type.</translation>
        </message>
        <message>
            <source>Cette sauvegarde est protégée par un mot de passe.</source>
            <translation>This backup is protected by a password.</translation>
        </message>
        <message>
            <source>Cette sauvegarde vient d'une version plus récente de Tavolin : mettez l'app à jour pour la restaurer.</source>
            <translation>This backup comes from a newer version of Tavolin: update the app to restore it.</translation>
        </message>
        <message>
            <source>Confirmer le mot de passe</source>
            <translation>Confirm the password</translation>
        </message>
        <message>
            <source>Conseillé si le fichier quitte vos appareils : il contient vos clients, vos montants et votre IBAN.</source>
            <translation>Advised if the file leaves your devices: it holds your clients, your amounts and your IBAN.</translation>
        </message>
        <message>
            <source>Enregistrer la sauvegarde…</source>
            <translation>Save the backup…</translation>
        </message>
        <message>
            <source>La compression de la sauvegarde a échoué.</source>
            <translation>Compressing the backup failed.</translation>
        </message>
        <message>
            <source>La copie de sécurité de vos données n'a pas pu être faite (%1) : la restauration n'a pas eu lieu et vos données n'ont pas été touchées.</source>
            <translation>The safety copy of your data could not be made (%1): the restore did not take place and your data were not touched.</translation>
        </message>
        <message>
            <source>La sauvegarde était vide : Tavolin est remis à zéro.</source>
            <translation>The backup was empty: Tavolin has been reset.</translation>
        </message>
        <message>
            <source>Les deux mots de passe diffèrent.</source>
            <translation>The two passwords differ.</translation>
        </message>
        <message>
            <source>Les données actuelles de Tavolin sur cet ordinateur seront remplacées par celles de la sauvegarde. Une copie de sécurité est faite avant.</source>
            <translation>Tavolin's current data on this computer will be replaced by those of the backup. A safety copy is made first.</translation>
        </message>
        <message>
            <source>Mot de passe (%1 caractères au moins)</source>
            <translation>Password (at least %1 characters)</translation>
        </message>
        <message>
            <source>Mot de passe</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Notez-le : sans lui, personne ne peut restaurer ce fichier, pas même vous.</source>
            <translation>Write it down: without it nobody can restore this file, not even you.</translation>
        </message>
        <message>
            <source>Ouverture…</source>
            <translation>Opening…</translation>
        </message>
        <message>
            <source>Profil de l'entreprise et réglages des documents, marques, clients, devis, factures et avoirs, encaissements, dépenses et leurs justificatifs, mouvements bancaires et banque des comptes (logos compris), prestations, temps, récurrences, contacts et leurs notes, tâches, mémos, liens et infos. Le fichier se restaure dans Tavolin sur tout ordinateur : Fichier › Restaurer une sauvegarde…</source>
            <translation>Company profile and document settings, brands, clients, quotes, invoices and credit notes, receipts, expenses and their receipt files, bank movements and account banks (logos included), services, time, recurrences, contacts and their notes, tasks, memos, links and infos. The file restores in Tavolin on any computer: File › Restore a backup…</translation>
        </message>
        <message>
            <source>Protéger par un mot de passe</source>
            <translation>Protect with a password</translation>
        </message>
        <message>
            <source>Préparation…</source>
            <translation>Preparing…</translation>
        </message>
        <message>
            <source>Remplacer mes données</source>
            <translation>Replace my data</translation>
        </message>
        <message>
            <source>Remplacer toutes les données ?</source>
            <translation>Replace all data?</translation>
        </message>
        <message>
            <source>Remplacer</source>
            <translation>Replace</translation>
        </message>
        <message>
            <source>Restauration terminée</source>
            <translation>Restore complete</translation>
        </message>
        <message>
            <source>Restauration…</source>
            <translation>Restoring…</translation>
        </message>
        <message>
            <source>Restaurer une sauvegarde</source>
            <translation>Restore a backup</translation>
        </message>
        <message>
            <source>Restauré : %1.</source>
            <translation>Restored: %1.</translation>
        </message>
        <message>
            <source>Sauvegarde complète</source>
            <translation>Full backup</translation>
        </message>
        <message>
            <source>Sauvegarde du %1</source>
            <translation>Backup of %1</translation>
        </message>
        <message>
            <source>Sauvegarde vide.</source>
            <translation>Empty backup.</translation>
        </message>
        <message>
            <source>Sauvegardes Tavolin (*.tavolinbackup)</source>
            <translation>Tavolin backups (*.tavolinbackup)</translation>
        </message>
        <message>
            <source>Tavolin sauvegarde %1</source>
            <translation>Tavolin backup %1</translation>
        </message>
        <message>
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <source>Toutes les données actuelles de Tavolin seront remplacées par celles de ce fichier. Avant, une copie de sécurité est rangée dans le dossier Sauvegardes de l'app.</source>
            <translation>All of Tavolin's current data will be replaced by those of this file. Before that, a safety copy is put in the app's Sauvegardes folder.</translation>
        </message>
        <message>
            <source>Toutes vos données dans un seul fichier</source>
            <translation>All your data in one file</translation>
        </message>
        <message>
            <source>Échec de la restauration : %1. Vos données d'avant sont dans le dossier Sauvegardes.</source>
            <translation>The restore failed: %1. Your previous data are in the Sauvegardes folder.</translation>
        </message>
        <message>
            <source>%1 profil de l'entreprise</source>
            <translation>%1 company profile</translation>
        </message>
        <message>
            <source>%1 profils d'entreprise</source>
            <translation>%1 company profiles</translation>
        </message>
        <message>
            <source>%1 document (devis, facture ou avoir)</source>
            <translation>%1 document (quote, invoice or credit note)</translation>
        </message>
        <message>
            <source>%1 devis, factures et avoirs</source>
            <translation>%1 quotes, invoices and credit notes</translation>
        </message>
        <message>
            <source>%1 client</source>
            <translation>%1 client</translation>
        </message>
        <message>
            <source>%1 clients</source>
            <translation>%1 clients</translation>
        </message>
        <message>
            <source>%1 encaissement</source>
            <translation>%1 payment received</translation>
        </message>
        <message>
            <source>%1 encaissements</source>
            <translation>%1 payments received</translation>
        </message>
        <message>
            <source>%1 dépense</source>
            <translation>%1 expense</translation>
        </message>
        <message>
            <source>%1 dépenses</source>
            <translation>%1 expenses</translation>
        </message>
        <message>
            <source>%1 justificatif</source>
            <translation>%1 receipt file</translation>
        </message>
        <message>
            <source>%1 justificatifs</source>
            <translation>%1 receipt files</translation>
        </message>
        <message>
            <source>%1 mouvement bancaire</source>
            <translation>%1 bank movement</translation>
        </message>
        <message>
            <source>%1 mouvements bancaires</source>
            <translation>%1 bank movements</translation>
        </message>
        <message>
            <source>%1 prestation</source>
            <translation>%1 service</translation>
        </message>
        <message>
            <source>%1 prestations</source>
            <translation>%1 services</translation>
        </message>
        <message>
            <source>%1 marque</source>
            <translation>%1 brand</translation>
        </message>
        <message>
            <source>%1 marques</source>
            <translation>%1 brands</translation>
        </message>
        <message>
            <source>%1 temps saisi</source>
            <translation>%1 time entry</translation>
        </message>
        <message>
            <source>%1 temps saisis</source>
            <translation>%1 time entries</translation>
        </message>
        <message>
            <source>%1 récurrence</source>
            <translation>%1 recurrence</translation>
        </message>
        <message>
            <source>%1 récurrences</source>
            <translation>%1 recurrences</translation>
        </message>
        <message>
            <source>%1 facture récurrente</source>
            <translation>%1 recurring invoice</translation>
        </message>
        <message>
            <source>%1 factures récurrentes</source>
            <translation>%1 recurring invoices</translation>
        </message>
        <message>
            <source>%1 dépense récurrente</source>
            <translation>%1 recurring expense</translation>
        </message>
        <message>
            <source>%1 dépenses récurrentes</source>
            <translation>%1 recurring expenses</translation>
        </message>
        <message>
            <source>%1 contact</source>
            <translation>%1 contact</translation>
        </message>
        <message>
            <source>%1 contacts</source>
            <translation>%1 contacts</translation>
        </message>
        <message>
            <source>%1 note de contact</source>
            <translation>%1 contact note</translation>
        </message>
        <message>
            <source>%1 notes de contact</source>
            <translation>%1 contact notes</translation>
        </message>
        <message>
            <source>%1 tâche</source>
            <translation>%1 task</translation>
        </message>
        <message>
            <source>%1 tâches</source>
            <translation>%1 tasks</translation>
        </message>
        <message>
            <source>%1 mémo</source>
            <translation>%1 memo</translation>
        </message>
        <message>
            <source>%1 mémos</source>
            <translation>%1 memos</translation>
        </message>
        <message>
            <source>%1 lien ou info</source>
            <translation>%1 link or info</translation>
        </message>
        <message>
            <source>%1 liens et infos</source>
            <translation>%1 links and infos</translation>
        </message>
        <message>
            <source>%1 lien</source>
            <translation>%1 link</translation>
        </message>
        <message>
            <source>%1 liens</source>
            <translation>%1 links</translation>
        </message>
        <message>
            <source>%1 info</source>
            <translation>%1 info</translation>
        </message>
        <message>
            <source>%1 infos</source>
            <translation>%1 infos</translation>
        </message>
        <message>
            <source>%1 immobilisation</source>
            <translation>%1 fixed asset</translation>
        </message>
        <message>
            <source>%1 immobilisations</source>
            <translation>%1 fixed assets</translation>
        </message>
        <message>
            <source>%1 compte bancaire (banque et logo)</source>
            <translation>%1 bank account (bank and logo)</translation>
        </message>
        <message>
            <source>%1 comptes bancaires (banque et logo)</source>
            <translation>%1 bank accounts (bank and logo)</translation>
        </message>
    </context>
</TS>
