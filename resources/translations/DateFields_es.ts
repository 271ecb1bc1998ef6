<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » est incomplet ou se lit de plusieurs façons : séparez le jour, le mois et l'année par « / ». La date reste le %2.</source>
            <translation>«%1» está incompleto o se puede leer de varias maneras: separe el día, el mes y el año con «/». La fecha sigue siendo el %2.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas une date : la date reste le %2.</source>
            <translation>«%1» no es una fecha: la fecha sigue siendo el %2.</translation>
        </message>
        <message>
            <source>« %1 » est en dehors des dates permises ici : la date reste le %2.</source>
            <translation>«%1» está fuera de las fechas permitidas aquí: la fecha sigue siendo el %2.</translation>
        </message>
    </context>
</TS>
