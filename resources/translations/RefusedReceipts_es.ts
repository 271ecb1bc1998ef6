<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » est une image endommagée ou incomplète : elle ne peut pas être lue et n'est pas gardée comme justificatif.</source>
            <translation>«%1» es una imagen dañada o incompleta: no se puede leer y no se guarda como justificante.</translation>
        </message>
        <message>
            <source>« %1 » annonce une image de %2 × %3 pixels, trop grande pour être lue : elle n'est pas gardée comme justificatif.</source>
            <translation>«%1» anuncia una imagen de %2 × %3 píxeles, demasiado grande para leerla: no se guarda como justificante.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas gardé comme justificatif. %2</source>
            <translation>«%1» no se guarda como justificante. %2</translation>
        </message>
    </context>
</TS>
