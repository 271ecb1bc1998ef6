<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » est incomplet ou se lit de plusieurs façons : séparez le jour, le mois et l'année par « / ». La date reste le %2.</source>
            <translation>„%1“ ist unvollständig oder mehrdeutig: Trennen Sie Tag, Monat und Jahr durch „/“. Das Datum bleibt der %2.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas une date : la date reste le %2.</source>
            <translation>„%1“ ist kein Datum: Das Datum bleibt der %2.</translation>
        </message>
        <message>
            <source>« %1 » est en dehors des dates permises ici : la date reste le %2.</source>
            <translation>„%1“ liegt außerhalb der hier erlaubten Daten: Das Datum bleibt der %2.</translation>
        </message>
    </context>
</TS>
