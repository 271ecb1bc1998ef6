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
    </context>
</TS>
