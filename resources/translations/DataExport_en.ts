<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Impossible de créer le dossier de travail de l'export (disque plein ou protégé ?).</source>
            <translation>The export's working folder cannot be created (disk full or protected?).</translation>
        </message>
        <message>
            <source>Impossible de créer le dossier « %1 » de l'export.</source>
            <translation>The export's folder “%1” cannot be created.</translation>
        </message>
        <message>
            <source>Impossible d'écrire le fichier « %1 » de l'export (disque plein ?).</source>
            <translation>The export's file “%1” cannot be written (disk full?).</translation>
        </message>
        <message>
            <source>Impossible de produire le PDF « %1 ».</source>
            <translation>The PDF “%1” cannot be produced.</translation>
        </message>
        <message>
            <source>Impossible de lire l'export terminé pour l'enregistrer.</source>
            <translation>The finished export cannot be read for saving.</translation>
        </message>
        <message>
            <source>Tavolin export déchiffré</source>
            <translation>Tavolin decrypted export</translation>
        </message>
        <message>
            <source>Tavolin sauvegarde déchiffrée</source>
            <translation>Tavolin decrypted backup</translation>
        </message>
        <message>
            <source>Tavolin fichier déchiffré</source>
            <translation>Tavolin decrypted file</translation>
        </message>
        <message>
            <source>Export chiffré</source>
            <translation>Encrypted export</translation>
        </message>
        <message>
            <source>Toutes vos données, protégées par un mot de passe</source>
            <translation>All your data, protected by a password</translation>
        </message>
        <message>
            <source>Mot de passe (%1 caractères au moins)</source>
            <translation>Password (at least %1 characters)</translation>
        </message>
        <message>
            <source>Confirmer le mot de passe</source>
            <translation>Confirm the password</translation>
        </message>
        <message>
            <source>Les deux mots de passe diffèrent.</source>
            <translation>The two passwords differ.</translation>
        </message>
        <message>
            <source>Notez ce mot de passe : sans lui, personne ne peut ouvrir l'export, ni vous ni Tavolin. Pour le relire : Fichier › Ouvrir un export chiffré.</source>
            <translation>Write this password down: without it, nobody can open the export, neither you nor Tavolin. To read it again: File › Open an encrypted export.</translation>
        </message>
        <message>
            <source>Chiffrement…</source>
            <translation>Encrypting…</translation>
        </message>
        <message>
            <source>Chiffrer et enregistrer</source>
            <translation>Encrypt and save</translation>
        </message>
        <message>
            <source>Chiffrement… %1 %</source>
            <translation>Encrypting… %1%</translation>
        </message>
        <message>
            <source>Ouvrir un export chiffré</source>
            <translation>Open an encrypted export</translation>
        </message>
        <message>
            <source>Déchiffré en un dossier compressé (zip)</source>
            <translation>Decrypted into a compressed folder (zip)</translation>
        </message>
        <message>
            <source>Mot de passe de l'export</source>
            <translation>Password of the export</translation>
        </message>
        <message>
            <source>Déchiffrement…</source>
            <translation>Decrypting…</translation>
        </message>
        <message>
            <source>Déchiffrer et enregistrer</source>
            <translation>Decrypt and save</translation>
        </message>
        <message>
            <source>Export des documents…</source>
            <translation>Exporting the documents…</translation>
        </message>
        <message>
            <source>Export des documents… %1 sur %2</source>
            <translation>Exporting the documents… %1 of %2</translation>
        </message>
        <message>
            <source>Échec de l'export : %1</source>
            <translation>Export failed: %1</translation>
        </message>
        <message>
            <source>Exporter les données…</source>
            <translation>Export the data…</translation>
        </message>
        <message>
            <source>Exporter chiffré…</source>
            <translation>Export encrypted…</translation>
        </message>
        <message>
            <source>Ouvrir un export chiffré…</source>
            <translation>Open an encrypted export…</translation>
        </message>
        <message>
            <source>Impossible de lire le justificatif « %1 » : l'export est abandonné.</source>
            <translation>The receipt “%1” cannot be read: the export was stopped.</translation>
        </message>
        <message>
            <source>L'export a été annulé.</source>
            <translation>The export was cancelled.</translation>
        </message>
    </context>
</TS>
