<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.</source>
            <translation>Este justificante ya está anulado por un asiento inverso: solo se anula una vez.</translation>
        </message>
        <message>
            <source> (fin de l'exercice)</source>
            <translation> (fin del ejercicio)</translation>
        </message>
        <message>
            <source>%1 pièces (dépenses, encaissements, immobilisations) seront validées : elles ne pourront plus être modifiées ni supprimées</source>
            <translation>%1 documentos (gastos, cobros, inmovilizados) quedarán validados: ya no podrán modificarse ni eliminarse</translation>
        </message>
        <message>
            <source>1 pièce (dépense, encaissement ou immobilisation) sera validée : elle ne pourra plus être modifiée ni supprimée</source>
            <translation>1 documento (gasto, cobro o inmovilizado) quedará validado: ya no podrá modificarse ni eliminarse</translation>
        </message>
        <message>
            <source>Aucune date à clôturer pour l'instant : la prochaine clôture sera possible après la fin du mois en cours.</source>
            <translation>Por ahora no hay ninguna fecha que cerrar: el próximo cierre será posible tras el final del mes en curso.</translation>
        </message>
        <message>
            <source>Aucune période close : toutes les dépenses et tous les encaissements restent modifiables.</source>
            <translation>Ningún periodo cerrado: todos los gastos y cobros siguen siendo modificables.</translation>
        </message>
        <message>
            <source>Avant la déclaration 2035 des revenus %1 (au plus tard le %2), clôturez l'année %1 : ses recettes et ses dépenses ne se modifieront plus.</source>
            <translation>Antes de la declaración 2035 de los ingresos de %1 (a más tardar el %2), cierre el año %1: sus ingresos y gastos ya no cambiarán.</translation>
        </message>
        <message>
            <source>Avant la déclaration 2035 des revenus %1, clôturez l'année %1 : ses recettes et ses dépenses ne se modifieront plus.</source>
            <translation>Antes de la declaración 2035 de los ingresos de %1, cierre el año %1: sus ingresos y gastos ya no cambiarán.</translation>
        </message>
        <message>
            <source>C'est irréversible : %1. Une erreur se corrigera par une écriture inverse. Une pièce saisie plus tard à une date close s'enregistrera au premier jour ouvert, sa date restant celle de la pièce.</source>
            <translation>Es irreversible: %1. Un error se corregirá con un asiento inverso. Un documento registrado más tarde con una fecha cerrada se contabilizará el primer día abierto, conservando su propia fecha.</translation>
        </message>
        <message>
            <source>Clos jusqu'au %1</source>
            <translation>Cerrado hasta el %1</translation>
        </message>
        <message>
            <source>Clôture des comptes</source>
            <translation>Cierre de cuentas</translation>
        </message>
        <message>
            <source>Clôture impossible</source>
            <translation>Cierre imposible</translation>
        </message>
        <message>
            <source>Clôturer</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Clôturer les comptes jusqu'au %1 ?</source>
            <translation>¿Cerrar las cuentas hasta el %1?</translation>
        </message>
        <message>
            <source>Clôturer…</source>
            <translation>Cerrar…</translation>
        </message>
        <message>
            <source>Compris</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1, le %2.</source>
            <translation>Cuentas cerradas hasta el %1, el %2.</translation>
        </message>
        <message>
            <source>Historique</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Jusqu'au %1</source>
            <translation>Hasta el %1</translation>
        </message>
        <message>
            <source>Jusqu'au %1 · clôturé le %2</source>
            <translation>Hasta el %1 · cerrado el %2</translation>
        </message>
        <message>
            <source>Tavolin prépare votre comptabilité : clôturer fige les dépenses et les encaissements datés jusqu'à la date choisie, tels que vous les avez transmis à votre expert-comptable. Ils ne se modifient plus et ne se suppriment plus ; une erreur se corrige par une écriture inverse.</source>
            <translation>Tavolin prepara su contabilidad: cerrar fija los gastos y cobros fechados hasta la fecha elegida, tal como los envió a su asesor contable. Ya no se modifican ni se eliminan; un error se corrige con un asiento inverso.</translation>
        </message>
        <message>
            <source>Valider les pièces datées jusqu'à cette date : irréversible</source>
            <translation>Validar los documentos fechados hasta esta fecha: irreversible</translation>
        </message>
        <message>
            <source>Votre livre-journal est tenu dans Tavolin : clôturer valide d'un coup les recettes et les dépenses datées jusqu'à la date choisie, qui ne se modifient plus et ne se suppriment plus (une erreur se corrige par une écriture inverse). Une comptabilité tenue sur logiciel se clôture au moins une fois par an.</source>
            <translation>Su libro diario se lleva en Tavolin: cerrar valida de una vez los ingresos y gastos fechados hasta la fecha elegida, que ya no se modifican ni se eliminan (un error se corrige con un asiento inverso). Una contabilidad llevada con software se cierra al menos una vez al año.</translation>
        </message>
        <message>
            <source>aucune pièce saisie n'est encore datée de cette période</source>
            <translation>ningún documento registrado está fechado aún en este periodo</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Cet avoir est définitif : une erreur se corrige par une nouvelle facture.</source>
            <translation>Cuentas cerradas hasta el %1. Esta factura rectificativa es definitiva: un error se corrige con una nueva factura.</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Une erreur se corrige par un avoir, qui annule cette facture à la date d'aujourd'hui.</source>
            <translation>Cuentas cerradas hasta el %1. Un error se corrige con una factura rectificativa, que anula esta factura con fecha de hoy.</translation>
        </message>
        <message>
            <source>%1 · période close</source>
            <translation>%1 · periodo cerrado</translation>
        </message>
    </context>
</TS>
