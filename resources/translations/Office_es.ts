<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 / h</source>
            <translation>%1 / h</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1 h %2</source>
            <translation>%1 h %2</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 mémo(s)</source>
            <translation>%1 nota(s)</translation>
        </message>
        <message>
            <source>%1 · depuis %2</source>
            <translation>%1 · desde las %2</translation>
        </message>
        <message>
            <source>%1 à facturer · %2</source>
            <translation>%1 por facturar · %2</translation>
        </message>
        <message>
            <source>%1 à faire</source>
            <translation>%1 pendiente(s)</translation>
        </message>
        <message>
            <source>%1 à faire · %2 en retard</source>
            <translation>%1 pendiente(s) · %2 atrasada(s)</translation>
        </message>
        <message>
            <source>Actions de l'info</source>
            <translation>Acciones del dato</translation>
        </message>
        <message>
            <source>Adresse non reconnue</source>
            <translation>Dirección no reconocida</translation>
        </message>
        <message>
            <source>Afficher les terminées</source>
            <translation>Mostrar terminadas</translation>
        </message>
        <message>
            <source>Ajouter aux favoris</source>
            <translation>Añadir a favoritos</translation>
        </message>
        <message>
            <source>Arrêter</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Assujetti à la TVA</source>
            <translation>Sujeto a IVA</translation>
        </message>
        <message>
            <source>Aucun lien ne correspond.</source>
            <translation>Ningún enlace coincide.</translation>
        </message>
        <message>
            <source>Aucun lien. Ajoutez vos services avec le bouton +.</source>
            <translation>Ningún enlace. Añada sus servicios con el botón +.</translation>
        </message>
        <message>
            <source>Aucun mémo</source>
            <translation>Ninguna nota</translation>
        </message>
        <message>
            <source>Aucun mémo sélectionné</source>
            <translation>Ninguna nota seleccionada</translation>
        </message>
        <message>
            <source>Aucun temps saisi</source>
            <translation>Ningún tiempo registrado</translation>
        </message>
        <message>
            <source>Aucune application n'a ouvert %1. Vérifiez qu'un navigateur est installé.</source>
            <translation>Ninguna aplicación abrió %1. Compruebe que haya un navegador instalado.</translation>
        </message>
        <message>
            <source>Aujourd'hui</source>
            <translation>Hoy</translation>
        </message>
        <message>
            <source>Autres liens</source>
            <translation>Otros enlaces</translation>
        </message>
        <message>
            <source>Bleu</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Capital social</source>
            <translation>Capital social</translation>
        </message>
        <message>
            <source>Cette semaine</source>
            <translation>Esta semana</translation>
        </message>
        <message>
            <source>Choisissez un mémo ou créez-en un.</source>
            <translation>Elija una nota o cree una.</translation>
        </message>
        <message>
            <source>Chronomètre en cours</source>
            <translation>Cronómetro en marcha</translation>
        </message>
        <message>
            <source>Code APE</source>
            <translation>Código APE</translation>
        </message>
        <message>
            <source>Copier l'adresse</source>
            <translation>Copiar la dirección</translation>
        </message>
        <message>
            <source>Copier la fiche complète</source>
            <translation>Copiar la ficha completa</translation>
        </message>
        <message>
            <source>Copier le texte</source>
            <translation>Copiar el texto</translation>
        </message>
        <message>
            <source>Début</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Déjà repris sur une facture.</source>
            <translation>Ya incluido en una factura.</translation>
        </message>
        <message>
            <source>Démarrer</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Dénomination</source>
            <translation>Denominación</translation>
        </message>
        <message>
            <source>Désépingler</source>
            <translation>Desfijar</translation>
        </message>
        <message>
            <source>Détails</source>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>En retard</source>
            <translation>Con retraso</translation>
        </message>
        <message>
            <source>Ex. : Banque</source>
            <translation>Ej.: Banco</translation>
        </message>
        <message>
            <source>Ex. : Compte Pro</source>
            <translation>Ej.: Cuenta profesional</translation>
        </message>
        <message>
            <source>Ex. : Développement de l'écran d'accueil</source>
            <translation>Ej.: Desarrollo de la pantalla de inicio</translation>
        </message>
        <message>
            <source>Ex. : Impôts</source>
            <translation>Ej.: Impuestos</translation>
        </message>
        <message>
            <source>Ex. : J01234567890</source>
            <translation>Ej.: J01234567890</translation>
        </message>
        <message>
            <source>Ex. : N° de formalité</source>
            <translation>Ej.: N.º de trámite</translation>
        </message>
        <message>
            <source>Ex. : Réunion de lancement</source>
            <translation>Ej.: Reunión de lanzamiento</translation>
        </message>
        <message>
            <source>Facturer</source>
            <translation>Facturar</translation>
        </message>
        <message>
            <source>Faite</source>
            <translation>Hecha</translation>
        </message>
        <message>
            <source>Favori (affiché sur le tableau de bord)</source>
            <translation>Favorito (mostrado en el panel)</translation>
        </message>
        <message>
            <source>Fiche copiée</source>
            <translation>Ficha copiada</translation>
        </message>
        <message>
            <source>Fin</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Forme juridique</source>
            <translation>Forma jurídica</translation>
        </message>
        <message>
            <source>Gris</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Groupe</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Importante</source>
            <translation>Importante</translation>
        </message>
        <message>
            <source>Indigo</source>
            <translation>Índigo</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Dato</translation>
        </message>
        <message>
            <source>Infos utiles</source>
            <translation>Datos útiles</translation>
        </message>
        <message>
            <source>La facture n'a pas pu être créée</source>
            <translation>No se pudo crear la factura</translation>
        </message>
        <message>
            <source>Lancez le chronomètre quand vous travaillez pour un client, ou saisissez le temps passé : il se facture ensuite en un geste, au taux horaire.</source>
            <translation>Inicie el cronómetro cuando trabaje para un cliente, o introduzca el tiempo dedicado: luego se factura con un clic, a la tarifa por hora.</translation>
        </message>
        <message>
            <source>Le chronomètre n'a pas pu démarrer</source>
            <translation>No se pudo iniciar el cronómetro</translation>
        </message>
        <message>
            <source>Le chronomètre n'a pas pu s'arrêter</source>
            <translation>No se pudo detener el cronómetro</translation>
        </message>
        <message>
            <source>Le lien n'a pas pu s'ouvrir</source>
            <translation>No se pudo abrir el enlace</translation>
        </message>
        <message>
            <source>Les mots de passe n'ont rien à faire ici : gardez-les dans votre gestionnaire de mots de passe.</source>
            <translation>Las contraseñas no van aquí: guárdelas en su gestor de contraseñas.</translation>
        </message>
        <message>
            <source>Lien (facultatif)</source>
            <translation>Enlace (opcional)</translation>
        </message>
        <message>
            <source>Marquer comme faite</source>
            <translation>Marcar como hecha</translation>
        </message>
        <message>
            <source>Marquer importante</source>
            <translation>Marcar como importante</translation>
        </message>
        <message>
            <source>Marquer à faire</source>
            <translation>Marcar como pendiente</translation>
        </message>
        <message>
            <source>Micro-entreprise · %1</source>
            <translation>Microempresa · %1</translation>
        </message>
        <message>
            <source>Modifié le %1</source>
            <translation>Modificado el %1</translation>
        </message>
        <message>
            <source>Nom commercial</source>
            <translation>Nombre comercial</translation>
        </message>
        <message>
            <source>Non facturable</source>
            <translation>No facturable</translation>
        </message>
        <message>
            <source>Notes (reprises sur la ligne de facture)</source>
            <translation>Notas (incluidas en la línea de factura)</translation>
        </message>
        <message>
            <source>Notez ici vos démarches : déclarations, courriers, rendez-vous, relances.</source>
            <translation>Anote aquí sus trámites: declaraciones, cartas, citas, recordatorios.</translation>
        </message>
        <message>
            <source>Notez numéros de dossier, comptes rendus d'appel, idées…</source>
            <translation>Anote números de expediente, resúmenes de llamadas, ideas…</translation>
        </message>
        <message>
            <source>Nouveau lien</source>
            <translation>Nuevo enlace</translation>
        </message>
        <message>
            <source>Nouvelle info</source>
            <translation>Nuevo dato</translation>
        </message>
        <message>
            <source>Nouvelle tâche… (Entrée pour ajouter)</source>
            <translation>Nueva tarea… (Intro para añadir)</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Naranja</translation>
        </message>
        <message>
            <source>Ouvrir %1</source>
            <translation>Abrir %1</translation>
        </message>
        <message>
            <source>Pas de mot de passe ici : utilisez votre gestionnaire de mots de passe.</source>
            <translation>Nada de contraseñas aquí: use su gestor de contraseñas.</translation>
        </message>
        <message>
            <source>Rechercher dans les mémos</source>
            <translation>Buscar en las notas</translation>
        </message>
        <message>
            <source>Rechercher un service ou une info</source>
            <translation>Buscar un servicio o un dato</translation>
        </message>
        <message>
            <source>Retirer l'importance</source>
            <translation>Quitar la importancia</translation>
        </message>
        <message>
            <source>Rien à facturer</source>
            <translation>Nada que facturar</translation>
        </message>
        <message>
            <source>Rien à faire</source>
            <translation>Nada que hacer</translation>
        </message>
        <message>
            <source>Rose</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Rouge</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Régime</source>
            <translation>Régimen</translation>
        </message>
        <message>
            <source>Saisir du temps</source>
            <translation>Registrar tiempo</translation>
        </message>
        <message>
            <source>Sans date</source>
            <translation>Sin fecha</translation>
        </message>
        <message>
            <source>Sans titre</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Sans échéance</source>
            <translation>Sin vencimiento</translation>
        </message>
        <message>
            <source>Supprimer ce mémo ?</source>
            <translation>¿Eliminar esta nota?</translation>
        </message>
        <message>
            <source>Supprimer ce temps ?</source>
            <translation>¿Eliminar este tiempo?</translation>
        </message>
        <message>
            <source>Supprimer cette tâche ?</source>
            <translation>¿Eliminar esta tarea?</translation>
        </message>
        <message>
            <source>Supprimer la tâche</source>
            <translation>Eliminar la tarea</translation>
        </message>
        <message>
            <source>Supprimer le mémo</source>
            <translation>Eliminar la nota</translation>
        </message>
        <message>
            <source>Taux horaire (€)</source>
            <translation>Tarifa por hora (€)</translation>
        </message>
        <message>
            <source>Temps facturable</source>
            <translation>Tiempo facturable</translation>
        </message>
        <message>
            <source>Temps passé</source>
            <translation>Tiempo dedicado</translation>
        </message>
        <message>
            <source>Terminées</source>
            <translation>Terminadas</translation>
        </message>
        <message>
            <source>Titre</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Tout</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <translation>Turquesa</translation>
        </message>
        <message>
            <source>Tâche</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>Valeur</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Vert</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Vide</source>
            <translation>Vacía</translation>
        </message>
        <message>
            <source>Violet</source>
            <translation>Violeta</translation>
        </message>
        <message>
            <source>Vos services en un clic, vos informations à copier</source>
            <translation>Sus servicios en un clic, sus datos para copiar</translation>
        </message>
        <message>
            <source>entreprise</source>
            <translation>empresa</translation>
        </message>
        <message>
            <source>taux à fixer</source>
            <translation>tarifa por fijar</translation>
        </message>
        <message>
            <source>À facturer</source>
            <translation>Por facturar</translation>
        </message>
        <message>
            <source>À quoi ça sert</source>
            <translation>Para qué sirve</translation>
        </message>
        <message>
            <source>Épingler en haut</source>
            <translation>Fijar arriba</translation>
        </message>
    </context>
</TS>
