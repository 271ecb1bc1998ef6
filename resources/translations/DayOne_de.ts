<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucun gestionnaire de fichiers n'a répondu pour ouvrir %1.</source>
            <translation>Kein Dateimanager hat geantwortet, um %1 zu öffnen.</translation>
        </message>
        <message>
            <source>Aucune app de messagerie n'a répondu sur cet ordinateur : rien n'a été envoyé. Enregistrez le PDF pour l'envoyer autrement.</source>
            <translation>Auf diesem Computer hat keine Mail-App geantwortet: Es wurde nichts gesendet. Speichern Sie das PDF, um es auf anderem Weg zu senden.</translation>
        </message>
        <message>
            <source>Aucune application n'a répondu pour ouvrir %1.</source>
            <translation>Keine Anwendung hat geantwortet, um %1 zu öffnen.</translation>
        </message>
        <message>
            <source>Enregistrer le PDF…</source>
            <translation>PDF speichern …</translation>
        </message>
        <message>
            <source>Le dossier n'a pas pu être ouvert</source>
            <translation>Der Ordner konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Le dossier n'a pas pu être ouvert : aucun gestionnaire de fichiers n'a répondu.</source>
            <translation>Der Ordner konnte nicht geöffnet werden: Kein Dateimanager hat geantwortet.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être enregistré</source>
            <translation>Die Datei konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Le lien n'a pas pu être ouvert</source>
            <translation>Der Link konnte nicht geöffnet werden</translation>
        </message>
    </context>
</TS>
