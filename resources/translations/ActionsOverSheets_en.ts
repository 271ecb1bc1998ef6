<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>ce n'est pas un fichier ordinaire</source>
            <translation>it is not a regular file</translation>
        </message>
        <message>
            <source>Ce n'est pas un fichier ordinaire : choisissez une image enregistrée sur le disque.</source>
            <translation>This is not a regular file: choose a picture saved on the disk.</translation>
        </message>
        <message>
            <source>Ce n'est pas un fichier ordinaire : choisissez un fichier CSV enregistré sur le disque.</source>
            <translation>This is not a regular file: choose a CSV file saved on the disk.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un fichier ordinaire : choisissez un export enregistré sur le disque.</source>
            <translation>“%1” is not a regular file: choose an export saved on the disk.</translation>
        </message>
        <message>
            <source>« %1 » dépasse 2 Go : ce n'est pas un export chiffré de Tavolin.</source>
            <translation>“%1” is larger than 2 GB: it is not an encrypted export of Tavolin.</translation>
        </message>
        <message>
            <source>« %1 » n'a pas pu être lu : %2</source>
            <translation>“%1” could not be read: %2</translation>
        </message>
        <message>
            <source>Impossible d'ouvrir l'export chiffré</source>
            <translation>Cannot open the encrypted export</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un fichier ordinaire : choisissez une sauvegarde enregistrée sur le disque.</source>
            <translation>“%1” is not a regular file: choose a backup saved on the disk.</translation>
        </message>
        <message>
            <source>« %1 » n'existe pas : les horloges sautent cette heure-là au passage à l'heure d'été. La date reste le %2.</source>
            <translation>“%1” does not exist: the clocks skip that hour when summer time begins. The date stays %2.</translation>
        </message>
    </context>
</TS>
