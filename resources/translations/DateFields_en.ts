<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » est incomplet ou se lit de plusieurs façons : séparez le jour, le mois et l'année par « / ». La date reste le %2.</source>
            <translation>“%1” is incomplete or can be read more than one way: separate the day, the month and the year with “/”. The date stays %2.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas une date : la date reste le %2.</source>
            <translation>“%1” is not a date: the date stays %2.</translation>
        </message>
        <message>
            <source>« %1 » est en dehors des dates permises ici : la date reste le %2.</source>
            <translation>“%1” is outside the dates allowed here: the date stays %2.</translation>
        </message>
    </context>
</TS>
