<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ce fichier n'est pas un export chiffré de Tavolin.</source>
            <translation>Diese Datei ist kein verschlüsselter Tavolin-Export.</translation>
        </message>
        <message>
            <source>Mot de passe incorrect (ou fichier abîmé).</source>
            <translation>Falsches Passwort (oder beschädigte Datei).</translation>
        </message>
        <message>
            <source>Impossible de compresser l'export.</source>
            <translation>Der Export konnte nicht komprimiert werden.</translation>
        </message>
        <message>
            <source>Le mot de passe doit compter au moins %1 caractères.</source>
            <translation>Das Passwort muss mindestens %1 Zeichen lang sein.</translation>
        </message>
        <message>
            <source>Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.</source>
            <translation>Die Verschlüsselung ist auf diesem Computer nicht verfügbar: Es wurde nichts geschrieben.</translation>
        </message>
        <message>
            <source>Impossible de lire le dossier à compresser (introuvable ou illisible).</source>
            <translation>Der zu komprimierende Ordner kann nicht gelesen werden (nicht vorhanden oder nicht lesbar).</translation>
        </message>
    </context>
</TS>
