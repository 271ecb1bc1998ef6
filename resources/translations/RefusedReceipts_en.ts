<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » est une image endommagée ou incomplète : elle ne peut pas être lue et n'est pas gardée comme justificatif.</source>
            <translation>“%1” is a damaged or incomplete picture: it cannot be read and is not kept as a receipt.</translation>
        </message>
        <message>
            <source>« %1 » annonce une image de %2 × %3 pixels, trop grande pour être lue : elle n'est pas gardée comme justificatif.</source>
            <translation>“%1” claims a picture of %2 × %3 pixels, too large to be read: it is not kept as a receipt.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas gardé comme justificatif. %2</source>
            <translation>“%1” is not kept as a receipt. %2</translation>
        </message>
    </context>
</TS>
