<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Aucun gestionnaire de fichiers n'a répondu pour ouvrir %1.</source>
            <translation>No file manager answered to open %1.</translation>
        </message>
        <message>
            <source>Aucune app de messagerie n'a répondu sur cet ordinateur : rien n'a été envoyé. Enregistrez le PDF pour l'envoyer autrement.</source>
            <translation>No mail app answered on this computer: nothing was sent. Save the PDF to send it another way.</translation>
        </message>
        <message>
            <source>Aucune application n'a répondu pour ouvrir %1.</source>
            <translation>No application answered to open %1.</translation>
        </message>
        <message>
            <source>Enregistrer le PDF…</source>
            <translation>Save the PDF…</translation>
        </message>
        <message>
            <source>Le dossier n'a pas pu être ouvert</source>
            <translation>The folder could not be opened</translation>
        </message>
        <message>
            <source>Le dossier n'a pas pu être ouvert : aucun gestionnaire de fichiers n'a répondu.</source>
            <translation>The folder could not be opened: no file manager answered.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être enregistré</source>
            <translation>The file could not be saved</translation>
        </message>
        <message>
            <source>Le lien n'a pas pu être ouvert</source>
            <translation>The link could not be opened</translation>
        </message>
    </context>
</TS>
