<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.</source>
            <translation>«%1» no es ni un PDF ni una imagen legible: no se guarda como justificante.</translation>
        </message>
        <message>
            <source>« %1 » est protégé par un mot de passe et ne peut pas être lu : enregistrez-en une copie sans mot de passe.</source>
            <translation>«%1» está protegido con contraseña y no se puede leer: guarde una copia sin contraseña.</translation>
        </message>
        <message>
            <source>Justificatif non joint : %1</source>
            <translation>Justificante no adjuntado: %1</translation>
        </message>
        <message>
            <source>Ce fichier dépasse 10 Mo, bien plus qu'une année de relevés : exportez une période plus courte.</source>
            <translation>Este archivo supera los 10 MB, mucho más que un año de extractos: exporte un periodo más corto.</translation>
        </message>
    </context>
</TS>
