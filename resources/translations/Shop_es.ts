<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 commande(s) dans une autre devise que l'euro, non importée(s).</source>
            <translation>%1 pedido(s) en una moneda distinta del euro, no importado(s).</translation>
        </message>
        <message>
            <source>%1 commande(s) gratuite(s), sans recette.</source>
            <translation>%1 pedido(s) gratuito(s), sin ingreso.</translation>
        </message>
        <message>
            <source>%1 vente(s) Stripe non importée(s) : un versement Stripe déjà importé les contient sans doute. Choisissez qui compte ces ventes dans la fiche de la boutique.</source>
            <translation>%1 venta(s) de Stripe no importada(s): una transferencia de Stripe ya importada probablemente las contiene. Elija quién cuenta estas ventas en la ficha de la tienda.</translation>
        </message>
        <message>
            <source>%1 vente(s) et %2 remboursement(s) inscrits (%3 au total), %4 frais Stripe en dépense, %5 déjà présent(s).</source>
            <translation>%1 venta(s) y %2 reembolso(s) registrados (%3 en total), %4 comisión(es) de Stripe como gasto, %5 ya presente(s).</translation>
        </message>
        <message>
            <source>%1 vente(s) payée(s) par Stripe laissée(s) à l'import des versements Stripe.</source>
            <translation>%1 venta(s) pagada(s) con Stripe dejada(s) a la importación de transferencias de Stripe.</translation>
        </message>
        <message>
            <source>%1 · dernier import le %2</source>
            <translation>%1 · última importación el %2</translation>
        </message>
        <message>
            <source>%1 · jamais importée</source>
            <translation>%1 · nunca importada</translation>
        </message>
        <message>
            <source>Adresse de la boutique illisible. Exemple : %1</source>
            <translation>Dirección de la tienda ilegible. Ejemplo: %1</translation>
        </message>
        <message>
            <source>Adresse de la boutique</source>
            <translation>Dirección de la tienda</translation>
        </message>
        <message>
            <source>Adresse de retour</source>
            <translation>Dirección de retorno</translation>
        </message>
        <message>
            <source>Aucun service de secrets n'est ouvert dans cette session (trousseau du bureau) : la clé de la boutique ne peut pas être gardée, et Tavolin ne l'écrit jamais en clair. Ouvrez le trousseau de votre bureau, puis réessayez.</source>
            <translation>No hay ningún servicio de secretos abierto en esta sesión (llavero del escritorio): la clave de la tienda no puede guardarse, y Tavolin nunca la escribe en claro. Abra el llavero de su escritorio y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>Aucune boutique connectée.</source>
            <translation>Ninguna tienda conectada.</translation>
        </message>
        <message>
            <source>Boutique injoignable : %1</source>
            <translation>Tienda inaccesible: %1</translation>
        </message>
        <message>
            <source>Ce compte WordPress n'a pas accès aux commandes. Connectez-vous avec un compte administrateur ou gestionnaire de la boutique.</source>
            <translation>Esta cuenta de WordPress no tiene acceso a los pedidos. Inicie sesión con una cuenta de administrador o de gestor de la tienda.</translation>
        </message>
        <message>
            <source>Cette adresse de retour ne répond à aucune connexion en cours : relancez la connexion depuis Tavolin.</source>
            <translation>Esta dirección de retorno no responde a ninguna conexión en curso: vuelva a iniciar la conexión desde Tavolin.</translation>
        </message>
        <message>
            <source>Cette boutique n'accepte pas la connexion simple (mots de passe d'application de WordPress désactivés). Utilisez une clé WooCommerce à la place.</source>
            <translation>Esta tienda no acepta la conexión simple (contraseñas de aplicación de WordPress desactivadas). Use una clave de WooCommerce en su lugar.</translation>
        </message>
        <message>
            <source>Chaque commande payée par Stripe devient une recette (montant payé) et ses frais une dépense ; l'import des versements Stripe ne recompte pas ces paiements.</source>
            <translation>Cada pedido pagado con Stripe se convierte en un ingreso (importe pagado) y su comisión en un gasto; la importación de transferencias de Stripe no vuelve a contar estos pagos.</translation>
        </message>
        <message>
            <source>Client de la boutique</source>
            <translation>Cliente de la tienda</translation>
        </message>
        <message>
            <source>Clé client</source>
            <translation>Clave de cliente</translation>
        </message>
        <message>
            <source>Clé d'API absente sur cet appareil : ouvrez la boutique et saisissez la clé client et la clé secrète.</source>
            <translation>No hay clave de API en este dispositivo: abra la tienda e introduzca la clave de cliente y la clave secreta.</translation>
        </message>
        <message>
            <source>Clé secrète</source>
            <translation>Clave secreta</translation>
        </message>
        <message>
            <source>Commande %1</source>
            <translation>Pedido %1</translation>
        </message>
        <message>
            <source>Comptées ici, par commande</source>
            <translation>Contadas aquí, por pedido</translation>
        </message>
        <message>
            <source>Connecter une boutique</source>
            <translation>Conectar una tienda</translation>
        </message>
        <message>
            <source>Connecter une boutique…</source>
            <translation>Conectar una tienda…</translation>
        </message>
        <message>
            <source>Connexion de la boutique</source>
            <translation>Conexión de la tienda</translation>
        </message>
        <message>
            <source>Connexion refusée dans WordPress.</source>
            <translation>Conexión rechazada en WordPress.</translation>
        </message>
        <message>
            <source>Connexion réussie : %1 commande(s) dans la boutique.</source>
            <translation>Conexión correcta: %1 pedido(s) en la tienda.</translation>
        </message>
        <message>
            <source>Connexion réussie.</source>
            <translation>Conexión correcta.</translation>
        </message>
        <message>
            <source>Créez la clé dans WordPress : WooCommerce › Réglages › Avancé › API REST › Ajouter une clé, avec l'autorisation « Lecture ». Elle reste dans le trousseau de cet appareil ; Tavolin ne fait que lire.</source>
            <translation>Cree la clave en WordPress: WooCommerce › Ajustes › Avanzado › API REST › Añadir clave, con el permiso «Lectura». Se queda en el llavero de este dispositivo; Tavolin solo lee.</translation>
        </message>
        <message>
            <source>Frais Stripe — commande n° %1 (%2)</source>
            <translation>Comisión de Stripe — pedido n.º %1 (%2)</translation>
        </message>
        <message>
            <source>Importer les commandes payées à partir du</source>
            <translation>Importar los pedidos pagados a partir del</translation>
        </message>
        <message>
            <source>Importer</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Importée de la boutique %1</source>
            <translation>Importada de la tienda %1</translation>
        </message>
        <message>
            <source>L'API de WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique et que WooCommerce y est actif.</source>
            <translation>La API de WooCommerce no se encuentra en esta dirección. Compruebe la dirección de la tienda y que WooCommerce esté activo.</translation>
        </message>
        <message>
            <source>La boutique a plus de commandes qu'un import n'en lit (%1) : les suivantes n'ont pas été lues. Avancez la date de début dans la fiche de la boutique, puis importez de nouveau.</source>
            <translation>La tienda tiene más pedidos de los que lee una importación (%1): los siguientes no se han leído. Adelante la fecha de inicio en la ficha de la tienda y vuelva a importar.</translation>
        </message>
        <message>
            <source>La boutique a répondu par une erreur %1 : %2</source>
            <translation>La tienda respondió con un error %1: %2</translation>
        </message>
        <message>
            <source>La boutique a répondu par une erreur %1.</source>
            <translation>La tienda respondió con un error %1.</translation>
        </message>
        <message>
            <source>La boutique a répondu par une page web au lieu de données (maintenance, pare-feu, adresse). Réessayez plus tard ou vérifiez l'adresse.</source>
            <translation>La tienda respondió con una página web en lugar de datos (mantenimiento, cortafuegos, dirección). Vuelva a intentarlo más tarde o compruebe la dirección.</translation>
        </message>
        <message>
            <source>La boutique doit être en HTTPS (adresse en %1) : la clé d'API ne doit pas voyager en clair.</source>
            <translation>La tienda debe usar HTTPS (dirección en %1): la clave de API no debe viajar en claro.</translation>
        </message>
        <message>
            <source>La boutique laisse de côté les commandes payées par Stripe : importez le rapport « Rapprochement des versements » de Stripe pour les compter.</source>
            <translation>La tienda deja de lado los pedidos pagados con Stripe: importe el informe «Conciliación de transferencias» de Stripe para contarlos.</translation>
        </message>
        <message>
            <source>La boutique n'a pas accepté la connexion : elle a été retirée dans WordPress, ou l'hébergement ne transmet pas l'identification. Reconnectez la boutique ; si cela recommence, utilisez une clé WooCommerce à la place (Réglages › Avancé › API REST).</source>
            <translation>La tienda no aceptó la conexión: se eliminó en WordPress, o el alojamiento no transmite la identificación. Vuelva a conectar la tienda; si vuelve a ocurrir, use una clave de WooCommerce en su lugar (Ajustes › Avanzado › API REST).</translation>
        </message>
        <message>
            <source>La boutique refuse la clé d'API. Vérifiez la clé client (%1…) et la clé secrète (%2…), et que la clé a l'autorisation « Lecture ».</source>
            <translation>La tienda rechaza la clave de API. Compruebe la clave de cliente (%1…) y la clave secreta (%2…), y que la clave tenga el permiso «Lectura».</translation>
        </message>
        <message>
            <source>La boutique renvoie vers une autre adresse (%1) : la clé n'y est pas envoyée. Indiquez cette adresse, en https, dans la fiche de la boutique.</source>
            <translation>La tienda redirige a otra dirección (%1): la clave no se envía allí. Indique esa dirección, en https, en la ficha de la tienda.</translation>
        </message>
        <message>
            <source>La connexion et sa clé sont retirées de cet appareil. Les recettes déjà importées restent dans le livre.</source>
            <translation>La conexión y su clave se retiran de este dispositivo. Los ingresos ya importados permanecen en el libro.</translation>
        </message>
        <message>
            <source>La page de la boutique est ouverte dans votre navigateur : approuvez « Tavolin », puis revenez ici. Si le navigateur ne revient pas tout seul, copiez l'adresse de la dernière page (elle commence par %1) et collez-la ci-dessous.</source>
            <translation>La página de la tienda está abierta en su navegador: apruebe «Tavolin» y vuelva aquí. Si el navegador no vuelve solo, copie la dirección de la última página (empieza por %1) y péguela abajo.</translation>
        </message>
        <message>
            <source>Le navigateur n'a pas pu ouvrir la page de la boutique. Réessayez, ou utilisez une clé WooCommerce à la place.</source>
            <translation>El navegador no pudo abrir la página de la tienda. Vuelva a intentarlo o use una clave de WooCommerce en su lugar.</translation>
        </message>
        <message>
            <source>Le trousseau n'a pas enregistré la clé (erreur %1).</source>
            <translation>El llavero no guardó la clave (error %1).</translation>
        </message>
        <message>
            <source>Ma boutique</source>
            <translation>Mi tienda</translation>
        </message>
        <message>
            <source>Marque des recettes</source>
            <translation>Marca de los ingresos</translation>
        </message>
        <message>
            <source>Modifier la connexion</source>
            <translation>Modificar la conexión</translation>
        </message>
        <message>
            <source>Motif : %1</source>
            <translation>Motivo: %1</translation>
        </message>
        <message>
            <source>Par l'import des versements Stripe</source>
            <translation>Por la importación de transferencias de Stripe</translation>
        </message>
        <message>
            <source>Remboursement %1 — commande n° %2</source>
            <translation>Reembolso %1 — pedido n.º %2</translation>
        </message>
        <message>
            <source>Retirer cette boutique ?</source>
            <translation>¿Retirar esta tienda?</translation>
        </message>
        <message>
            <source>Retirer la boutique</source>
            <translation>Retirar la tienda</translation>
        </message>
        <message>
            <source>Retirer</source>
            <translation>Retirar</translation>
        </message>
        <message>
            <source>Revenir à la connexion simple</source>
            <translation>Volver a la conexión simple</translation>
        </message>
        <message>
            <source>Rien de nouveau : %1 écriture(s) déjà importée(s).</source>
            <translation>Nada nuevo: %1 asiento(s) ya importado(s).</translation>
        </message>
        <message>
            <source>Se connecter à la boutique</source>
            <translation>Conectarse a la tienda</translation>
        </message>
        <message>
            <source>Se reconnecter</source>
            <translation>Volver a conectar</translation>
        </message>
        <message>
            <source>Tavolin lit les commandes payées et les remboursements de votre boutique WooCommerce et les inscrit au livre des recettes, avec le numéro de la facture de la boutique et les frais Stripe. Lecture seule : rien n'est modifié dans la boutique.</source>
            <translation>Tavolin lee los pedidos pagados y los reembolsos de su tienda WooCommerce y los registra en el libro de ingresos, con el número de factura de la tienda y las comisiones de Stripe. Solo lectura: no se modifica nada en la tienda.</translation>
        </message>
        <message>
            <source>Tavolin ouvre la page de votre boutique : connectez-vous si besoin avec votre compte administrateur, puis approuvez « Tavolin ». Rien à copier ; Tavolin ne fait que lire les commandes.</source>
            <translation>Tavolin abre la página de su tienda: inicie sesión si hace falta con su cuenta de administrador y apruebe «Tavolin». Nada que copiar; Tavolin solo lee los pedidos.</translation>
        </message>
        <message>
            <source>Tester la connexion</source>
            <translation>Probar la conexión</translation>
        </message>
        <message>
            <source>Utiliser une clé WooCommerce à la place</source>
            <translation>Usar una clave de WooCommerce en su lugar</translation>
        </message>
        <message>
            <source>Vente %1 — commande n° %2</source>
            <translation>Venta %1 — pedido n.º %2</translation>
        </message>
        <message>
            <source>Ventes payées par Stripe</source>
            <translation>Ventas pagadas con Stripe</translation>
        </message>
        <message>
            <source>WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique.</source>
            <translation>WooCommerce no se encuentra en esta dirección. Compruebe la dirección de la tienda.</translation>
        </message>
        <message>
            <source>WooCommerce, en lecture seule</source>
            <translation>WooCommerce, solo lectura</translation>
        </message>
        <message>
            <source>WordPress a répondu pour un autre site que cette boutique : connexion ignorée.</source>
            <translation>WordPress respondió por otro sitio distinto de esta tienda: conexión ignorada.</translation>
        </message>
        <message>
            <source>WordPress n'a pas renvoyé l'identifiant et le mot de passe : réessayez.</source>
            <translation>WordPress no devolvió el usuario y la contraseña: vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>adresse introuvable (vérifiez l'orthographe et votre connexion Internet).</source>
            <translation>dirección no encontrada (compruebe la ortografía y su conexión a Internet).</translation>
        </message>
        <message>
            <source>commande n° %1</source>
            <translation>pedido n.º %1</translation>
        </message>
        <message>
            <source>facture de la boutique %1</source>
            <translation>factura de la tienda %1</translation>
        </message>
        <message>
            <source>la boutique n'a pas répondu à temps.</source>
            <translation>la tienda no respondió a tiempo.</translation>
        </message>
        <message>
            <source>la connexion a été coupée avant la fin de la réponse.</source>
            <translation>la conexión se cortó antes del final de la respuesta.</translation>
        </message>
        <message>
            <source>la connexion a été refusée.</source>
            <translation>la conexión fue rechazada.</translation>
        </message>
        <message>
            <source>le certificat de sécurité de la boutique n'est pas valable (TLS).</source>
            <translation>el certificado de seguridad de la tienda no es válido (TLS).</translation>
        </message>
        <message>
            <source>pas de connexion au réseau.</source>
            <translation>sin conexión a la red.</translation>
        </message>
        <message>
            <source>trop de redirections.</source>
            <translation>demasiadas redirecciones.</translation>
        </message>
    </context>
</TS>
