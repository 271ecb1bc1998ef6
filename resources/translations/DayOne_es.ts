<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucun gestionnaire de fichiers n'a répondu pour ouvrir %1.</source>
            <translation>Ningún gestor de archivos respondió para abrir %1.</translation>
        </message>
        <message>
            <source>Aucune app de messagerie n'a répondu sur cet ordinateur : rien n'a été envoyé. Enregistrez le PDF pour l'envoyer autrement.</source>
            <translation>Ninguna aplicación de correo respondió en este ordenador: no se ha enviado nada. Guarde el PDF para enviarlo de otro modo.</translation>
        </message>
        <message>
            <source>Aucune application n'a répondu pour ouvrir %1.</source>
            <translation>Ninguna aplicación respondió para abrir %1.</translation>
        </message>
        <message>
            <source>Enregistrer le PDF…</source>
            <translation>Guardar el PDF…</translation>
        </message>
        <message>
            <source>Le dossier n'a pas pu être ouvert</source>
            <translation>No se ha podido abrir la carpeta</translation>
        </message>
        <message>
            <source>Le dossier n'a pas pu être ouvert : aucun gestionnaire de fichiers n'a répondu.</source>
            <translation>No se ha podido abrir la carpeta: ningún gestor de archivos respondió.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être enregistré</source>
            <translation>No se ha podido guardar el archivo</translation>
        </message>
        <message>
            <source>Le lien n'a pas pu être ouvert</source>
            <translation>No se ha podido abrir el enlace</translation>
        </message>
    </context>
</TS>
