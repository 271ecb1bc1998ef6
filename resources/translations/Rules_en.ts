<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ce fichier n'est pas un export chiffré de Tavolin.</source>
            <translation>This file is not an encrypted Tavolin export.</translation>
        </message>
        <message>
            <source>Mot de passe incorrect (ou fichier abîmé).</source>
            <translation>Incorrect password (or damaged file).</translation>
        </message>
        <message>
            <source>Impossible de compresser l'export.</source>
            <translation>The export could not be compressed.</translation>
        </message>
        <message>
            <source>Le mot de passe doit compter au moins %1 caractères.</source>
            <translation>The password must be at least %1 characters long.</translation>
        </message>
        <message>
            <source>Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.</source>
            <translation>Encryption is not available on this computer: nothing was written.</translation>
        </message>
        <message>
            <source>Impossible de lire le dossier à compresser (introuvable ou illisible).</source>
            <translation>The folder to compress cannot be read (missing or unreadable).</translation>
        </message>
    </context>
</TS>
