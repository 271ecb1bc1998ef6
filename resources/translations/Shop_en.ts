<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 commande(s) dans une autre devise que l'euro, non importée(s).</source>
            <translation>%1 order(s) in a currency other than the euro, not imported.</translation>
        </message>
        <message>
            <source>%1 commande(s) gratuite(s), sans recette.</source>
            <translation>%1 free order(s), with no receipt.</translation>
        </message>
        <message>
            <source>%1 vente(s) Stripe non importée(s) : un versement Stripe déjà importé les contient sans doute. Choisissez qui compte ces ventes dans la fiche de la boutique.</source>
            <translation>%1 Stripe sale(s) not imported: a Stripe payout already imported probably contains them. Choose who counts these sales in the shop's settings.</translation>
        </message>
        <message>
            <source>%1 vente(s) et %2 remboursement(s) inscrits (%3 au total), %4 frais Stripe en dépense, %5 déjà présent(s).</source>
            <translation>%1 sale(s) and %2 refund(s) recorded (%3 in total), %4 Stripe fee(s) as expenses, %5 already there.</translation>
        </message>
        <message>
            <source>%1 vente(s) payée(s) par Stripe laissée(s) à l'import des versements Stripe.</source>
            <translation>%1 sale(s) paid through Stripe left to the Stripe payout import.</translation>
        </message>
        <message>
            <source>%1 · dernier import le %2</source>
            <translation>%1 · last imported on %2</translation>
        </message>
        <message>
            <source>%1 · jamais importée</source>
            <translation>%1 · never imported</translation>
        </message>
        <message>
            <source>Adresse de la boutique illisible. Exemple : %1</source>
            <translation>Unreadable shop address. Example: %1</translation>
        </message>
        <message>
            <source>Adresse de la boutique</source>
            <translation>Shop address</translation>
        </message>
        <message>
            <source>Adresse de retour</source>
            <translation>Return address</translation>
        </message>
        <message>
            <source>Aucun service de secrets n'est ouvert dans cette session (trousseau du bureau) : la clé de la boutique ne peut pas être gardée, et Tavolin ne l'écrit jamais en clair. Ouvrez le trousseau de votre bureau, puis réessayez.</source>
            <translation>No secret service is open in this session (desktop keyring): the shop's key cannot be kept, and Tavolin never writes it in clear. Open your desktop's keyring, then try again.</translation>
        </message>
        <message>
            <source>Aucune boutique connectée.</source>
            <translation>No shop connected.</translation>
        </message>
        <message>
            <source>Boutique injoignable : %1</source>
            <translation>Shop unreachable: %1</translation>
        </message>
        <message>
            <source>Ce compte WordPress n'a pas accès aux commandes. Connectez-vous avec un compte administrateur ou gestionnaire de la boutique.</source>
            <translation>This WordPress account has no access to the orders. Log in with an administrator or shop manager account.</translation>
        </message>
        <message>
            <source>Cette adresse de retour ne répond à aucune connexion en cours : relancez la connexion depuis Tavolin.</source>
            <translation>This return address answers no connection in progress: start the connection again from Tavolin.</translation>
        </message>
        <message>
            <source>Cette boutique n'accepte pas la connexion simple (mots de passe d'application de WordPress désactivés). Utilisez une clé WooCommerce à la place.</source>
            <translation>This shop does not accept the simple connection (WordPress application passwords are off). Use a WooCommerce key instead.</translation>
        </message>
        <message>
            <source>Chaque commande payée par Stripe devient une recette (montant payé) et ses frais une dépense ; l'import des versements Stripe ne recompte pas ces paiements.</source>
            <translation>Each order paid through Stripe becomes a receipt (amount paid) and its fee an expense; the Stripe payout import does not count these payments again.</translation>
        </message>
        <message>
            <source>Client de la boutique</source>
            <translation>Shop customer</translation>
        </message>
        <message>
            <source>Clé client</source>
            <translation>Consumer key</translation>
        </message>
        <message>
            <source>Clé d'API absente sur cet appareil : ouvrez la boutique et saisissez la clé client et la clé secrète.</source>
            <translation>No API key on this device: open the shop and enter the consumer key and the consumer secret.</translation>
        </message>
        <message>
            <source>Clé secrète</source>
            <translation>Consumer secret</translation>
        </message>
        <message>
            <source>Commande %1</source>
            <translation>Order %1</translation>
        </message>
        <message>
            <source>Comptées ici, par commande</source>
            <translation>Counted here, per order</translation>
        </message>
        <message>
            <source>Connecter une boutique</source>
            <translation>Connect a shop</translation>
        </message>
        <message>
            <source>Connecter une boutique…</source>
            <translation>Connect a shop…</translation>
        </message>
        <message>
            <source>Connexion de la boutique</source>
            <translation>Shop connection</translation>
        </message>
        <message>
            <source>Connexion refusée dans WordPress.</source>
            <translation>Connection refused in WordPress.</translation>
        </message>
        <message>
            <source>Connexion réussie : %1 commande(s) dans la boutique.</source>
            <translation>Connected: %1 order(s) in the shop.</translation>
        </message>
        <message>
            <source>Connexion réussie.</source>
            <translation>Connected.</translation>
        </message>
        <message>
            <source>Créez la clé dans WordPress : WooCommerce › Réglages › Avancé › API REST › Ajouter une clé, avec l'autorisation « Lecture ». Elle reste dans le trousseau de cet appareil ; Tavolin ne fait que lire.</source>
            <translation>Create the key in WordPress: WooCommerce › Settings › Advanced › REST API › Add key, with the “Read” permission. It stays in this device's keyring; Tavolin only reads.</translation>
        </message>
        <message>
            <source>Frais Stripe — commande n° %1 (%2)</source>
            <translation>Stripe fee — order no. %1 (%2)</translation>
        </message>
        <message>
            <source>Importer les commandes payées à partir du</source>
            <translation>Import the orders paid from</translation>
        </message>
        <message>
            <source>Importer</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Importée de la boutique %1</source>
            <translation>Imported from the shop %1</translation>
        </message>
        <message>
            <source>L'API de WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique et que WooCommerce y est actif.</source>
            <translation>The WooCommerce API cannot be found at this address. Check the shop's address and that WooCommerce is active there.</translation>
        </message>
        <message>
            <source>La boutique a plus de commandes qu'un import n'en lit (%1) : les suivantes n'ont pas été lues. Avancez la date de début dans la fiche de la boutique, puis importez de nouveau.</source>
            <translation>The shop has more orders than one import reads (%1): the following ones were not read. Move the start date forward in the shop's settings, then import again.</translation>
        </message>
        <message>
            <source>La boutique a répondu par une erreur %1 : %2</source>
            <translation>The shop answered with error %1: %2</translation>
        </message>
        <message>
            <source>La boutique a répondu par une erreur %1.</source>
            <translation>The shop answered with error %1.</translation>
        </message>
        <message>
            <source>La boutique a répondu par une page web au lieu de données (maintenance, pare-feu, adresse). Réessayez plus tard ou vérifiez l'adresse.</source>
            <translation>The shop answered with a web page instead of data (maintenance, firewall, address). Try again later or check the address.</translation>
        </message>
        <message>
            <source>La boutique doit être en HTTPS (adresse en %1) : la clé d'API ne doit pas voyager en clair.</source>
            <translation>The shop must use HTTPS (an %1 address): the API key must not travel in clear.</translation>
        </message>
        <message>
            <source>La boutique laisse de côté les commandes payées par Stripe : importez le rapport « Rapprochement des versements » de Stripe pour les compter.</source>
            <translation>The shop leaves out the orders paid through Stripe: import Stripe's “Payout reconciliation” report to count them.</translation>
        </message>
        <message>
            <source>La boutique n'a pas accepté la connexion : elle a été retirée dans WordPress, ou l'hébergement ne transmet pas l'identification. Reconnectez la boutique ; si cela recommence, utilisez une clé WooCommerce à la place (Réglages › Avancé › API REST).</source>
            <translation>The shop did not accept the connection: it was removed in WordPress, or the hosting does not pass the credentials on. Reconnect the shop; if it happens again, use a WooCommerce key instead (Settings › Advanced › REST API).</translation>
        </message>
        <message>
            <source>La boutique refuse la clé d'API. Vérifiez la clé client (%1…) et la clé secrète (%2…), et que la clé a l'autorisation « Lecture ».</source>
            <translation>The shop refuses the API key. Check the consumer key (%1…) and the consumer secret (%2…), and that the key has the “Read” permission.</translation>
        </message>
        <message>
            <source>La boutique renvoie vers une autre adresse (%1) : la clé n'y est pas envoyée. Indiquez cette adresse, en https, dans la fiche de la boutique.</source>
            <translation>The shop redirects to another address (%1): the key is not sent there. Enter that address, in https, in the shop's settings.</translation>
        </message>
        <message>
            <source>La connexion et sa clé sont retirées de cet appareil. Les recettes déjà importées restent dans le livre.</source>
            <translation>The connection and its key are removed from this device. The receipts already imported stay in the book.</translation>
        </message>
        <message>
            <source>La page de la boutique est ouverte dans votre navigateur : approuvez « Tavolin », puis revenez ici. Si le navigateur ne revient pas tout seul, copiez l'adresse de la dernière page (elle commence par %1) et collez-la ci-dessous.</source>
            <translation>The shop's page is open in your browser: approve “Tavolin”, then come back here. If the browser does not come back by itself, copy the address of the last page (it starts with %1) and paste it below.</translation>
        </message>
        <message>
            <source>Le navigateur n'a pas pu ouvrir la page de la boutique. Réessayez, ou utilisez une clé WooCommerce à la place.</source>
            <translation>The browser could not open the shop's page. Try again, or use a WooCommerce key instead.</translation>
        </message>
        <message>
            <source>Le trousseau n'a pas enregistré la clé (erreur %1).</source>
            <translation>The keyring did not save the key (error %1).</translation>
        </message>
        <message>
            <source>Ma boutique</source>
            <translation>My shop</translation>
        </message>
        <message>
            <source>Marque des recettes</source>
            <translation>Brand of the receipts</translation>
        </message>
        <message>
            <source>Modifier la connexion</source>
            <translation>Edit the connection</translation>
        </message>
        <message>
            <source>Motif : %1</source>
            <translation>Reason: %1</translation>
        </message>
        <message>
            <source>Par l'import des versements Stripe</source>
            <translation>By the Stripe payout import</translation>
        </message>
        <message>
            <source>Remboursement %1 — commande n° %2</source>
            <translation>Refund %1 — order no. %2</translation>
        </message>
        <message>
            <source>Retirer cette boutique ?</source>
            <translation>Remove this shop?</translation>
        </message>
        <message>
            <source>Retirer la boutique</source>
            <translation>Remove the shop</translation>
        </message>
        <message>
            <source>Retirer</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Revenir à la connexion simple</source>
            <translation>Back to the simple connection</translation>
        </message>
        <message>
            <source>Rien de nouveau : %1 écriture(s) déjà importée(s).</source>
            <translation>Nothing new: %1 entry(ies) already imported.</translation>
        </message>
        <message>
            <source>Se connecter à la boutique</source>
            <translation>Connect to the shop</translation>
        </message>
        <message>
            <source>Se reconnecter</source>
            <translation>Reconnect</translation>
        </message>
        <message>
            <source>Tavolin lit les commandes payées et les remboursements de votre boutique WooCommerce et les inscrit au livre des recettes, avec le numéro de la facture de la boutique et les frais Stripe. Lecture seule : rien n'est modifié dans la boutique.</source>
            <translation>Tavolin reads the paid orders and the refunds of your WooCommerce shop and records them in the receipts book, with the shop's invoice number and the Stripe fees. Read only: nothing is changed in the shop.</translation>
        </message>
        <message>
            <source>Tavolin ouvre la page de votre boutique : connectez-vous si besoin avec votre compte administrateur, puis approuvez « Tavolin ». Rien à copier ; Tavolin ne fait que lire les commandes.</source>
            <translation>Tavolin opens your shop's page: log in with your administrator account if needed, then approve “Tavolin”. Nothing to copy; Tavolin only reads the orders.</translation>
        </message>
        <message>
            <source>Tester la connexion</source>
            <translation>Test the connection</translation>
        </message>
        <message>
            <source>Utiliser une clé WooCommerce à la place</source>
            <translation>Use a WooCommerce key instead</translation>
        </message>
        <message>
            <source>Vente %1 — commande n° %2</source>
            <translation>Sale %1 — order no. %2</translation>
        </message>
        <message>
            <source>Ventes payées par Stripe</source>
            <translation>Sales paid through Stripe</translation>
        </message>
        <message>
            <source>WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique.</source>
            <translation>WooCommerce cannot be found at this address. Check the shop's address.</translation>
        </message>
        <message>
            <source>WooCommerce, en lecture seule</source>
            <translation>WooCommerce, read only</translation>
        </message>
        <message>
            <source>WordPress a répondu pour un autre site que cette boutique : connexion ignorée.</source>
            <translation>WordPress answered for another site than this shop: connection ignored.</translation>
        </message>
        <message>
            <source>WordPress n'a pas renvoyé l'identifiant et le mot de passe : réessayez.</source>
            <translation>WordPress did not send back the login and the password: try again.</translation>
        </message>
        <message>
            <source>adresse introuvable (vérifiez l'orthographe et votre connexion Internet).</source>
            <translation>address not found (check the spelling and your Internet connection).</translation>
        </message>
        <message>
            <source>commande n° %1</source>
            <translation>order no. %1</translation>
        </message>
        <message>
            <source>facture de la boutique %1</source>
            <translation>shop invoice %1</translation>
        </message>
        <message>
            <source>la boutique n'a pas répondu à temps.</source>
            <translation>the shop did not answer in time.</translation>
        </message>
        <message>
            <source>la connexion a été coupée avant la fin de la réponse.</source>
            <translation>the connection was cut before the end of the answer.</translation>
        </message>
        <message>
            <source>la connexion a été refusée.</source>
            <translation>the connection was refused.</translation>
        </message>
        <message>
            <source>le certificat de sécurité de la boutique n'est pas valable (TLS).</source>
            <translation>the shop's security certificate is not valid (TLS).</translation>
        </message>
        <message>
            <source>pas de connexion au réseau.</source>
            <translation>no network connection.</translation>
        </message>
        <message>
            <source>trop de redirections.</source>
            <translation>too many redirects.</translation>
        </message>
    </context>
</TS>
