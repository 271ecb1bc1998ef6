<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Tavolin n'a pas le droit de lire et de modifier %1 ; rien n'a été modifié.</source>
            <translation>Tavolin no tiene permiso para leer y modificar %1; no se ha modificado nada.</translation>
        </message>
        <message>
            <source>La mise à jour des données au format de cette version de Tavolin a échoué ; elle a été annulée et le fichier est resté tel quel.</source>
            <translation>La actualización de los datos al formato de esta versión de Tavolin ha fallado; se ha anulado y el archivo ha quedado tal cual.</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé : une partie de son contenu ne se lit plus. Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.</source>
            <translation>El archivo de datos está dañado: parte de su contenido ya no se puede leer. Tavolin no lo abre, para no escribir nada en él; no se ha modificado.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne peut pas être restaurée sans ce dossier : vérifiez que votre dossier personnel est accessible en écriture et qu'il reste de la place sur le disque, puis relancez Tavolin.</source>
            <translation>No se puede restaurar una copia de seguridad sin esta carpeta: compruebe que puede escribir en su carpeta personal y que queda espacio en el disco, y vuelva a abrir Tavolin.</translation>
        </message>
        <message>
            <source>Vos données sont encore dans ce dossier, et une sauvegarde ne les remplacerait pas : vérifiez les droits sur ce dossier et sur celui qui le contient, puis relancez Tavolin.</source>
            <translation>Sus datos siguen en esta carpeta y una copia de seguridad no los sustituiría: compruebe los permisos de esta carpeta y de la que la contiene, y vuelva a abrir Tavolin.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne le remplacerait pas : vos données y sont sans doute intactes. Rendez ce fichier et son dossier à votre compte (propriétaire, droits de lecture et d'écriture), puis relancez Tavolin.</source>
            <translation>Una copia de seguridad no lo sustituiría: sus datos probablemente estén intactos. Devuelva este archivo y su carpeta a su cuenta (propietario, permisos de lectura y escritura) y vuelva a abrir Tavolin.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne doit pas prendre la place de données plus récentes que cette version : mettez Tavolin à jour pour les ouvrir.</source>
            <translation>Una copia de seguridad no debe ocupar el lugar de datos más recientes que esta versión: actualice Tavolin para abrirlos.</translation>
        </message>
        <message>
            <source>Vos données sont intactes, et une sauvegarde ne les remplacerait pas : libérez de la place sur le disque ou rendez le dossier Sauvegardes accessible, puis relancez Tavolin.</source>
            <translation>Sus datos están intactos y una copia de seguridad no los sustituiría: libere espacio en el disco o haga accesible la carpeta Sauvegardes, y vuelva a abrir Tavolin.</translation>
        </message>
        <message>
            <source>Ce fichier a passé les contrôles, et une sauvegarde ne le remplacerait pas : fermez tout autre programme qui l'utiliserait, vérifiez qu'il reste de la place sur le disque, puis relancez Tavolin.</source>
            <translation>Este archivo ha superado las comprobaciones y una copia de seguridad no lo sustituiría: cierre cualquier otro programa que pueda estar usándolo, compruebe que queda espacio en el disco y vuelva a abrir Tavolin.</translation>
        </message>
        <message>
            <source>Libérez de la place sur le disque, puis relancez Tavolin ; si l'échec revient, envoyez le rapport au support. En dernier recours, restaurez une sauvegarde : elle prendra la place de ce fichier, qui sera gardé à côté sous un autre nom.</source>
            <translation>Libere espacio en el disco y vuelva a abrir Tavolin; si vuelve a fallar, envíe el informe al soporte. Como último recurso, restaure una copia de seguridad: ocupará el lugar de este archivo, que se conservará al lado con otro nombre.</translation>
        </message>
        <message>
            <source>Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes. Vous pouvez restaurer une sauvegarde enregistrée dans un fichier : elle prendra la place de ce fichier, qui sera gardé à côté sous un autre nom.</source>
            <translation>No se ha encontrado ninguna copia intacta en la carpeta Sauvegardes. Puede restaurar una copia de seguridad guardada en un archivo: ocupará el lugar de este archivo, que se conservará al lado con otro nombre.</translation>
        </message>
        <message>
            <source>La copie du %1 est intacte : Tavolin peut la reprendre à la place de ce fichier, qui sera gardé à côté sous un autre nom. Vous pouvez aussi restaurer une sauvegarde enregistrée dans un fichier.</source>
            <translation>La copia del %1 está intacta: Tavolin puede recuperarla en lugar de este archivo, que se conservará al lado con otro nombre. También puede restaurar una copia de seguridad guardada en un archivo.</translation>
        </message>
        <message>
            <source>Impossible de restaurer une sauvegarde</source>
            <translation>No se puede restaurar una copia de seguridad</translation>
        </message>
        <message>
            <source>Les données ne sont pas ouvertes : relancez Tavolin, puis restaurez la sauvegarde.</source>
            <translation>Los datos no están abiertos: vuelva a abrir Tavolin y restaure la copia de seguridad.</translation>
        </message>
        <message>
            <source>Les données de cette sauvegarde prendront la place du fichier des données au prochain démarrage de Tavolin ; ce fichier sera gardé à côté, sous un autre nom.</source>
            <translation>Los datos de esta copia de seguridad ocuparán el lugar del archivo de datos la próxima vez que se abra Tavolin; ese archivo se conservará al lado, con otro nombre.</translation>
        </message>
        <message>
            <source>Les données de cette sauvegarde prendront la place du fichier des données qui ne s'ouvre pas ; ce fichier sera gardé à côté, sous un autre nom.</source>
            <translation>Los datos de esta copia de seguridad ocuparán el lugar del archivo de datos que no se abre; ese archivo se conservará al lado, con otro nombre.</translation>
        </message>
        <message>
            <source>Le fichier des données qui ne s'ouvre pas sera remplacé par les données de la sauvegarde. Il n'est pas effacé : il reste à côté, sous un autre nom.</source>
            <translation>El archivo de datos que no se abre será sustituido por los datos de la copia de seguridad. No se borra: se queda al lado, con otro nombre.</translation>
        </message>
        <message>
            <source>Le rapport de la base de données, en anglais, tel qu'elle l'a fait : joignez-le à votre message si vous écrivez au support.</source>
            <translation>El informe de la base de datos, en inglés, tal como lo escribió: adjúntelo a su mensaje si escribe al soporte.</translation>
        </message>
        <message>
            <source>Copier le rapport</source>
            <translation>Copiar el informe</translation>
        </message>
        <message>
            <source>Rapport copié</source>
            <translation>Informe copiado</translation>
        </message>
        <message>
            <source>Enregistrer le rapport…</source>
            <translation>Guardar el informe…</translation>
        </message>
        <message>
            <source>Rapport Tavolin</source>
            <translation>Informe de Tavolin</translation>
        </message>
        <message>
            <source>La copie est prête. Relancez Tavolin : elle prendra la place du fichier des données, qui sera gardé à côté sous un autre nom.</source>
            <translation>La copia está lista. Vuelva a abrir Tavolin: ocupará el lugar del archivo de datos, que se conservará al lado con otro nombre.</translation>
        </message>
        <message>
            <source>La copie a été reprise. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Se ha recuperado la copia. El archivo que no se abría se conserva en la carpeta %1 con el nombre «%2». Vuelva a abrir Tavolin para abrir sus datos.</translation>
        </message>
        <message>
            <source>La sauvegarde est prête. Relancez Tavolin : elle prendra la place du fichier des données, qui sera gardé à côté sous un autre nom.</source>
            <translation>La copia de seguridad está lista. Vuelva a abrir Tavolin: ocupará el lugar del archivo de datos, que se conservará al lado con otro nombre.</translation>
        </message>
        <message>
            <source>La sauvegarde a été restaurée. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Se ha restaurado la copia de seguridad. El archivo que no se abría se conserva en la carpeta %1 con el nombre «%2». Vuelva a abrir Tavolin para abrir sus datos.</translation>
        </message>
        <message>
            <source>Prêt à rouvrir vos données</source>
            <translation>Listo para volver a abrir sus datos</translation>
        </message>
    </context>
</TS>
