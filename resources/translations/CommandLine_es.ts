<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ouvre un nouveau devis.</source>
            <translation>Abre un nuevo presupuesto.</translation>
        </message>
        <message>
            <source>Ouvre une nouvelle facture.</source>
            <translation>Abre una nueva factura.</translation>
        </message>
        <message>
            <source>Ouvre une nouvelle dépense.</source>
            <translation>Abre un nuevo gasto.</translation>
        </message>
        <message>
            <source>tâche</source>
            <translation>tarea</translation>
        </message>
        <message>
            <source>Démarre le chronomètre, sur la tâche nommée s'il y en a une.</source>
            <translation>Inicia el cronómetro, en la tarea indicada si hay una.</translation>
        </message>
        <message>
            <source>Arrête le chronomètre.</source>
            <translation>Detiene el cronómetro.</translation>
        </message>
        <message>
            <source>Affiche la trésorerie.</source>
            <translation>Muestra la tesorería.</translation>
        </message>
        <message>
            <source>Ouvre la fiche d'un client.</source>
            <translation>Abre la ficha de un cliente.</translation>
        </message>
        <message>
            <source>Ouvre un devis, une facture ou un avoir.</source>
            <translation>Abre un presupuesto, una factura o un abono.</translation>
        </message>
        <message>
            <source>termes</source>
            <translation>términos</translation>
        </message>
        <message>
            <source>Cherche les termes dans les listes.</source>
            <translation>Busca los términos en las listas.</translation>
        </message>
        <message>
            <source>Réponse d'une boutique en ligne à une demande de connexion.</source>
            <translation>Respuesta de una tienda en línea a una solicitud de conexión.</translation>
        </message>
        <message>
            <source>Sans présentation ni vérification des mises à jour.</source>
            <translation>Sin presentación ni comprobación de actualizaciones.</translation>
        </message>
        <message>
            <source>La présentation se joue sans musique.</source>
            <translation>La presentación se reproduce sin música.</translation>
        </message>
        <message>
            <source>Affiche les rappels échus pendant que Tavolin était fermé (lancé chaque jour par le minuteur de l'utilisateur).</source>
            <translation>Muestra los recordatorios vencidos mientras Tavolin estaba cerrado (lo lanza cada día el temporizador del usuario).</translation>
        </message>
        <message>
            <source>Répond à la recherche du bureau (lancé par le bus de session).</source>
            <translation>Responde a la búsqueda del escritorio (lo lanza el bus de sesión).</translation>
        </message>
        <message>
            <source>Affiche cette aide.</source>
            <translation>Muestra esta ayuda.</translation>
        </message>
        <message>
            <source>Affiche la version.</source>
            <translation>Muestra la versión.</translation>
        </message>
        <message>
            <source>Utilisation : tavolin [option]… [adresse tavolin-boutique:…]</source>
            <translation>Uso: tavolin [opción]… [dirección tavolin-boutique:…]</translation>
        </message>
        <message>
            <source>Devis, factures et comptabilité d'une petite entreprise.</source>
            <translation>Presupuestos, facturas y contabilidad de una pequeña empresa.</translation>
        </message>
        <message>
            <source>Actions, passées à la fenêtre de Tavolin déjà ouverte ou qui l'ouvrent :</source>
            <translation>Acciones, que pasan a la ventana de Tavolin ya abierta o la abren:</translation>
        </message>
        <message>
            <source>Au lancement de la fenêtre :</source>
            <translation>Al abrir la ventana:</translation>
        </message>
        <message>
            <source>Sans fenêtre :</source>
            <translation>Sin ventana:</translation>
        </message>
        <message>
            <source>Les options de Qt (-platform, -style, -session…) sont transmises à Qt.</source>
            <translation>Las opciones de Qt (-platform, -style, -session…) se pasan a Qt.</translation>
        </message>
        <message>
            <source>Option inconnue : %1</source>
            <translation>Opción desconocida: %1</translation>
        </message>
        <message>
            <source>L'option %1 demande une valeur.</source>
            <translation>La opción %1 necesita un valor.</translation>
        </message>
        <message>
            <source>L'option %1 ne prend pas de valeur.</source>
            <translation>La opción %1 no admite ningún valor.</translation>
        </message>
        <message>
            <source>Argument inattendu : %1</source>
            <translation>Argumento inesperado: %1</translation>
        </message>
        <message>
            <source>Sans présentation ; ne prépare aucune synchronisation, les données restant sur cet ordinateur.</source>
            <translation>Sin presentación; no prepara ninguna sincronización, ya que los datos se quedan en este ordenador.</translation>
        </message>
    </context>
</TS>
