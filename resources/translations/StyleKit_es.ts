<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Enregistrer</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Fermer</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Annuler</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Qté</source>
            <translation>Cant.</translation>
        </message>
        <message>
            <source>Enregistré : %1</source>
            <translation>Guardado: %1</translation>
        </message>
        <message>
            <source>Échec de l'enregistrement : %1</source>
            <translation>No se ha podido guardar: %1</translation>
        </message>
        <message>
            <source>Le dossier à exporter n'a pas pu être lu.</source>
            <translation>No se ha podido leer la carpeta que se iba a exportar.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être écrit à cet emplacement.</source>
            <translation>No se ha podido escribir el archivo en esta ubicación.</translation>
        </message>
        <message>
            <source>Un élément du même nom existe déjà à cet emplacement et n'a pas pu être remplacé.</source>
            <translation>Ya existe un elemento con el mismo nombre en esta ubicación y no se ha podido reemplazar.</translation>
        </message>
    </context>
</TS>
