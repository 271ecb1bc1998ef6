<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Les rappels ne peuvent pas être programmés sur cet ordinateur quand Tavolin est fermé : ils s'afficheront au prochain lancement de Tavolin.</source>
            <translation>Erinnerungen können auf diesem Computer nicht geplant werden, während Tavolin geschlossen ist: Sie erscheinen beim nächsten Start von Tavolin.</translation>
        </message>
        <message>
            <source>Le gestionnaire de paquets ne répond pas (dpkg-query) : la version installée ne peut pas être lue.</source>
            <translation>Die Paketverwaltung antwortet nicht (dpkg-query): Die installierte Version kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>La reconnaissance de texte n'est pas installée sur cet ordinateur : le justificatif est gardé, ses montants et sa date sont à saisir.</source>
            <translation>Die Texterkennung ist auf diesem Computer nicht installiert: Der Beleg bleibt erhalten; geben Sie Beträge und Datum selbst ein.</translation>
        </message>
        <message>
            <source>La détection des visages n'est pas installée sur cet ordinateur : la photo est recadrée en son centre.</source>
            <translation>Die Gesichtserkennung ist auf diesem Computer nicht installiert: Das Foto wird mittig zugeschnitten.</translation>
        </message>
        <message>
            <source>Les boutons et boîtes de dialogue standard restent en anglais : les traductions de Qt ne sont pas installées sur cet ordinateur (paquet qt6-translations-l10n).</source>
            <translation>Standardschaltflächen und -dialoge bleiben auf Englisch: Die Übersetzungen von Qt sind auf diesem Computer nicht installiert (Paket qt6-translations-l10n).</translation>
        </message>
    </context>
</TS>
