<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Seule une facture ou un avoir émis peut être exporté en Factur-X.</source>
            <translation>Nur eine ausgestellte Rechnung oder Gutschrift kann als Factur-X exportiert werden.</translation>
        </message>
        <message>
            <source>Le PDF produit n'a pas pu être complété (structure inattendue).</source>
            <translation>Das erzeugte PDF konnte nicht vervollständigt werden (unerwartete Struktur).</translation>
        </message>
        <message>
            <source>Un code pays de la facture n'est pas un code ISO à deux lettres majuscules (FR, BE…) : le fichier Factur-X n'a pas été créé.</source>
            <translation>Ein Ländercode der Rechnung ist kein ISO-Code aus zwei Großbuchstaben (FR, BE …): Die Factur-X-Datei wurde nicht erstellt.</translation>
        </message>
        <message>
            <source>Le code devise de la facture n'est pas un code ISO à trois lettres majuscules (EUR, USD…) : le fichier Factur-X n'a pas été créé.</source>
            <translation>Der Währungscode der Rechnung ist kein ISO-Code aus drei Großbuchstaben (EUR, USD …): Die Factur-X-Datei wurde nicht erstellt.</translation>
        </message>
        <message>
            <source>Un montant de la facture dépasse la capacité de calcul : le fichier Factur-X n'a pas été créé.</source>
            <translation>Ein Betrag der Rechnung übersteigt die Rechenkapazität: Die Factur-X-Datei wurde nicht erstellt.</translation>
        </message>
        <message>
            <source>Le profil de couleurs sRGB est introuvable : le fichier Factur-X n'a pas été créé.</source>
            <translation>Das sRGB-Farbprofil wurde nicht gefunden: Die Factur-X-Datei wurde nicht erstellt.</translation>
        </message>
        <message>
            <source>Le PDF produit n'a pas d'identifiant de fichier : le fichier Factur-X n'a pas été créé.</source>
            <translation>Das erzeugte PDF hat keine Dateikennung: Die Factur-X-Datei wurde nicht erstellt.</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une facture électronique lisible (XML CII ou UBL, ou PDF Factur-X).</source>
            <translation>Diese Datei ist keine lesbare E-Rechnung (CII- oder UBL-XML oder Factur-X-PDF).</translation>
        </message>
        <message>
            <source>La facture électronique contenue dans ce fichier dépasse 20 Mo : elle n'a pas été lue.</source>
            <translation>Die E-Rechnung in dieser Datei ist größer als 20 MB: Sie wurde nicht gelesen.</translation>
        </message>
        <message>
            <source>La structure XML de ce fichier est anormalement profonde ou volumineuse : il n'a pas été lu.</source>
            <translation>Die XML-Struktur dieser Datei ist ungewöhnlich tief verschachtelt oder umfangreich: Sie wurde nicht gelesen.</translation>
        </message>
        <message>
            <source>Ce fichier XML contient une déclaration de type de document (DOCTYPE), refusée par sécurité : il n'a pas été lu.</source>
            <translation>Diese XML-Datei enthält eine Dokumenttyp-Deklaration (DOCTYPE), die aus Sicherheitsgründen abgelehnt wird: Sie wurde nicht gelesen.</translation>
        </message>
        <message>
            <source>Facture %1</source>
            <translation>Rechnung %1</translation>
        </message>
        <message>
            <source>Avoir %1</source>
            <translation>Gutschrift %1</translation>
        </message>
        <message>
            <source>Le PDF de la facture n'a pas pu être produit : le fichier Factur-X n'a pas été créé.</source>
            <translation>Das PDF der Rechnung konnte nicht erzeugt werden: Die Factur-X-Datei wurde nicht erstellt.</translation>
        </message>
        <message>
            <source>Facture électronique %1</source>
            <translation>E-Rechnung %1</translation>
        </message>
        <message>
            <source>dont TVA %1</source>
            <translation>davon USt. %1</translation>
        </message>
        <message>
            <source>montant en %1</source>
            <translation>Betrag in %1</translation>
        </message>
        <message>
            <source>échéance %1</source>
            <translation>fällig am %1</translation>
        </message>
    </context>
</TS>
