<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.</source>
            <translation>“%1” is neither a PDF nor a readable picture: it is not kept as a receipt.</translation>
        </message>
        <message>
            <source>« %1 » est protégé par un mot de passe et ne peut pas être lu : enregistrez-en une copie sans mot de passe.</source>
            <translation>“%1” is protected by a password and cannot be read: save a copy of it without a password.</translation>
        </message>
        <message>
            <source>Justificatif non joint : %1</source>
            <translation>Receipt not attached: %1</translation>
        </message>
        <message>
            <source>Ce fichier dépasse 10 Mo, bien plus qu'une année de relevés : exportez une période plus courte.</source>
            <translation>This file is over 10 MB, far more than a year of statements: export a shorter period.</translation>
        </message>
    </context>
</TS>
