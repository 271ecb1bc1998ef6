<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>caractère de contrôle</source>
            <translation>Steuerzeichen</translation>
        </message>
        <message>
            <source>%1 au lieu de %2</source>
            <translation>%1 statt %2</translation>
        </message>
        <message>
            <source>Ligne %1</source>
            <translation>Zeile %1</translation>
        </message>
        <message>
            <source>Fichier</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>jeu de caractères autre que ISO 8859-15 (%1)</source>
            <translation>anderer Zeichensatz als ISO 8859-15 (%1)</translation>
        </message>
        <message>
            <source>fin d'enregistrement autre que retour chariot et fin de ligne (CR LF)</source>
            <translation>Satzende nicht Wagenrücklauf und Zeilenvorschub (CR LF)</translation>
        </message>
        <message>
            <source>la première ligne ne donne pas les noms des zones attendus</source>
            <translation>die erste Zeile nennt nicht die erwarteten Feldnamen</translation>
        </message>
        <message>
            <source>%1 zones au lieu de %2</source>
            <translation>%1 Felder statt %2</translation>
        </message>
        <message>
            <source>zone %1 vide</source>
            <translation>Feld %1 leer</translation>
        </message>
        <message>
            <source>zone %1 à « %2 » au lieu d'être vide</source>
            <translation>Feld %1 mit „%2“ statt leer</translation>
        </message>
        <message>
            <source>zone %1 remplie sans la zone qui l'accompagne</source>
            <translation>Feld %1 ausgefüllt ohne das zugehörige Feld</translation>
        </message>
        <message>
            <source>date %1 invalide (« %2 »)</source>
            <translation>ungültiges Datum %1 („%2“)</translation>
        </message>
        <message>
            <source>montant %1 invalide (« %2 »)</source>
            <translation>ungültiger Betrag %1 („%2“)</translation>
        </message>
        <message>
            <source>compte « %1 » : ses trois premiers caractères doivent être des chiffres du plan comptable</source>
            <translation>Konto „%1“: die ersten drei Zeichen müssen Ziffern des Kontenrahmens sein</translation>
        </message>
        <message>
            <source>écriture %1 déséquilibrée (débit et crédit différents)</source>
            <translation>Buchung %1 unausgeglichen (Soll und Haben verschieden)</translation>
        </message>
        <message>
            <source>numérotation des écritures discontinue (%1)</source>
            <translation>Buchungsnummerierung lückenhaft (%1)</translation>
        </message>
        <message>
            <source>écriture %1 hors de l'ordre chronologique de validation</source>
            <translation>Buchung %1 außerhalb der zeitlichen Reihenfolge der Festschreibung</translation>
        </message>
        <message>
            <source>zone %1 différente d'une ligne à l'autre de l'écriture %2</source>
            <translation>Feld %1 unterscheidet sich zwischen den Zeilen der Buchung %2</translation>
        </message>
        <message>
            <source>date d'écriture %1 hors de l'exercice</source>
            <translation>Buchungsdatum %1 außerhalb des Geschäftsjahres</translation>
        </message>
        <message>
            <source>SIREN absent ou invalide : indiquez les 9 chiffres du SIREN dans Entreprise (il donne son nom au FEC).</source>
            <translation>SIREN fehlt oder ungültig: geben Sie die 9 Ziffern der SIREN unter Unternehmen ein (sie gibt der FEC-Datei ihren Namen).</translation>
        </message>
        <message>
            <source>Au régime de la micro-entreprise, le livre des recettes et le registre des achats suffisent : l'export pour l'expert-comptable (FEC) concerne les sociétés et l'entrepreneur individuel au régime réel.</source>
            <translation>Im Kleinunternehmerregime genügen das Einnahmenbuch und das Einkaufsregister: der Export für den Steuerberater (FEC) betrifft Gesellschaften und Einzelunternehmer im Regelregime.</translation>
        </message>
        <message>
            <source>Compte « %1 » (%2) : ses trois premiers caractères doivent être des chiffres du plan comptable (art. A47 A-1 du LPF). Corrigez-le dans le plan de comptes.</source>
            <translation>Konto „%1“ (%2): die ersten drei Zeichen müssen Ziffern des Kontenrahmens sein (Art. A47 A-1 LPF). Korrigieren Sie es im Kontenplan.</translation>
        </message>
        <message>
            <source>Aucune écriture sur cet exercice : le FEC ne contiendra que la ligne des noms de zones.</source>
            <translation>Keine Buchungen in diesem Geschäftsjahr: die FEC-Datei enthält nur die Zeile der Feldnamen.</translation>
        </message>
        <message>
            <source>Exercice clos jusqu'au %1 seulement : les %2 écriture(s) suivantes sont provisoires (modifiables). Clôturez jusqu'au %3 avant l'envoi définitif.</source>
            <translation>Geschäftsjahr nur bis %1 abgeschlossen: die %2 folgenden Buchungen sind vorläufig (änderbar). Schließen Sie bis %3 ab, bevor Sie endgültig senden.</translation>
        </message>
        <message>
            <source>Exercice pas encore clos : ses %1 écriture(s) sont provisoires (modifiables). Clôturez les comptes jusqu'au %2 (Déclarations › Clôture des comptes) avant l'envoi définitif.</source>
            <translation>Geschäftsjahr noch nicht abgeschlossen: seine %1 Buchungen sind vorläufig (änderbar). Schließen Sie die Bücher bis %2 ab (Erklärungen › Abschluss der Bücher), bevor Sie endgültig senden.</translation>
        </message>
        <message>
            <source>Le FEC produit ne passe pas le contrôle de son format :</source>
            <translation>Die erzeugte FEC-Datei besteht die Prüfung ihres Formats nicht:</translation>
        </message>
        <message>
            <source>Le PDF d'une facture du dossier n'a pas pu être produit.</source>
            <translation>Das PDF einer Rechnung des Pakets konnte nicht erzeugt werden.</translation>
        </message>
        <message>
            <source>Le dossier pour l'expert-comptable n'a pas pu être compressé.</source>
            <translation>Das Paket für den Steuerberater konnte nicht komprimiert werden.</translation>
        </message>
        <message>
            <source>Exercice entier (FEC et pièces)</source>
            <translation>Ganzes Geschäftsjahr (FEC und Belege)</translation>
        </message>
        <message>
            <source>Un trimestre (pièces)</source>
            <translation>Ein Quartal (Belege)</translation>
        </message>
        <message>
            <source>Un mois (pièces)</source>
            <translation>Ein Monat (Belege)</translation>
        </message>
        <message>
            <source>Export pour l'expert-comptable</source>
            <translation>Export für den Steuerberater</translation>
        </message>
        <message>
            <source>Exporter le FEC…</source>
            <translation>FEC exportieren…</translation>
        </message>
        <message>
            <source>Enregistrer le dossier…</source>
            <translation>Paket speichern…</translation>
        </message>
        <message>
            <source>Envoyer à l'expert-comptable…</source>
            <translation>An den Steuerberater senden…</translation>
        </message>
        <message>
            <source>Plan de comptes…</source>
            <translation>Kontenplan…</translation>
        </message>
        <message>
            <source>Les écritures de l'exercice sont prêtes pour l'expert-comptable.</source>
            <translation>Die Buchungen des Geschäftsjahres sind für den Steuerberater bereit.</translation>
        </message>
        <message>
            <source>FEC de %1 écritures prêt : %2</source>
            <translation>FEC mit %1 Buchungen bereit: %2</translation>
        </message>
        <message>
            <source>Dossier prêt : %1.zip</source>
            <translation>Paket bereit: %1.zip</translation>
        </message>
        <message>
            <source>Le message à l'expert-comptable est ouvert dans votre messagerie.</source>
            <translation>Die Nachricht an den Steuerberater ist in Ihrem E-Mail-Programm geöffnet.</translation>
        </message>
    </context>
</TS>
