<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 client(s)</source>
            <translation>%1 cliente(s)</translation>
        </message>
        <message>
            <source>%1 communes</source>
            <translation>%1 municipios</translation>
        </message>
        <message>
            <source>%1 contact(s)</source>
            <translation>%1 contacto(s)</translation>
        </message>
        <message>
            <source>%1 document(s)</source>
            <translation>%1 documento(s)</translation>
        </message>
        <message>
            <source>%1 ou %2</source>
            <translation>%1 o %2</translation>
        </message>
        <message>
            <source>%1 prestations</source>
            <translation>%1 servicios</translation>
        </message>
        <message>
            <source>0 prestation</source>
            <translation>0 servicios</translation>
        </message>
        <message>
            <source>1 prestation</source>
            <translation>1 servicio</translation>
        </message>
        <message>
            <source>Accompagnement personnalisé, en visio ou sur place</source>
            <translation>Acompañamiento personalizado, por videollamada o presencial</translation>
        </message>
        <message>
            <source>Adresse</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Aller-retour jusqu'au lieu d'intervention</source>
            <translation>Ida y vuelta hasta el lugar de la intervención</translation>
        </message>
        <message>
            <source>Assistance informatique</source>
            <translation>Asistencia informática</translation>
        </message>
        <message>
            <source>Atelier collectif</source>
            <translation>Taller colectivo</translation>
        </message>
        <message>
            <source>Audit</source>
            <translation>Auditoría</translation>
        </message>
        <message>
            <source>Commune du code postal</source>
            <translation>Municipio del código postal</translation>
        </message>
        <message>
            <source>Conception, développement et tests</source>
            <translation>Diseño, desarrollo y pruebas</translation>
        </message>
        <message>
            <source>Conseil</source>
            <translation>Consultoría</translation>
        </message>
        <message>
            <source>Conseil et formation</source>
            <translation>Consultoría y formación</translation>
        </message>
        <message>
            <source>Création de site vitrine</source>
            <translation>Creación de sitio web corporativo</translation>
        </message>
        <message>
            <source>Création et contenus</source>
            <translation>Creación y contenidos</translation>
        </message>
        <message>
            <source>Dépannage et installation, à distance ou sur place</source>
            <translation>Reparación e instalación, a distancia o presencial</translation>
        </message>
        <message>
            <source>Développement d'application</source>
            <translation>Desarrollo de aplicación</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>Environ 1 000 mots, relu et optimisé pour le référencement</source>
            <translation>Unas 1000 palabras, revisado y optimizado para el posicionamiento</translation>
        </message>
        <message>
            <source>Fiche, captures, envoi et suivi de la vérification</source>
            <translation>Ficha, capturas, envío y seguimiento de la revisión</translation>
        </message>
        <message>
            <source>Fichier PDF et ePub</source>
            <translation>Archivo PDF y ePub</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Formación</translation>
        </message>
        <message>
            <source>Frais de déplacement</source>
            <translation>Gastos de desplazamiento</translation>
        </message>
        <message>
            <source>Frais kilométriques</source>
            <translation>Kilometraje</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier %1 (les photos HEIC ne sont pas lues).</source>
            <translation>Imagen ilegible: elija un archivo %1 (las fotos HEIC no se pueden leer).</translation>
        </message>
        <message>
            <source>Indiquez la raison sociale du client.</source>
            <translation>Indique la razón social del cliente.</translation>
        </message>
        <message>
            <source>Indiquez le libellé de la prestation.</source>
            <translation>Indique la denominación del servicio.</translation>
        </message>
        <message>
            <source>Indiquez le nom et le prénom du client.</source>
            <translation>Indique el nombre y los apellidos del cliente.</translation>
        </message>
        <message>
            <source>Indiquez un nom ou un organisme.</source>
            <translation>Indique un nombre o un organismo.</translation>
        </message>
        <message>
            <source>Informatique et web</source>
            <translation>Informática y web</translation>
        </message>
        <message>
            <source>Interface d'application ou de site</source>
            <translation>Interfaz de aplicación o de sitio web</translation>
        </message>
        <message>
            <source>Intervention</source>
            <translation>Intervención</translation>
        </message>
        <message>
            <source>Jusqu'à 5 pages, mise en ligne comprise</source>
            <translation>Hasta 5 páginas, publicación incluida</translation>
        </message>
        <message>
            <source>Jusqu'à 8 personnes</source>
            <translation>Hasta 8 personas</translation>
        </message>
        <message>
            <source>Licence d'utilisation pour un poste</source>
            <translation>Licencia de uso para un puesto</translation>
        </message>
        <message>
            <source>Licence de logiciel</source>
            <translation>Licencia de software</translation>
        </message>
        <message>
            <source>Livre numérique</source>
            <translation>Libro electrónico</translation>
        </message>
        <message>
            <source>Logo entier</source>
            <translation>Logotipo entero</translation>
        </message>
        <message>
            <source>Logo et identité visuelle</source>
            <translation>Logotipo e identidad visual</translation>
        </message>
        <message>
            <source>Main-d'œuvre sur place</source>
            <translation>Mano de obra en el lugar</translation>
        </message>
        <message>
            <source>Maintenance mensuelle</source>
            <translation>Mantenimiento mensual</translation>
        </message>
        <message>
            <source>Maquette d'écran</source>
            <translation>Maqueta de pantalla</translation>
        </message>
        <message>
            <source>Mises à jour, sauvegardes et surveillance</source>
            <translation>Actualizaciones, copias de seguridad y supervisión</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Móvil</translation>
        </message>
        <message>
            <source>Nouveau client</source>
            <translation>Nuevo cliente</translation>
        </message>
        <message>
            <source>Nouveau contact</source>
            <translation>Nuevo contacto</translation>
        </message>
        <message>
            <source>Nouvelle prestation</source>
            <translation>Nuevo servicio</translation>
        </message>
        <message>
            <source>Photo recadrée</source>
            <translation>Foto recortada</translation>
        </message>
        <message>
            <source>Prise de vue et retouche des images retenues</source>
            <translation>Sesión y retoque de las imágenes seleccionadas</translation>
        </message>
        <message>
            <source>Programme et support remis aux participants</source>
            <translation>Programa y material entregado a los participantes</translation>
        </message>
        <message>
            <source>Publication sur l'App Store</source>
            <translation>Publicación en la App Store</translation>
        </message>
        <message>
            <source>Refacturés au kilomètre parcouru</source>
            <translation>Facturados por kilómetro recorrido</translation>
        </message>
        <message>
            <source>Relancer %1</source>
            <translation>Hacer seguimiento a %1</translation>
        </message>
        <message>
            <source>Rédaction d'article</source>
            <translation>Redacción de artículo</translation>
        </message>
        <message>
            <source>Sans catégorie</source>
            <translation>Sin categoría</translation>
        </message>
        <message>
            <source>Sans nom</source>
            <translation>Sin nombre</translation>
        </message>
        <message>
            <source>Services et déplacements</source>
            <translation>Servicios y desplazamientos</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>Suite %1 du %2 : %3</source>
            <translation>Seguimiento de %1 del %2: %3</translation>
        </message>
        <message>
            <source>Séance photo</source>
            <translation>Sesión de fotos</translation>
        </message>
        <message>
            <source>Trois pistes, deux séries de retouches</source>
            <translation>Tres propuestas, dos rondas de retoques</translation>
        </message>
        <message>
            <source>Tâche de relance créée pour dans 7 jours (Tâches).</source>
            <translation>Tarea de seguimiento creada para dentro de 7 días (Tareas).</translation>
        </message>
        <message>
            <source>Téléphone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Ventes</source>
            <translation>Ventas</translation>
        </message>
        <message>
            <source>article</source>
            <translation>artículo</translation>
        </message>
        <message>
            <source>demi-journée</source>
            <translation>media jornada</translation>
        </message>
        <message>
            <source>forfait</source>
            <translation>tarifa plana</translation>
        </message>
        <message>
            <source>heure</source>
            <translation>hora</translation>
        </message>
        <message>
            <source>jour</source>
            <translation>día</translation>
        </message>
        <message>
            <source>km</source>
            <translation>km</translation>
        </message>
        <message>
            <source>mois</source>
            <translation>mes</translation>
        </message>
        <message>
            <source>unité</source>
            <translation>unidad</translation>
        </message>
        <message>
            <source>État des lieux et recommandations écrites</source>
            <translation>Diagnóstico y recomendaciones por escrito</translation>
        </message>
        <message>
            <source>écran</source>
            <translation>pantalla</translation>
        </message>
        <message>
            <source>Appel</source>
            <translation>Llamada</translation>
        </message>
        <message>
            <source>Courrier</source>
            <translation>Carta</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Rendez-vous</source>
            <translation>Reunión</translation>
        </message>
        <message>
            <source>Adresse de livraison (si différente)</source>
            <translation>Dirección de entrega (si es distinta)</translation>
        </message>
        <message>
            <source>Ajouter</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Ajoutez vos clients pour préparer devis et factures.</source>
            <translation>Añada sus clientes para preparar presupuestos y facturas.</translation>
        </message>
        <message>
            <source>Ajoutée</source>
            <translation>Añadido</translation>
        </message>
        <message>
            <source>Archivé</source>
            <translation>Archivado</translation>
        </message>
        <message>
            <source>Archivée</source>
            <translation>Archivado</translation>
        </message>
        <message>
            <source>Archivée (n'est plus proposée)</source>
            <translation>Archivado (ya no se propone)</translation>
        </message>
        <message>
            <source>Archivés</source>
            <translation>Archivados</translation>
        </message>
        <message>
            <source>Aucun client</source>
            <translation>Ningún cliente</translation>
        </message>
        <message>
            <source>Aucune prestation</source>
            <translation>Ningún servicio</translation>
        </message>
        <message>
            <source>Cadrage…</source>
            <translation>Encuadrando…</translation>
        </message>
        <message>
            <source>Catégorie</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Catégories du menu des devis et factures</source>
            <translation>Categorías del menú de presupuestos y facturas</translation>
        </message>
        <message>
            <source>Client archivé (masqué des listes)</source>
            <translation>Cliente archivado (oculto en las listas)</translation>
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
            <source>Communes de ce code postal</source>
            <translation>Municipios de este código postal</translation>
        </message>
        <message>
            <source>Complément</source>
            <translation>Complemento</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Détail affiché sous le libellé</source>
            <translation>Detalle mostrado bajo la denominación</translation>
        </message>
        <message>
            <source>En tête de la fiche et devant le client dans les listes.</source>
            <translation>En la cabecera de la ficha y junto al cliente en las listas.</translation>
        </message>
        <message>
            <source>Enregistrement impossible</source>
            <translation>No se ha podido guardar</translation>
        </message>
        <message>
            <source>Enregistrez vos prestations courantes avec leur prix, ou partez d'un exemple (bouton « Exemples »).</source>
            <translation>Guarde sus servicios habituales con su precio, o parta de un ejemplo (botón «Ejemplos»).</translation>
        </message>
        <message>
            <source>Exemples</source>
            <translation>Ejemplos</translation>
        </message>
        <message>
            <source>Exemples de prestations</source>
            <translation>Ejemplos de servicios</translation>
        </message>
        <message>
            <source>Facultatif</source>
            <translation>Opcional</translation>
        </message>
        <message>
            <source>Fermer la liste</source>
            <translation>Cerrar la lista</translation>
        </message>
        <message>
            <source>Fiche client</source>
            <translation>Ficha de cliente</translation>
        </message>
        <message>
            <source>France</source>
            <translation>Francia</translation>
        </message>
        <message>
            <source>Hors du menu</source>
            <translation>Fuera del menú</translation>
        </message>
        <message>
            <source>Images (%1)</source>
            <translation>Imágenes (%1)</translation>
        </message>
        <message>
            <source>Importer une image…</source>
            <translation>Importar una imagen…</translation>
        </message>
        <message>
            <source>Interlocuteur</source>
            <translation>Interlocutor</translation>
        </message>
        <message>
            <source>Le menu « Catalogue » de l'éditeur de documents propose les prestations des catégories cochées.</source>
            <translation>El menú «Catálogo» del editor de documentos propone los servicios de las categorías marcadas.</translation>
        </message>
        <message>
            <source>Libellé</source>
            <translation>Denominación</translation>
        </message>
        <message>
            <source>Lignes réutilisables dans vos devis et factures</source>
            <translation>Líneas reutilizables en sus presupuestos y facturas</translation>
        </message>
        <message>
            <source>Logo de l'entreprise</source>
            <translation>Logotipo de la empresa</translation>
        </message>
        <message>
            <source>Nom</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Nom et prénom</source>
            <translation>Nombre y apellidos</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Notes internes</source>
            <translation>Notas internas</translation>
        </message>
        <message>
            <source>N° de TVA intracommunautaire</source>
            <translation>N.º de IVA intracomunitario</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Objets</source>
            <translation>Asuntos</translation>
        </message>
        <message>
            <source>Objets des devis et factures</source>
            <translation>Asuntos de presupuestos y facturas</translation>
        </message>
        <message>
            <source>Particulier</source>
            <translation>Particular</translation>
        </message>
        <message>
            <source>Pays</source>
            <translation>País</translation>
        </message>
        <message>
            <source>Photo du client</source>
            <translation>Foto del cliente</translation>
        </message>
        <message>
            <source>Prestations</source>
            <translation>Servicios</translation>
        </message>
        <message>
            <source>Prix indicatifs hors TVA : ajoutez, puis adaptez à votre activité</source>
            <translation>Precios orientativos sin IVA: añada y luego adapte a su actividad</translation>
        </message>
        <message>
            <source>Prix unitaire (€)</source>
            <translation>Precio unitario (€)</translation>
        </message>
        <message>
            <source>Professionnel</source>
            <translation>Profesional</translation>
        </message>
        <message>
            <source>Raison sociale</source>
            <translation>Razón social</translation>
        </message>
        <message>
            <source>Rechercher un client</source>
            <translation>Buscar un cliente</translation>
        </message>
        <message>
            <source>Retirer la photo</source>
            <translation>Quitar la foto</translation>
        </message>
        <message>
            <source>SIREN (obligatoire en facture électronique)</source>
            <translation>SIREN (obligatorio en la factura electrónica)</translation>
        </message>
        <message>
            <source>Sans libellé</source>
            <translation>Sin denominación</translation>
        </message>
        <message>
            <source>Unité</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Ville</source>
            <translation>Localidad</translation>
        </message>
        <message>
            <source>heure, jour, forfait…</source>
            <translation>hora, día, tarifa plana…</translation>
        </message>
        <message>
            <source>Administrations, banque, partenaires, fournisseurs : notez leurs coordonnées et vos échanges.</source>
            <translation>Administraciones, banco, socios, proveedores: anote sus datos y sus intercambios.</translation>
        </message>
        <message>
            <source>Ajouter la note</source>
            <translation>Añadir la nota</translation>
        </message>
        <message>
            <source>Appeler</source>
            <translation>Llamar</translation>
        </message>
        <message>
            <source>Aucun contact</source>
            <translation>Ningún contacto</translation>
        </message>
        <message>
            <source>Aucun contact sélectionné</source>
            <translation>Ningún contacto seleccionado</translation>
        </message>
        <message>
            <source>Aucun résultat</source>
            <translation>Ningún resultado</translation>
        </message>
        <message>
            <source>Aucune note. Consignez ici vos appels, e-mails et rendez-vous.</source>
            <translation>Ninguna nota. Anote aquí sus llamadas, correos y reuniones.</translation>
        </message>
        <message>
            <source>Choisissez un contact ou créez-en un.</source>
            <translation>Elija un contacto o cree uno.</translation>
        </message>
        <message>
            <source>Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire…</source>
            <translation>Resumen: lo que se dijo, lo que se decidió, lo que queda por hacer…</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Contactos</translation>
        </message>
        <message>
            <source>Créer une tâche de relance</source>
            <translation>Crear una tarea de seguimiento</translation>
        </message>
        <message>
            <source>Ex. : Administration</source>
            <translation>Ej.: Administración</translation>
        </message>
        <message>
            <source>Ex. : SIE de Compiègne</source>
            <translation>Ej.: SIE de Compiègne</translation>
        </message>
        <message>
            <source>Favori</source>
            <translation>Favorito</translation>
        </message>
        <message>
            <source>Fiche contact</source>
            <translation>Ficha de contacto</translation>
        </message>
        <message>
            <source>Fonction</source>
            <translation>Cargo</translation>
        </message>
        <message>
            <source>Horaires, n° de dossier, interlocuteur habituel…</source>
            <translation>Horarios, n.º de expediente, interlocutor habitual…</translation>
        </message>
        <message>
            <source>Journal</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Modifier</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Mémo</source>
            <translation>Memo</translation>
        </message>
        <message>
            <source>Nom, organisme, numéro, note…</source>
            <translation>Nombre, organismo, número, nota…</translation>
        </message>
        <message>
            <source>Organisme / société</source>
            <translation>Organismo / empresa</translation>
        </message>
        <message>
            <source>Ouvrir le site</source>
            <translation>Abrir el sitio web</translation>
        </message>
        <message>
            <source>Prénom Nom</source>
            <translation>Nombre Apellido</translation>
        </message>
        <message>
            <source>Retirer des favoris</source>
            <translation>Quitar de favoritos</translation>
        </message>
        <message>
            <source>Ses notes seront supprimées avec lui.</source>
            <translation>Sus notas se eliminarán con él.</translation>
        </message>
        <message>
            <source>Site web</source>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>Supprimer</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Supprimer ce contact ?</source>
            <translation>¿Eliminar este contacto?</translation>
        </message>
        <message>
            <source>Supprimer le contact</source>
            <translation>Eliminar el contacto</translation>
        </message>
        <message>
            <source>Tous</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Écrire</source>
            <translation>Escribir</translation>
        </message>
    </context>
</TS>
