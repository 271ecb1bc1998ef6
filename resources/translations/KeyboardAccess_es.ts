<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Abandonner la saisie ?</source>
            <translation>¿Descartar lo introducido?</translation>
        </message>
        <message>
            <source>Ce que vous avez saisi dans cette fenêtre sera perdu.</source>
            <translation>Lo que ha introducido en esta ventana se perderá.</translation>
        </message>
        <message>
            <source>Abandonner</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Continuer la saisie</source>
            <translation>Seguir editando</translation>
        </message>
        <message>
            <source>Afficher</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Année</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Détail</source>
            <translation>Detalle</translation>
        </message>
        <message>
            <source>Fréquence</source>
            <translation>Frecuencia</translation>
        </message>
        <message>
            <source>Horizon</source>
            <translation>Horizonte</translation>
        </message>
        <message>
            <source>Langue des conditions</source>
            <translation>Idioma de las condiciones</translation>
        </message>
        <message>
            <source>Langue du modèle</source>
            <translation>Idioma de la plantilla</translation>
        </message>
        <message>
            <source>Modèle</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>Part du devis</source>
            <translation>Parte del presupuesto</translation>
        </message>
        <message>
            <source>Quantité</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Rechercher un devis ou une facture</source>
            <translation>Buscar un presupuesto o una factura</translation>
        </message>
        <message>
            <source>Texte du modèle</source>
            <translation>Texto de la plantilla</translation>
        </message>
        <message>
            <source>Type de client</source>
            <translation>Tipo de cliente</translation>
        </message>
    </context>
</TS>
