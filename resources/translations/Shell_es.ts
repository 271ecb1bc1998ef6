<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Documents</name>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>14 chiffres</source>
            <translation>14 cifras</translation>
        </message>
        <message>
            <source>9 chiffres</source>
            <translation>9 cifras</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 minutos</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 minutos</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30 minutos</translation>
        </message>
        <message>
            <source>Activité</source>
            <translation>Actividad</translation>
        </message>
        <message>
            <source>Adresse</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Aide</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Aller</source>
            <translation>Ir</translation>
        </message>
        <message>
            <source>Après 1 minute</source>
            <translation>Después de 1 minuto</translation>
        </message>
        <message>
            <source>Après 5 minutes</source>
            <translation>Después de 5 minutos</translation>
        </message>
        <message>
            <source>Après 15 minutes</source>
            <translation>Después de 15 minutos</translation>
        </message>
        <message>
            <source>Arrêter le chronomètre</source>
            <translation>Detener el cronómetro</translation>
        </message>
        <message>
            <source>Assistance</source>
            <translation>Asistencia</translation>
        </message>
        <message>
            <source>Banque</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Bienvenue dans Tavolin</source>
            <translation>Bienvenido a Tavolin</translation>
        </message>
        <message>
            <source>Bureau</source>
            <translation>Oficina</translation>
        </message>
        <message>
            <source>Capital social (€)</source>
            <translation>Capital social (€)</translation>
        </message>
        <message>
            <source>Catégorie des opérations</source>
            <translation>Categoría de las operaciones</translation>
        </message>
        <message>
            <source>Ce qui figure sur vos devis et factures</source>
            <translation>Lo que figura en sus presupuestos y facturas</translation>
        </message>
        <message>
            <source>Ces informations figurent sur vos devis et factures. Vous pourrez tout compléter plus tard dans Entreprise (IBAN, logo, conditions).</source>
            <translation>Estos datos figuran en sus presupuestos y facturas. Podrá completarlo todo más adelante en Empresa (IBAN, logotipo, condiciones).</translation>
        </message>
        <message>
            <source>Cet écran arrive dans une prochaine version.</source>
            <translation>Esta pantalla llegará en una próxima versión.</translation>
        </message>
        <message>
            <source>Client Tavolin</source>
            <translation>Cliente de Tavolin</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Clientes</translation>
        </message>
        <message>
            <source>Code postal</source>
            <translation>Código postal</translation>
        </message>
        <message>
            <source>Commencer</source>
            <translation>Empezar</translation>
        </message>
        <message>
            <source>Comprendre les statuts</source>
            <translation>Entender las formas jurídicas</translation>
        </message>
        <message>
            <source>Comptabilité</source>
            <translation>Contabilidad</translation>
        </message>
        <message>
            <source>Configurer mon entreprise</source>
            <translation>Configurar mi empresa</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Contactos</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Presupuestos</translation>
        </message>
        <message>
            <source>Devis et factures conformes</source>
            <translation>Presupuestos y facturas conformes</translation>
        </message>
        <message>
            <source>Début d'activité</source>
            <translation>Inicio de actividad</translation>
        </message>
        <message>
            <source>Déclaration URSSAF</source>
            <translation>Declaración a la URSSAF</translation>
        </message>
        <message>
            <source>Déclarations</source>
            <translation>Declaraciones</translation>
        </message>
        <message>
            <source>Démarrer le chronomètre</source>
            <translation>Iniciar el cronómetro</translation>
        </message>
        <message>
            <source>Dénomination sociale</source>
            <translation>Denominación social</translation>
        </message>
        <message>
            <source>Dépenses</source>
            <translation>Gastos</translation>
        </message>
        <message>
            <source>Déverrouiller avec votre mot de passe</source>
            <translation>Desbloquear con su contraseña</translation>
        </message>
        <message>
            <source>Encaissements</source>
            <translation>Cobros</translation>
        </message>
        <message>
            <source>Encaissements suivis pour vous, seuils surveillés et échéances rappelées (URSSAF en micro-entreprise, TVA, CFE).</source>
            <translation>Cobros controlados por usted, umbrales vigilados y plazos recordados (URSSAF en microempresa, IVA, CFE).</translation>
        </message>
        <message>
            <source>Enregistrement impossible</source>
            <translation>No se ha podido guardar</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au réel</source>
            <translation>Empresario individual en régimen real</translation>
        </message>
        <message>
            <source>Entreprise</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Factures</source>
            <translation>Facturas</translation>
        </message>
        <message>
            <source>Fenêtre</source>
            <translation>Ventana</translation>
        </message>
        <message>
            <source>Fenêtre principale</source>
            <translation>Ventana principal</translation>
        </message>
        <message>
            <source>Fichier</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Franchise en base de TVA</source>
            <translation>Franquicia de IVA</translation>
        </message>
        <message>
            <source>Immobilisations</source>
            <translation>Inmovilizado</translation>
        </message>
        <message>
            <source>Immédiatement</source>
            <translation>Inmediatamente</translation>
        </message>
        <message>
            <source>Impossible d'ouvrir les données</source>
            <translation>No se pueden abrir los datos</translation>
        </message>
        <message>
            <source>Jamais</source>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>Jamais vérifié</source>
            <translation>Nunca comprobado</translation>
        </message>
        <message>
            <source>La gestion de votre entreprise, simplement : entrepreneur individuel ou société.</source>
            <translation>La gestión de su empresa, con sencillez: empresario individual o sociedad.</translation>
        </message>
        <message>
            <source>Le compte de la session est introuvable.</source>
            <translation>No se encuentra la cuenta de la sesión.</translation>
        </message>
        <message>
            <source>Le mot de passe n'a pas pu être vérifié.</source>
            <translation>No se ha podido comprobar la contraseña.</translation>
        </message>
        <message>
            <source>Liens et infos</source>
            <translation>Enlaces e información</translation>
        </message>
        <message>
            <source>Livre des recettes</source>
            <translation>Libro de ingresos</translation>
        </message>
        <message>
            <source>Mentions obligatoires, numérotation continue, PDF et Factur-X.</source>
            <translation>Menciones obligatorias, numeración continua, PDF y Factur-X.</translation>
        </message>
        <message>
            <source>Micro-entrepreneur</source>
            <translation>Microempresario</translation>
        </message>
        <message>
            <source>Mot de passe de la session</source>
            <translation>Contraseña de la sesión</translation>
        </message>
        <message>
            <source>Mot de passe incorrect.</source>
            <translation>Contraseña incorrecta.</translation>
        </message>
        <message>
            <source>Mémos</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Nom commercial (facultatif)</source>
            <translation>Nombre comercial (opcional)</translation>
        </message>
        <message>
            <source>Nom de la société</source>
            <translation>Nombre de la sociedad</translation>
        </message>
        <message>
            <source>Nom et prénom</source>
            <translation>Nombre y apellidos</translation>
        </message>
        <message>
            <source>Nouveau contact</source>
            <translation>Nuevo contacto</translation>
        </message>
        <message>
            <source>Nouveau devis</source>
            <translation>Nuevo presupuesto</translation>
        </message>
        <message>
            <source>Nouveau mémo</source>
            <translation>Nueva nota</translation>
        </message>
        <message>
            <source>Nouvelle dépense</source>
            <translation>Nuevo gasto</translation>
        </message>
        <message>
            <source>Nouvelle facture</source>
            <translation>Nueva factura</translation>
        </message>
        <message>
            <source>Nouvelle tâche</source>
            <translation>Nueva tarea</translation>
        </message>
        <message>
            <source>N° et rue</source>
            <translation>N.º y calle</translation>
        </message>
        <message>
            <source>Ouvrir</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Pilotage</source>
            <translation>Gestión</translation>
        </message>
        <message>
            <source>Plus tard</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>Prestations</source>
            <translation>Servicios</translation>
        </message>
        <message>
            <source>Prénom Nom</source>
            <translation>Nombre Apellido</translation>
        </message>
        <message>
            <source>Questions fréquentes</source>
            <translation>Preguntas frecuentes</translation>
        </message>
        <message>
            <source>Quitter</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Recettes</source>
            <translation>Ingresos</translation>
        </message>
        <message>
            <source>Recettes et échéances</source>
            <translation>Ingresos y plazos</translation>
        </message>
        <message>
            <source>Rechercher les mises à jour…</source>
            <translation>Buscar actualizaciones…</translation>
        </message>
        <message>
            <source>Restaurer une sauvegarde…</source>
            <translation>Restaurar una copia de seguridad…</translation>
        </message>
        <message>
            <source>Rien n'a été modifié. Vos sauvegardes sont dans le dossier Sauvegardes. Détail : %1</source>
            <translation>No se ha modificado nada. Sus copias de seguridad están en la carpeta Sauvegardes. Detalle: %1</translation>
        </message>
        <message>
            <source>Réglages</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Réglages…</source>
            <translation>Ajustes…</translation>
        </message>
        <message>
            <source>Sauvegarder dans un fichier…</source>
            <translation>Guardar copia en un archivo…</translation>
        </message>
        <message>
            <source>Siège social</source>
            <translation>Domicilio social</translation>
        </message>
        <message>
            <source>Statut</source>
            <translation>Forma jurídica</translation>
        </message>
        <message>
            <source>Sur votre ordinateur, sans compte à créer ; vos sauvegardes restent à vous.</source>
            <translation>En su ordenador, sin cuenta que crear; sus copias de seguridad siguen siendo suyas.</translation>
        </message>
        <message>
            <source>TVA, CFE et export</source>
            <translation>IVA, CFE y exportación</translation>
        </message>
        <message>
            <source>Tableau de bord</source>
            <translation>Panel</translation>
        </message>
        <message>
            <source>Tavolin est mis à jour par le gestionnaire de paquets de votre système.</source>
            <translation>Tavolin se actualiza con el gestor de paquetes de su sistema.</translation>
        </message>
        <message>
            <source>Tavolin est verrouillé</source>
            <translation>Tavolin está bloqueado</translation>
        </message>
        <message>
            <source>Temps</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Trésorerie</source>
            <translation>Tesorería</translation>
        </message>
        <message>
            <source>Tâches</source>
            <translation>Tareas</translation>
        </message>
        <message>
            <source>Ventes</source>
            <translation>Ventas</translation>
        </message>
        <message>
            <source>Ventes en ligne</source>
            <translation>Ventas en línea</translation>
        </message>
        <message>
            <source>Ville</source>
            <translation>Localidad</translation>
        </message>
        <message>
            <source>Voir la trésorerie</source>
            <translation>Ver la tesorería</translation>
        </message>
        <message>
            <source>Vos données restent chez vous</source>
            <translation>Sus datos se quedan con usted</translation>
        </message>
        <message>
            <source>Votre entreprise</source>
            <translation>Su empresa</translation>
        </message>
        <message>
            <source>À propos</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>À propos de Tavolin</source>
            <translation>Acerca de Tavolin</translation>
        </message>
        <message>
            <source>Le dossier des données ne peut pas être créé : %1</source>
            <translation>No se puede crear la carpeta de datos: %1</translation>
        </message>
    </context>
</TS>
