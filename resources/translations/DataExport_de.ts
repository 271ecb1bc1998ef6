<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Impossible de créer le dossier de travail de l'export (disque plein ou protégé ?).</source>
            <translation>Der Arbeitsordner des Exports kann nicht angelegt werden (Datenträger voll oder geschützt?).</translation>
        </message>
        <message>
            <source>Impossible de créer le dossier « %1 » de l'export.</source>
            <translation>Der Ordner „%1“ des Exports kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Impossible d'écrire le fichier « %1 » de l'export (disque plein ?).</source>
            <translation>Die Datei „%1“ des Exports kann nicht geschrieben werden (Datenträger voll?).</translation>
        </message>
        <message>
            <source>Impossible de produire le PDF « %1 ».</source>
            <translation>Das PDF „%1“ kann nicht erstellt werden.</translation>
        </message>
        <message>
            <source>Impossible de lire l'export terminé pour l'enregistrer.</source>
            <translation>Der fertige Export kann zum Speichern nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Tavolin export déchiffré</source>
            <translation>Tavolin entschlüsselter Export</translation>
        </message>
        <message>
            <source>Tavolin sauvegarde déchiffrée</source>
            <translation>Tavolin entschlüsselte Sicherung</translation>
        </message>
        <message>
            <source>Tavolin fichier déchiffré</source>
            <translation>Tavolin entschlüsselte Datei</translation>
        </message>
        <message>
            <source>Export chiffré</source>
            <translation>Verschlüsselter Export</translation>
        </message>
        <message>
            <source>Toutes vos données, protégées par un mot de passe</source>
            <translation>Alle Ihre Daten, durch ein Passwort geschützt</translation>
        </message>
        <message>
            <source>Mot de passe (%1 caractères au moins)</source>
            <translation>Passwort (mindestens %1 Zeichen)</translation>
        </message>
        <message>
            <source>Confirmer le mot de passe</source>
            <translation>Passwort bestätigen</translation>
        </message>
        <message>
            <source>Les deux mots de passe diffèrent.</source>
            <translation>Die beiden Passwörter stimmen nicht überein.</translation>
        </message>
        <message>
            <source>Notez ce mot de passe : sans lui, personne ne peut ouvrir l'export, ni vous ni Tavolin. Pour le relire : Fichier › Ouvrir un export chiffré.</source>
            <translation>Notieren Sie dieses Passwort: Ohne es kann niemand den Export öffnen, weder Sie noch Tavolin. Zum erneuten Lesen: Ablage › Verschlüsselten Export öffnen.</translation>
        </message>
        <message>
            <source>Chiffrement…</source>
            <translation>Verschlüsselung…</translation>
        </message>
        <message>
            <source>Chiffrer et enregistrer</source>
            <translation>Verschlüsseln und sichern</translation>
        </message>
        <message>
            <source>Chiffrement… %1 %</source>
            <translation>Verschlüsselung… %1 %</translation>
        </message>
        <message>
            <source>Ouvrir un export chiffré</source>
            <translation>Verschlüsselten Export öffnen</translation>
        </message>
        <message>
            <source>Déchiffré en un dossier compressé (zip)</source>
            <translation>Entschlüsselt als komprimierter Ordner (zip)</translation>
        </message>
        <message>
            <source>Mot de passe de l'export</source>
            <translation>Passwort des Exports</translation>
        </message>
        <message>
            <source>Déchiffrement…</source>
            <translation>Entschlüsselung…</translation>
        </message>
        <message>
            <source>Déchiffrer et enregistrer</source>
            <translation>Entschlüsseln und sichern</translation>
        </message>
        <message>
            <source>Export des documents…</source>
            <translation>Dokumente werden exportiert…</translation>
        </message>
        <message>
            <source>Export des documents… %1 sur %2</source>
            <translation>Dokumente werden exportiert… %1 von %2</translation>
        </message>
        <message>
            <source>Échec de l'export : %1</source>
            <translation>Export fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Exporter les données…</source>
            <translation>Daten exportieren…</translation>
        </message>
        <message>
            <source>Exporter chiffré…</source>
            <translation>Verschlüsselt exportieren…</translation>
        </message>
        <message>
            <source>Ouvrir un export chiffré…</source>
            <translation>Verschlüsselten Export öffnen…</translation>
        </message>
        <message>
            <source>Impossible de lire le justificatif « %1 » : l'export est abandonné.</source>
            <translation>Der Beleg „%1“ kann nicht gelesen werden: der Export wurde abgebrochen.</translation>
        </message>
        <message>
            <source>L'export a été annulé.</source>
            <translation>Der Export wurde abgebrochen.</translation>
        </message>
    </context>
</TS>
