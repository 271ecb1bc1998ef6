<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Enregistrer</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Fermer</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Annuler</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Qté</source>
            <translation>Menge</translation>
        </message>
        <message>
            <source>Enregistré : %1</source>
            <translation>Gespeichert: %1</translation>
        </message>
        <message>
            <source>Échec de l'enregistrement : %1</source>
            <translation>Speichern fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Le dossier à exporter n'a pas pu être lu.</source>
            <translation>Der zu exportierende Ordner konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être écrit à cet emplacement.</source>
            <translation>Die Datei konnte an diesem Speicherort nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Un élément du même nom existe déjà à cet emplacement et n'a pas pu être remplacé.</source>
            <translation>An diesem Speicherort gibt es bereits ein Element mit demselben Namen, das nicht ersetzt werden konnte.</translation>
        </message>
    </context>
</TS>
