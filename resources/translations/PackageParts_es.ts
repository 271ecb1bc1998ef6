<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les rappels ne peuvent pas être programmés sur cet ordinateur quand Tavolin est fermé : ils s'afficheront au prochain lancement de Tavolin.</source>
            <translation>Los recordatorios no se pueden programar en este ordenador mientras Tavolin está cerrado: se mostrarán la próxima vez que se abra Tavolin.</translation>
        </message>
        <message>
            <source>Le gestionnaire de paquets ne répond pas (dpkg-query) : la version installée ne peut pas être lue.</source>
            <translation>El gestor de paquetes no responde (dpkg-query): no se puede leer la versión instalada.</translation>
        </message>
        <message>
            <source>La reconnaissance de texte n'est pas installée sur cet ordinateur : le justificatif est gardé, ses montants et sa date sont à saisir.</source>
            <translation>El reconocimiento de texto no está instalado en este ordenador: el justificante se conserva; introduzca sus importes y su fecha.</translation>
        </message>
        <message>
            <source>La détection des visages n'est pas installée sur cet ordinateur : la photo est recadrée en son centre.</source>
            <translation>La detección de rostros no está instalada en este ordenador: la foto se recorta por el centro.</translation>
        </message>
        <message>
            <source>Les boutons et boîtes de dialogue standard restent en anglais : les traductions de Qt ne sont pas installées sur cet ordinateur (paquet qt6-translations-l10n).</source>
            <translation>Los botones y cuadros de diálogo estándar se quedan en inglés: las traducciones de Qt no están instaladas en este ordenador (paquete qt6-translations-l10n).</translation>
        </message>
    </context>
</TS>
