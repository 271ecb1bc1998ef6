<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>« %1 » n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.</source>
            <translation>„%1“ ist weder ein PDF noch ein lesbares Bild: Es wird nicht als Beleg aufbewahrt.</translation>
        </message>
        <message>
            <source>« %1 » est protégé par un mot de passe et ne peut pas être lu : enregistrez-en une copie sans mot de passe.</source>
            <translation>„%1“ ist durch ein Passwort geschützt und kann nicht gelesen werden: Speichern Sie eine Kopie ohne Passwort.</translation>
        </message>
        <message>
            <source>Justificatif non joint : %1</source>
            <translation>Beleg nicht angehängt: %1</translation>
        </message>
        <message>
            <source>Ce fichier dépasse 10 Mo, bien plus qu'une année de relevés : exportez une période plus courte.</source>
            <translation>Diese Datei ist größer als 10 MB, weit mehr als ein Jahr an Kontoauszügen: Exportieren Sie einen kürzeren Zeitraum.</translation>
        </message>
    </context>
</TS>
