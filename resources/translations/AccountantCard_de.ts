<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Trimestre</source>
            <translation>Quartal</translation>
        </message>
        <message>
            <source>Mois</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>Le fichier des écritures comptables (FEC) de l'exercice, au format de l'administration fiscale, et un paquet pour votre cabinet : le FEC et sa description, la liste des pièces, vos factures en PDF et les justificatifs des dépenses. Les amortissements, le bilan et la liasse fiscale restent à votre expert-comptable.</source>
            <translation>Die Buchungsdatei (FEC) des Geschäftsjahres im Format der Steuerverwaltung und ein Paket für Ihre Kanzlei: die FEC mit ihrer Beschreibung, die Belegliste, Ihre Rechnungen als PDF und die Ausgabenbelege. Abschreibungen, Bilanz und Steuererklärung bleiben bei Ihrem Steuerberater.</translation>
        </message>
        <message>
            <source>Les pièces de la période, pour un envoi au fil de l'eau : la liste des pièces, vos factures et avoirs émis en PDF et les justificatifs des dépenses, chacun à sa date. Le FEC, lui, se fait par exercice.</source>
            <translation>Die Belege des Zeitraums, zum laufenden Versand: die Belegliste, Ihre ausgestellten Rechnungen und Gutschriften als PDF und die Ausgabenbelege, jeweils zu ihrem Datum. Die FEC selbst wird je Geschäftsjahr erstellt.</translation>
        </message>
        <message>
            <source>Exercice en cours : l'export rassemble ce qui est déjà saisi ; le fichier définitif se prépare après la clôture du %1.</source>
            <translation>Laufendes Geschäftsjahr: Der Export enthält das bereits Erfasste; die endgültige Datei wird nach dem Abschluss am %1 erstellt.</translation>
        </message>
        <message>
            <source>Vérification des écritures de l'exercice…</source>
            <translation>Buchungen des Geschäftsjahres werden geprüft…</translation>
        </message>
        <message>
            <source>Envoyer au comptable…</source>
            <translation>An den Steuerberater senden…</translation>
        </message>
        <message>
            <source>Nouveau message dans votre app de messagerie, avec le paquet (ZIP) en pièce jointe, un objet et un mot pour votre comptable</source>
            <translation>Neue Nachricht in Ihrer Mail-App, mit dem Paket (ZIP) im Anhang, einem Betreff und ein paar Worten an Ihren Steuerberater</translation>
        </message>
        <message>
            <source>Enregistrer le paquet (ZIP)</source>
            <translation>Paket speichern (ZIP)</translation>
        </message>
        <message>
            <source>FEC, sa description, liste des pièces, factures en PDF et justificatifs des dépenses</source>
            <translation>FEC, ihre Beschreibung, Belegliste, Rechnungen als PDF und Ausgabenbelege</translation>
        </message>
        <message>
            <source>Liste des pièces, factures en PDF et justificatifs des dépenses de la période</source>
            <translation>Belegliste, Rechnungen als PDF und Ausgabenbelege des Zeitraums</translation>
        </message>
        <message>
            <source>FEC seul</source>
            <translation>Nur FEC</translation>
        </message>
        <message>
            <source>Fichier des écritures comptables de l'exercice (SirenFECAAAAMMJJ.txt)</source>
            <translation>Buchungsdatei des Geschäftsjahres (SirenFECJJJJMMTT.txt)</translation>
        </message>
        <message>
            <source>Export impossible</source>
            <translation>Export nicht möglich</translation>
        </message>
        <message>
            <source>Message ouvert</source>
            <translation>Nachricht geöffnet</translation>
        </message>
        <message>
            <source>Votre messagerie par défaut ne reçoit pas les pièces jointes envoyées par une autre app : le message est ouvert avec son objet et son texte, et le paquet est montré dans son dossier. Glissez-le dans le message.</source>
            <translation>Ihre Standard-Mail-App nimmt keine Anhänge von anderen Apps an: Die Nachricht ist mit Betreff und Text geöffnet, und das Paket wird in seinem Ordner angezeigt. Ziehen Sie es in die Nachricht.</translation>
        </message>
        <message>
            <source>Le message n'a pas pu être préparé.</source>
            <translation>Die Nachricht konnte nicht vorbereitet werden.</translation>
        </message>
        <message>
            <source>Aucune app de messagerie n'a répondu : le paquet vous est proposé à l'enregistrement.</source>
            <translation>Keine Mail-App hat geantwortet: Das Paket wird Ihnen zum Speichern angeboten.</translation>
        </message>
    </context>
</TS>
