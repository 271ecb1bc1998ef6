<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Impossible de créer le dossier de travail de l'export (disque plein ou protégé ?).</source>
            <translation>No se puede crear la carpeta de trabajo de la exportación (¿disco lleno o protegido?).</translation>
        </message>
        <message>
            <source>Impossible de créer le dossier « %1 » de l'export.</source>
            <translation>No se puede crear la carpeta «%1» de la exportación.</translation>
        </message>
        <message>
            <source>Impossible d'écrire le fichier « %1 » de l'export (disque plein ?).</source>
            <translation>No se puede escribir el archivo «%1» de la exportación (¿disco lleno?).</translation>
        </message>
        <message>
            <source>Impossible de produire le PDF « %1 ».</source>
            <translation>No se puede generar el PDF «%1».</translation>
        </message>
        <message>
            <source>Impossible de lire l'export terminé pour l'enregistrer.</source>
            <translation>No se puede leer la exportación terminada para guardarla.</translation>
        </message>
        <message>
            <source>Tavolin export déchiffré</source>
            <translation>Tavolin exportación descifrada</translation>
        </message>
        <message>
            <source>Tavolin sauvegarde déchiffrée</source>
            <translation>Tavolin copia de seguridad descifrada</translation>
        </message>
        <message>
            <source>Tavolin fichier déchiffré</source>
            <translation>Tavolin archivo descifrado</translation>
        </message>
        <message>
            <source>Export chiffré</source>
            <translation>Exportación cifrada</translation>
        </message>
        <message>
            <source>Toutes vos données, protégées par un mot de passe</source>
            <translation>Todos sus datos, protegidos con una contraseña</translation>
        </message>
        <message>
            <source>Mot de passe (%1 caractères au moins)</source>
            <translation>Contraseña (al menos %1 caracteres)</translation>
        </message>
        <message>
            <source>Confirmer le mot de passe</source>
            <translation>Confirmar la contraseña</translation>
        </message>
        <message>
            <source>Les deux mots de passe diffèrent.</source>
            <translation>Las dos contraseñas no coinciden.</translation>
        </message>
        <message>
            <source>Notez ce mot de passe : sans lui, personne ne peut ouvrir l'export, ni vous ni Tavolin. Pour le relire : Fichier › Ouvrir un export chiffré.</source>
            <translation>Anote esta contraseña: sin ella, nadie puede abrir la exportación, ni usted ni Tavolin. Para volver a leerla: Archivo › Abrir una exportación cifrada.</translation>
        </message>
        <message>
            <source>Chiffrement…</source>
            <translation>Cifrando…</translation>
        </message>
        <message>
            <source>Chiffrer et enregistrer</source>
            <translation>Cifrar y guardar</translation>
        </message>
        <message>
            <source>Chiffrement… %1 %</source>
            <translation>Cifrando… %1 %</translation>
        </message>
        <message>
            <source>Ouvrir un export chiffré</source>
            <translation>Abrir una exportación cifrada</translation>
        </message>
        <message>
            <source>Déchiffré en un dossier compressé (zip)</source>
            <translation>Descifrada en una carpeta comprimida (zip)</translation>
        </message>
        <message>
            <source>Mot de passe de l'export</source>
            <translation>Contraseña de la exportación</translation>
        </message>
        <message>
            <source>Déchiffrement…</source>
            <translation>Descifrando…</translation>
        </message>
        <message>
            <source>Déchiffrer et enregistrer</source>
            <translation>Descifrar y guardar</translation>
        </message>
        <message>
            <source>Export des documents…</source>
            <translation>Exportando los documentos…</translation>
        </message>
        <message>
            <source>Export des documents… %1 sur %2</source>
            <translation>Exportando los documentos… %1 de %2</translation>
        </message>
        <message>
            <source>Échec de l'export : %1</source>
            <translation>Error en la exportación: %1</translation>
        </message>
        <message>
            <source>Exporter les données…</source>
            <translation>Exportar los datos…</translation>
        </message>
        <message>
            <source>Exporter chiffré…</source>
            <translation>Exportar cifrado…</translation>
        </message>
        <message>
            <source>Ouvrir un export chiffré…</source>
            <translation>Abrir una exportación cifrada…</translation>
        </message>
        <message>
            <source>Impossible de lire le justificatif « %1 » : l'export est abandonné.</source>
            <translation>No se puede leer el justificante « %1 »: se ha interrumpido la exportación.</translation>
        </message>
        <message>
            <source>L'export a été annulé.</source>
            <translation>Se ha cancelado la exportación.</translation>
        </message>
    </context>
</TS>
