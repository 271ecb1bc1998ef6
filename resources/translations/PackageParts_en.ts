<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les rappels ne peuvent pas être programmés sur cet ordinateur quand Tavolin est fermé : ils s'afficheront au prochain lancement de Tavolin.</source>
            <translation>Reminders cannot be scheduled on this computer while Tavolin is closed: they will show the next time Tavolin starts.</translation>
        </message>
        <message>
            <source>Le gestionnaire de paquets ne répond pas (dpkg-query) : la version installée ne peut pas être lue.</source>
            <translation>The package manager does not answer (dpkg-query): the installed version cannot be read.</translation>
        </message>
        <message>
            <source>La reconnaissance de texte n'est pas installée sur cet ordinateur : le justificatif est gardé, ses montants et sa date sont à saisir.</source>
            <translation>Text recognition is not installed on this computer: the receipt is kept; type its amounts and date.</translation>
        </message>
        <message>
            <source>La détection des visages n'est pas installée sur cet ordinateur : la photo est recadrée en son centre.</source>
            <translation>Face detection is not installed on this computer: the photo is cropped at its centre.</translation>
        </message>
        <message>
            <source>Les boutons et boîtes de dialogue standard restent en anglais : les traductions de Qt ne sont pas installées sur cet ordinateur (paquet qt6-translations-l10n).</source>
            <translation>Standard buttons and dialogs stay in English: Qt's translations are not installed on this computer (package qt6-translations-l10n).</translation>
        </message>
    </context>
</TS>
