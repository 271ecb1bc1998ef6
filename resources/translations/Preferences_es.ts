<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>vous n'avez pas le droit d'écrire dans le dossier des copies</source>
            <translation>no tiene permiso para escribir en la carpeta de copias</translation>
        </message>
        <message>
            <source>Version %1 (%2)</source>
            <translation>Versión %1 (%2)</translation>
        </message>
        <message>
            <source>Polices de l'interface et des documents</source>
            <translation>Tipografías de la interfaz y de los documentos</translation>
        </message>
        <message>
            <source>Signes et emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)</source>
            <translation>Signos y emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)</translation>
        </message>
        <message>
            <source>Icônes</source>
            <translation>Iconos</translation>
        </message>
        <message>
            <source>Fenêtres, textes et impression</source>
            <translation>Ventanas, textos e impresión</translation>
        </message>
        <message>
            <source>Enregistrement des données</source>
            <translation>Almacenamiento de los datos</translation>
        </message>
        <message>
            <source>domaine public</source>
            <translation>dominio público</translation>
        </message>
        <message>
            <source>Chiffrement des sauvegardes et des exports</source>
            <translation>Cifrado de copias de seguridad y exportaciones</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>Compresión</translation>
        </message>
        <message>
            <source>Nombres, dates et tri dans chaque langue</source>
            <translation>Números, fechas y orden en cada idioma</translation>
        </message>
        <message>
            <source>Assemblage des PDF et Factur-X</source>
            <translation>Montaje de los PDF y Factur-X</translation>
        </message>
        <message>
            <source>Lecture des PDF</source>
            <translation>Lectura de los PDF</translation>
        </message>
        <message>
            <source>QR codes de paiement</source>
            <translation>Códigos QR de pago</translation>
        </message>
        <message>
            <source>Lecture des justificatifs</source>
            <translation>Lectura de los justificantes</translation>
        </message>
        <message>
            <source>Cadrage des photos des clients</source>
            <translation>Encuadre de las fotos de los clientes</translation>
        </message>
        <message>
            <source>Adresses des sites des banques</source>
            <translation>Direcciones de los sitios de los bancos</translation>
        </message>
        <message>
            <source>Clés des boutiques dans le trousseau du système</source>
            <translation>Claves de las tiendas en el llavero del sistema</translation>
        </message>
        <message>
            <source>Verrouillage par le mot de passe du compte</source>
            <translation>Bloqueo con la contraseña de la cuenta</translation>
        </message>
        <message>
            <source>%1 : pas encore depuis l'ouverture de Tavolin</source>
            <translation>%1: todavía no desde que se abrió Tavolin</translation>
        </message>
        <message>
            <source>%1 : en cours…</source>
            <translation>%1: en curso…</translation>
        </message>
        <message>
            <source>%1 : réussi à %2</source>
            <translation>%1: correcto a las %2</translation>
        </message>
        <message>
            <source>erreur inconnue</source>
            <translation>error desconocido</translation>
        </message>
        <message>
            <source>%1 : échec à %2 — %3</source>
            <translation>%1: error a las %2 — %3</translation>
        </message>
        <message>
            <source>Vérifié à %1.</source>
            <translation>Comprobado a las %1.</translation>
        </message>
        <message>
            <source>Les données n'ont pas pu être comptées : %1</source>
            <translation>No se han podido contar los datos: %1</translation>
        </message>
        <message>
            <source>%1 éléments enregistrés sur cet ordinateur.</source>
            <translation>%1 elementos guardados en este ordenador.</translation>
        </message>
        <message>
            <source>Le service de synchronisation n'a pas pu être lu : %1</source>
            <translation>No se ha podido leer el servicio de sincronización: %1</translation>
        </message>
        <message>
            <source>Le service de synchronisation ne contient encore aucune donnée de Tavolin. Ouvrez Tavolin sur l'appareil qui a vos données, synchronisation activée, et laissez-le ouvert une minute : il les envoie.</source>
            <translation>El servicio de sincronización aún no contiene datos de Tavolin. Abra Tavolin en el dispositivo que tiene sus datos, con la sincronización activada, y déjelo abierto un minuto: los envía.</translation>
        </message>
        <message>
            <source>Le service de synchronisation contient %1 éléments, mais la synchronisation est coupée sur cet appareil : activez-la ci-dessus, puis fermez et rouvrez Tavolin.</source>
            <translation>El servicio de sincronización contiene %1 elementos, pero la sincronización está desactivada en este dispositivo: actívela arriba y luego cierre y vuelva a abrir Tavolin.</translation>
        </message>
        <message>
            <source>Le service de synchronisation contient %1 éléments ; il en manque encore ici : %2.</source>
            <translation>El servicio de sincronización contiene %1 elementos; aún faltan aquí: %2.</translation>
        </message>
        <message>
            <source>La réception se fait seule, Tavolin ouvert. Si rien n'arrive en quelques minutes, quittez Tavolin (Ctrl+Q) puis rouvrez-le : elle reprend à l'ouverture. Vérifiez aussi la connexion à Internet.</source>
            <translation>La recepción se hace sola con Tavolin abierto. Si no llega nada en unos minutos, cierre Tavolin (Ctrl+Q) y vuelva a abrirlo: se reanuda al abrirlo. Compruebe también la conexión a Internet.</translation>
        </message>
        <message>
            <source>Tout est là : %1 éléments dans le service de synchronisation, %2 sur cet appareil.</source>
            <translation>Todo está aquí: %1 elementos en el servicio de sincronización, %2 en este dispositivo.</translation>
        </message>
        <message>
            <source>aucune donnée</source>
            <translation>ningún dato</translation>
        </message>
        <message>
            <source>les données ne sont pas enregistrées dans un fichier</source>
            <translation>los datos no están guardados en un archivo</translation>
        </message>
        <message>
            <source>les dernières modifications n'ont pas pu être enregistrées (%1)</source>
            <translation>no se han podido guardar los últimos cambios (%1)</translation>
        </message>
        <message>
            <source>Sauvegarde créée : %1</source>
            <translation>Copia de seguridad creada: %1</translation>
        </message>
        <message>
            <source>Échec de la sauvegarde : %1</source>
            <translation>Error de la copia de seguridad: %1</translation>
        </message>
        <message>
            <source>Déclarations URSSAF (7 jours avant et le jour même), CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>Declaraciones URSSAF (7 días antes y el mismo día), CFE, facturas vencidas, tareas con fecha. Notificaciones a las 9 h, en este ordenador.</translation>
        </message>
        <message>
            <source>Déclaration 2035, CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>Declaración 2035, CFE, facturas vencidas, tareas con fecha. Notificaciones a las 9 h, en este ordenador.</translation>
        </message>
        <message>
            <source>CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.</source>
            <translation>CFE, facturas vencidas, tareas con fecha. Notificaciones a las 9 h, en este ordenador.</translation>
        </message>
        <message>
            <source>Verrouiller Tavolin avec %1</source>
            <translation>Bloquear Tavolin con %1</translation>
        </message>
        <message>
            <source>Verrouiller Tavolin avec votre mot de passe</source>
            <translation>Bloquear Tavolin con su contraseña</translation>
        </message>
        <message>
            <source>Numéro de facture, nom de client : un index de recherche local à cet ordinateur.</source>
            <translation>Número de factura, nombre del cliente: un índice de búsqueda local en este ordenador.</translation>
        </message>
        <message>
            <source>Désactivé tant que Tavolin est verrouillé par %1 : l'index les montrerait sans déverrouillage.</source>
            <translation>Desactivado mientras Tavolin esté bloqueado con %1: el índice los mostraría sin desbloquear.</translation>
        </message>
        <message>
            <source>Désactivé tant que Tavolin est verrouillé par votre mot de passe : l'index les montrerait sans déverrouillage.</source>
            <translation>Desactivado mientras Tavolin esté bloqueado con su contraseña: el índice los mostraría sin desbloquear.</translation>
        </message>
        <message>
            <source>Tavolin – Factures et compta</source>
            <translation>Tavolin – Facturas y contabilidad</translation>
        </message>
        <message>
            <source>Devis, factures et comptabilité pour indépendants et petites sociétés</source>
            <translation>Presupuestos, facturas y contabilidad para autónomos y pequeñas sociedades</translation>
        </message>
        <message>
            <source>Fiche de l'app</source>
            <translation>Ficha de la app</translation>
        </message>
        <message>
            <source>Confidentialité</source>
            <translation>Privacidad</translation>
        </message>
        <message>
            <source>Conditions d'utilisation</source>
            <translation>Condiciones de uso</translation>
        </message>
        <message>
            <source>Contrat de licence</source>
            <translation>Contrato de licencia</translation>
        </message>
        <message>
            <source>Tavolin en quelques secondes</source>
            <translation>Tavolin en unos segundos</translation>
        </message>
        <message>
            <source>Licences</source>
            <translation>Licencias</translation>
        </message>
        <message>
            <source>Tavolin est fait avec ces polices, icônes et bibliothèques libres, sous leurs licences.</source>
            <translation>Tavolin está hecho con estas tipografías, iconos y bibliotecas libres, bajo sus licencias.</translation>
        </message>
        <message>
            <source>Lire</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Tavolin vous aide à tenir vos obligations ; il ne remplace pas un expert-comptable. Les cotisations affichées sont des estimations.</source>
            <translation>Tavolin le ayuda a cumplir sus obligaciones; no sustituye a un asesor contable. Las cotizaciones mostradas son estimaciones.</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>Licencia</translation>
        </message>
        <message>
            <source>Sauvegarde et export</source>
            <translation>Copia de seguridad y exportación</translation>
        </message>
        <message>
            <source>Sauvegarder maintenant</source>
            <translation>Hacer una copia ahora</translation>
        </message>
        <message>
            <source>Exporter tout…</source>
            <translation>Exportar todo…</translation>
        </message>
        <message>
            <source>Afficher les données</source>
            <translation>Mostrar los datos</translation>
        </message>
        <message>
            <source>Vérification des données</source>
            <translation>Comprobación de los datos</translation>
        </message>
        <message>
            <source>Emplacement : %1</source>
            <translation>Ubicación: %1</translation>
        </message>
        <message>
            <source>Réception depuis le service de synchronisation</source>
            <translation>Recepción desde el servicio de sincronización</translation>
        </message>
        <message>
            <source>Envoi vers le service de synchronisation</source>
            <translation>Envío al servicio de sincronización</translation>
        </message>
        <message>
            <source>Démarrage de la synchronisation impossible : %1</source>
            <translation>No se ha podido iniciar la sincronización: %1</translation>
        </message>
        <message>
            <source>Comptage…</source>
            <translation>Contando…</translation>
        </message>
        <message>
            <source>Compter les données</source>
            <translation>Contar los datos</translation>
        </message>
        <message>
            <source>Sur cet ordinateur : %1.</source>
            <translation>En este ordenador: %1.</translation>
        </message>
        <message>
            <source>Modèles d'e-mail</source>
            <translation>Plantillas de correo</translation>
        </message>
        <message>
            <source>Relance</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>Repères : {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (lien de paiement)</source>
            <translation>Marcadores: {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (enlace de pago)</translation>
        </message>
        <message>
            <source>Repère inconnu, envoyé tel quel : %1</source>
            <translation>Marcador desconocido, se envía tal cual: %1</translation>
        </message>
        <message>
            <source>Langue</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Langue de l'app</source>
            <translation>Idioma de la app</translation>
        </message>
        <message>
            <source>Tavolin change de langue tout de suite, menus et fenêtres compris.</source>
            <translation>Tavolin cambia de idioma al instante, menús y ventanas incluidos.</translation>
        </message>
        <message>
            <source>Langue des nouveaux devis et factures</source>
            <translation>Idioma de los nuevos presupuestos y facturas</translation>
        </message>
        <message>
            <source>Pour un client qui a déjà un devis ou une facture, la langue de son dernier document est reprise.</source>
            <translation>Para un cliente que ya tiene un presupuesto o una factura, se usa el idioma de su último documento.</translation>
        </message>
        <message>
            <source>Activer le verrouillage</source>
            <translation>Activar el bloqueo</translation>
        </message>
        <message>
            <source>Désactiver le verrouillage</source>
            <translation>Desactivar el bloqueo</translation>
        </message>
        <message>
            <source>Confirmez avec le mot de passe de votre session</source>
            <translation>Confirme con la contraseña de su sesión</translation>
        </message>
        <message>
            <source>Activer</source>
            <translation>Activar</translation>
        </message>
        <message>
            <source>Désactiver</source>
            <translation>Desactivar</translation>
        </message>
        <message>
            <source>Les réglages n'ont pas pu être enregistrés</source>
            <translation>No se han podido guardar los ajustes</translation>
        </message>
        <message>
            <source>Mises à jour</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Rappels</source>
            <translation>Recordatorios</translation>
        </message>
        <message>
            <source>Me rappeler les échéances</source>
            <translation>Recordarme los vencimientos</translation>
        </message>
        <message>
            <source>Les notifications ne peuvent pas s'afficher : aucun service de notifications ne répond sur ce bureau.</source>
            <translation>No se pueden mostrar las notificaciones: ningún servicio de notificaciones responde en este escritorio.</translation>
        </message>
        <message>
            <source>Présentation</source>
            <translation>Presentación</translation>
        </message>
        <message>
            <source>Sons de la présentation</source>
            <translation>Sonidos de la presentación</translation>
        </message>
        <message>
            <source>Courte musique pendant la présentation animée, au volume de l'ordinateur. Jamais avec « Réduire les animations ».</source>
            <translation>Música breve durante la presentación animada, al volumen del ordenador. Nunca con «Reducir animaciones».</translation>
        </message>
        <message>
            <source>À l'ouverture et au retour dans l'app, selon le délai choisi. Réglage propre à cet ordinateur.</source>
            <translation>Al abrir y al volver a la app, según el plazo elegido. Ajuste propio de este ordenador.</translation>
        </message>
        <message>
            <source>Verrouiller</source>
            <translation>Bloquear</translation>
        </message>
        <message>
            <source>Après une inactivité de</source>
            <translation>Tras una inactividad de</translation>
        </message>
        <message>
            <source>Verrouillé aussi à la mise en veille de l'ordinateur et au verrouillage de l'écran.</source>
            <translation>También se bloquea cuando el ordenador entra en reposo y cuando se bloquea la pantalla.</translation>
        </message>
        <message>
            <source>Quand vous choisissez la banque d'un compte, Tavolin demande une fois l'icône de son site officiel (par exemple %1). Seul le site de la banque choisie est contacté, et rien n'est envoyé à Norvane. Désactivé : pastille aux couleurs de la banque ; votre propre logo reste possible.</source>
            <translation>Cuando elige el banco de una cuenta, Tavolin pide una vez el icono de su sitio oficial (por ejemplo %1). Solo se contacta el sitio del banco elegido y no se envía nada a Norvane. Desactivado: distintivo con los colores del banco; su propio logotipo sigue siendo posible.</translation>
        </message>
        <message>
            <source>Télécharger le logo depuis le site de la banque</source>
            <translation>Descargar el logotipo desde el sitio del banco</translation>
        </message>
        <message>
            <source>Tenir l'index de recherche des clients et documents</source>
            <translation>Mantener el índice de búsqueda de clientes y documentos</translation>
        </message>
        <message>
            <source>1 élément enregistré sur cet ordinateur.</source>
            <translation>1 elemento guardado en este ordenador.</translation>
        </message>
    </context>
</TS>
