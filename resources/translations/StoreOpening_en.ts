<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Tavolin n'a pas le droit de lire et de modifier %1 ; rien n'a été modifié.</source>
            <translation>Tavolin is not allowed to read and change %1; nothing was changed.</translation>
        </message>
        <message>
            <source>La mise à jour des données au format de cette version de Tavolin a échoué ; elle a été annulée et le fichier est resté tel quel.</source>
            <translation>Updating the data to this version of Tavolin's format failed; the update was undone and the file was left as it was.</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé : une partie de son contenu ne se lit plus. Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.</source>
            <translation>The data file is damaged: part of its content can no longer be read. Tavolin does not open it, so as to write nothing into it; it has not been changed.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne peut pas être restaurée sans ce dossier : vérifiez que votre dossier personnel est accessible en écriture et qu'il reste de la place sur le disque, puis relancez Tavolin.</source>
            <translation>A backup cannot be restored without this folder: check that your home folder can be written to and that there is space left on the disk, then restart Tavolin.</translation>
        </message>
        <message>
            <source>Vos données sont encore dans ce dossier, et une sauvegarde ne les remplacerait pas : vérifiez les droits sur ce dossier et sur celui qui le contient, puis relancez Tavolin.</source>
            <translation>Your data are still in this folder, and a backup would not replace them: check the permissions on this folder and on the folder that contains it, then restart Tavolin.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne le remplacerait pas : vos données y sont sans doute intactes. Rendez ce fichier et son dossier à votre compte (propriétaire, droits de lecture et d'écriture), puis relancez Tavolin.</source>
            <translation>A backup would not replace it: your data in it are most likely intact. Give this file and its folder back to your account (owner, read and write permissions), then restart Tavolin.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne doit pas prendre la place de données plus récentes que cette version : mettez Tavolin à jour pour les ouvrir.</source>
            <translation>A backup must not take the place of data newer than this version: update Tavolin to open them.</translation>
        </message>
        <message>
            <source>Vos données sont intactes, et une sauvegarde ne les remplacerait pas : libérez de la place sur le disque ou rendez le dossier Sauvegardes accessible, puis relancez Tavolin.</source>
            <translation>Your data are intact, and a backup would not replace them: free some space on the disk or make the Sauvegardes folder accessible, then restart Tavolin.</translation>
        </message>
        <message>
            <source>Ce fichier a passé les contrôles, et une sauvegarde ne le remplacerait pas : fermez tout autre programme qui l'utiliserait, vérifiez qu'il reste de la place sur le disque, puis relancez Tavolin.</source>
            <translation>This file passed the checks, and a backup would not replace it: close any other program that might be using it, check that there is space left on the disk, then restart Tavolin.</translation>
        </message>
        <message>
            <source>Libérez de la place sur le disque, puis relancez Tavolin ; si l'échec revient, envoyez le rapport au support. En dernier recours, restaurez une sauvegarde : elle prendra la place de ce fichier, qui sera gardé à côté sous un autre nom.</source>
            <translation>Free some space on the disk, then restart Tavolin; if it fails again, send the report to support. As a last resort, restore a backup: it will take the place of this file, which will be kept beside it under another name.</translation>
        </message>
        <message>
            <source>Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes. Vous pouvez restaurer une sauvegarde enregistrée dans un fichier : elle prendra la place de ce fichier, qui sera gardé à côté sous un autre nom.</source>
            <translation>No intact copy was found in the Sauvegardes folder. You can restore a backup saved to a file: it will take the place of this file, which will be kept beside it under another name.</translation>
        </message>
        <message>
            <source>La copie du %1 est intacte : Tavolin peut la reprendre à la place de ce fichier, qui sera gardé à côté sous un autre nom. Vous pouvez aussi restaurer une sauvegarde enregistrée dans un fichier.</source>
            <translation>The copy of %1 is intact: Tavolin can take it back in place of this file, which will be kept beside it under another name. You can also restore a backup saved to a file.</translation>
        </message>
        <message>
            <source>Impossible de restaurer une sauvegarde</source>
            <translation>Cannot restore a backup</translation>
        </message>
        <message>
            <source>Les données ne sont pas ouvertes : relancez Tavolin, puis restaurez la sauvegarde.</source>
            <translation>The data are not open: restart Tavolin, then restore the backup.</translation>
        </message>
        <message>
            <source>Les données de cette sauvegarde prendront la place du fichier des données au prochain démarrage de Tavolin ; ce fichier sera gardé à côté, sous un autre nom.</source>
            <translation>The data of this backup will take the place of the data file the next time Tavolin starts; that file will be kept beside it, under another name.</translation>
        </message>
        <message>
            <source>Les données de cette sauvegarde prendront la place du fichier des données qui ne s'ouvre pas ; ce fichier sera gardé à côté, sous un autre nom.</source>
            <translation>The data of this backup will take the place of the data file that does not open; that file will be kept beside it, under another name.</translation>
        </message>
        <message>
            <source>Le fichier des données qui ne s'ouvre pas sera remplacé par les données de la sauvegarde. Il n'est pas effacé : il reste à côté, sous un autre nom.</source>
            <translation>The data file that does not open will be replaced by the data of the backup. It is not deleted: it stays beside it, under another name.</translation>
        </message>
        <message>
            <source>Le rapport de la base de données, en anglais, tel qu'elle l'a fait : joignez-le à votre message si vous écrivez au support.</source>
            <translation>The database's report, in English, as it wrote it: attach it to your message if you write to support.</translation>
        </message>
        <message>
            <source>Copier le rapport</source>
            <translation>Copy the report</translation>
        </message>
        <message>
            <source>Rapport copié</source>
            <translation>Report copied</translation>
        </message>
        <message>
            <source>Enregistrer le rapport…</source>
            <translation>Save the report…</translation>
        </message>
        <message>
            <source>Rapport Tavolin</source>
            <translation>Tavolin report</translation>
        </message>
        <message>
            <source>La copie est prête. Relancez Tavolin : elle prendra la place du fichier des données, qui sera gardé à côté sous un autre nom.</source>
            <translation>The copy is ready. Restart Tavolin: it will take the place of the data file, which will be kept beside it under another name.</translation>
        </message>
        <message>
            <source>La copie a été reprise. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>The copy was taken back. The file that would not open is kept in the folder %1 under the name “%2”. Restart Tavolin to open your data.</translation>
        </message>
        <message>
            <source>La sauvegarde est prête. Relancez Tavolin : elle prendra la place du fichier des données, qui sera gardé à côté sous un autre nom.</source>
            <translation>The backup is ready. Restart Tavolin: it will take the place of the data file, which will be kept beside it under another name.</translation>
        </message>
        <message>
            <source>La sauvegarde a été restaurée. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>The backup was restored. The file that would not open is kept in the folder %1 under the name “%2”. Restart Tavolin to open your data.</translation>
        </message>
        <message>
            <source>Prêt à rouvrir vos données</source>
            <translation>Ready to open your data again</translation>
        </message>
    </context>
</TS>
