<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>ce n'est pas un fichier ordinaire</source>
            <translation>no es un archivo normal</translation>
        </message>
        <message>
            <source>Ce n'est pas un fichier ordinaire : choisissez une image enregistrée sur le disque.</source>
            <translation>No es un archivo normal: elija una imagen guardada en el disco.</translation>
        </message>
        <message>
            <source>Ce n'est pas un fichier ordinaire : choisissez un fichier CSV enregistré sur le disque.</source>
            <translation>No es un archivo normal: elija un archivo CSV guardado en el disco.</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un fichier ordinaire : choisissez un export enregistré sur le disque.</source>
            <translation>«%1» no es un archivo normal: elija una exportación guardada en el disco.</translation>
        </message>
        <message>
            <source>« %1 » dépasse 2 Go : ce n'est pas un export chiffré de Tavolin.</source>
            <translation>«%1» supera los 2 GB: no es una exportación cifrada de Tavolin.</translation>
        </message>
        <message>
            <source>« %1 » n'a pas pu être lu : %2</source>
            <translation>No se ha podido leer «%1»: %2</translation>
        </message>
        <message>
            <source>Impossible d'ouvrir l'export chiffré</source>
            <translation>No se puede abrir la exportación cifrada</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un fichier ordinaire : choisissez une sauvegarde enregistrée sur le disque.</source>
            <translation>«%1» no es un archivo normal: elija una copia de seguridad guardada en el disco.</translation>
        </message>
        <message>
            <source>« %1 » n'existe pas : les horloges sautent cette heure-là au passage à l'heure d'été. La date reste le %2.</source>
            <translation>«%1» no existe: los relojes se saltan esa hora al pasar al horario de verano. La fecha sigue siendo el %2.</translation>
        </message>
    </context>
</TS>
