<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » est une image endommagée ou incomplète : elle ne peut pas être lue et n'est pas gardée comme justificatif.</source>
            <translation>„%1“ ist ein beschädigtes oder unvollständiges Bild: Es kann nicht gelesen werden und wird nicht als Beleg aufbewahrt.</translation>
        </message>
        <message>
            <source>« %1 » annonce une image de %2 × %3 pixels, trop grande pour être lue : elle n'est pas gardée comme justificatif.</source>
            <translation>„%1“ gibt ein Bild von %2 × %3 Pixeln an, zu groß zum Lesen: Es wird nicht als Beleg aufbewahrt.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas gardé comme justificatif. %2</source>
            <translation>„%1“ wird nicht als Beleg aufbewahrt. %2</translation>
        </message>
    </context>
</TS>
