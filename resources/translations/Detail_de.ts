<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 (brouillon)</source>
            <translation>%1 (Entwurf)</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Aktionen</translation>
        </message>
        <message>
            <source>Corriger</source>
            <translation>Korrigieren</translation>
        </message>
        <message>
            <source>Corriger cette facture ?</source>
            <translation>Diese Rechnung korrigieren?</translation>
        </message>
        <message>
            <source>Créer un avoir</source>
            <translation>Gutschrift erstellen</translation>
        </message>
        <message>
            <source>Créer une nouvelle version ?</source>
            <translation>Neue Version erstellen?</translation>
        </message>
        <message>
            <source>Dupliquer</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Elle reçoit son numéro définitif et ne pourra plus être modifiée ni supprimée. Pour la corriger ensuite : « Corriger » (avoir d'annulation et nouvelle facture).</source>
            <translation>Sie erhält ihre endgültige Nummer und kann weder geändert noch gelöscht werden. Um sie später zu korrigieren: „Korrigieren“ (Stornogutschrift und neue Rechnung).</translation>
        </message>
        <message>
            <source>Enregistrer un paiement</source>
            <translation>Zahlung erfassen</translation>
        </message>
        <message>
            <source>Envoyer le projet par e-mail…</source>
            <translation>Entwurf per E-Mail senden…</translation>
        </message>
        <message>
            <source>Envoyer par e-mail…</source>
            <translation>Per E-Mail senden…</translation>
        </message>
        <message>
            <source>Exporter en Factur-X…</source>
            <translation>Als Factur-X exportieren…</translation>
        </message>
        <message>
            <source>Exporter le projet en PDF…</source>
            <translation>Entwurf als PDF exportieren…</translation>
        </message>
        <message>
            <source>Facturation récurrente…</source>
            <translation>Wiederkehrende Rechnungen…</translation>
        </message>
        <message>
            <source>Facture d'acompte…</source>
            <translation>Anzahlungsrechnung…</translation>
        </message>
        <message>
            <source>Faire signer sur cet appareil…</source>
            <translation>Auf diesem Gerät unterschreiben lassen…</translation>
        </message>
        <message>
            <source>Il reçoit son numéro définitif et ne pourra plus être modifié ni supprimé. La facture qu'il annule passe à « Annulée » s'il en couvre tout le montant.</source>
            <translation>Sie erhält ihre endgültige Nummer und kann weder geändert noch gelöscht werden. Die stornierte Rechnung wird „Storniert“, wenn die Gutschrift den ganzen Betrag deckt.</translation>
        </message>
        <message>
            <source>Il reçoit son numéro. Vous pourrez encore le modifier tant qu'il n'est ni accepté, ni refusé, ni facturé ; une fois envoyé, une modification crée une nouvelle version.</source>
            <translation>Es erhält seine Nummer. Sie können es ändern, solange es weder angenommen, abgelehnt noch abgerechnet ist; nach dem Versand erzeugt eine Änderung eine neue Version.</translation>
        </message>
        <message>
            <source>Langue du document : %1</source>
            <translation>Dokumentsprache: %1</translation>
        </message>
        <message>
            <source>Le PDF n'a pas pu être préparé.</source>
            <translation>Das PDF konnte nicht vorbereitet werden.</translation>
        </message>
        <message>
            <source>Le devis envoyé reste tel quel, marqué « Remplacé ». La nouvelle version garde son numéro : modifiez-la, puis renvoyez-la au client.</source>
            <translation>Das versandte Angebot bleibt unverändert und wird als „Ersetzt“ markiert. Die neue Version behält ihre Nummer: Bearbeiten Sie sie und senden Sie sie erneut an den Kunden.</translation>
        </message>
        <message>
            <source>Marquer comme accepté</source>
            <translation>Als angenommen markieren</translation>
        </message>
        <message>
            <source>Marquer comme envoyé</source>
            <translation>Als versendet markieren</translation>
        </message>
        <message>
            <source>Marquer comme refusé</source>
            <translation>Als abgelehnt markieren</translation>
        </message>
        <message>
            <source>Modifier (nouvelle version)</source>
            <translation>Bearbeiten (neue Version)</translation>
        </message>
        <message>
            <source>Nouvelle version</source>
            <translation>Neue Version</translation>
        </message>
        <message>
            <source>Projet de facture</source>
            <translation>Rechnungsentwurf</translation>
        </message>
        <message>
            <source>Relancer par e-mail…</source>
            <translation>Per E-Mail erinnern…</translation>
        </message>
        <message>
            <source>Supprimer ce brouillon ?</source>
            <translation>Diesen Entwurf löschen?</translation>
        </message>
        <message>
            <source>Supprimer le brouillon</source>
            <translation>Entwurf löschen</translation>
        </message>
        <message>
            <source>Tavolin émet l'avoir qui l'annule (numéro définitif), puis crée une copie en brouillon à corriger et à valider.</source>
            <translation>Tavolin stellt die stornierende Gutschrift aus (endgültige Nummer) und legt dann eine Entwurfskopie zum Korrigieren und Freigeben an.</translation>
        </message>
        <message>
            <source>Transformer en facture</source>
            <translation>In Rechnung umwandeln</translation>
        </message>
        <message>
            <source>Valider</source>
            <translation>Freigeben</translation>
        </message>
        <message>
            <source>Valider cet avoir ?</source>
            <translation>Diese Gutschrift freigeben?</translation>
        </message>
        <message>
            <source>Valider cette facture ?</source>
            <translation>Diese Rechnung freigeben?</translation>
        </message>
        <message>
            <source>Valider l'avoir</source>
            <translation>Gutschrift freigeben</translation>
        </message>
        <message>
            <source>Valider la facture</source>
            <translation>Rechnung freigeben</translation>
        </message>
        <message>
            <source>Voir la version en cours</source>
            <translation>Aktuelle Version anzeigen</translation>
        </message>
        <message>
            <source>Voir la version précédente (v%1)</source>
            <translation>Vorherige Version anzeigen (v%1)</translation>
        </message>
        <message>
            <source>v%1</source>
            <translation>v%1</translation>
        </message>
        <message>
            <source>Émettre</source>
            <translation>Ausstellen</translation>
        </message>
        <message>
            <source>Émettre ce devis ?</source>
            <translation>Dieses Angebot ausstellen?</translation>
        </message>
    </context>
</TS>
