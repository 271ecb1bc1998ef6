<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 La modification n'a pas été appliquée.</source>
            <translation>%1 No se ha aplicado el cambio.</translation>
        </message>
        <message>
            <source>%1 n° %2</source>
            <translation>%1 n.º %2</translation>
        </message>
        <message>
            <source>Article du catalogue</source>
            <translation>Artículo del catálogo</translation>
        </message>
        <message>
            <source>Aucun numéro n'a été donné : les documents déjà numérotés n'ont pas tous pu être lus, et un numéro pourrait être donné deux fois. %1</source>
            <translation>No se ha asignado ningún número: no se han podido leer todos los documentos ya numerados y un número podría asignarse dos veces. %1</translation>
        </message>
        <message>
            <source>Compte bancaire</source>
            <translation>Cuenta bancaria</translation>
        </message>
        <message>
            <source>Des données n'ont pas pu être lues</source>
            <translation>No se han podido leer algunos datos</translation>
        </message>
        <message>
            <source>Document</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Données illisibles : la valeur « %1 » de l'enregistrement %2 n° %3 n'a pas la forme attendue ; elle est conservée telle quelle.</source>
            <translation>Datos ilegibles: el valor «%1» del registro %2 n.º %3 no tiene la forma esperada; se conserva tal cual.</translation>
        </message>
        <message>
            <source>Dépense récurrente</source>
            <translation>Gasto recurrente</translation>
        </message>
        <message>
            <source>Dépense</source>
            <translation>Gasto</translation>
        </message>
        <message>
            <source>Facture récurrente</source>
            <translation>Factura recurrente</translation>
        </message>
        <message>
            <source>Immobilisation</source>
            <translation>Inmovilizado</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Justificatif</source>
            <translation>Justificante</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé (%1). Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.</source>
            <translation>El archivo de datos está dañado (%1). Tavolin no lo abre para no escribir nada en él; no se ha modificado.</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé : plus rien n'y est écrit. Reprenez la dernière bonne copie du dossier Sauvegardes.</source>
            <translation>El archivo de datos está dañado: ya no se escribe nada en él. Recupere la última copia correcta de la carpeta Sauvegardes.</translation>
        </message>
        <message>
            <source>Les clôtures enregistrées de « %1 » sont illisibles : toutes les périodes restent verrouillées et aucune clôture ne peut être faite. Reprenez une copie intacte des données.</source>
            <translation>Los cierres registrados de «%1» son ilegibles: todos los periodos siguen bloqueados y no se puede hacer ningún cierre. Recupere una copia intacta de los datos.</translation>
        </message>
        <message>
            <source>Lien</source>
            <translation>Enlace</translation>
        </message>
        <message>
            <source>Note de contact</source>
            <translation>Nota de contacto</translation>
        </message>
        <message>
            <source>Opération bancaire</source>
            <translation>Movimiento bancario</translation>
        </message>
        <message>
            <source>Paiement</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Pas de synchronisation ici : les données restent sur cet ordinateur.</source>
            <translation>Sin sincronización aquí: los datos permanecen en este ordenador.</translation>
        </message>
        <message>
            <source>Tâche</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>Un élément a été modifié ou supprimé par un autre programme depuis sa lecture ; rien n'a été enregistré et vos modifications sont conservées.</source>
            <translation>Otro programa ha modificado o eliminado un elemento desde que se leyó; no se ha guardado nada y se conservan sus cambios.</translation>
        </message>
        <message>
            <source>les données copiées sont endommagées</source>
            <translation>los datos copiados están dañados</translation>
        </message>
        <message>
            <source>La copie du %1 est intacte : Tavolin peut la reprendre à la place du fichier endommagé, qui sera gardé à côté.</source>
            <translation>La copia del %1 está intacta: Tavolin puede recuperarla en lugar del archivo dañado, que se conservará al lado.</translation>
        </message>
        <message>
            <source>Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes.</source>
            <translation>No se ha encontrado ninguna copia intacta en la carpeta Sauvegardes.</translation>
        </message>
        <message>
            <source>Reprendre la copie du %1</source>
            <translation>Recuperar la copia del %1</translation>
        </message>
        <message>
            <source>La copie n'a pas pu être reprise (%1) ; rien n'a été modifié.</source>
            <translation>No se ha podido recuperar la copia (%1); no se ha modificado nada.</translation>
        </message>
        <message>
            <source>La copie a été reprise. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Se ha recuperado la copia. El archivo dañado se conserva con el nombre «%1». Reinicie Tavolin para abrir sus datos.</translation>
        </message>
        <message>
            <source>Relancer Tavolin</source>
            <translation>Reiniciar Tavolin</translation>
        </message>
    </context>
</TS>
