<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Montant (€)</source>
            <translation>Betrag (€)</translation>
        </message>
        <message>
            <source>Montant reçu en euros (livre des recettes)</source>
            <translation>Erhaltener Betrag in Euro (Einnahmenbuch)</translation>
        </message>
        <message>
            <source>Montant réglé en %1</source>
            <translation>Gezahlter Betrag in %1</translation>
        </message>
        <message>
            <source>tous les %1 mois</source>
            <translation>alle %1 Monate</translation>
        </message>
        <message>
            <source>Sans objet</source>
            <translation>Ohne Betreff</translation>
        </message>
        <message>
            <source>%1 · %2 · prochaine le %3</source>
            <translation>%1 · %2 · nächste am %3</translation>
        </message>
        <message>
            <source>%1 modèle(s)</source>
            <translation>%1 Vorlage(n)</translation>
        </message>
        <message>
            <source>Autre montant : %1</source>
            <translation>Anderer Betrag: %1</translation>
        </message>
        <message>
            <source>Période close : la pièce sera enregistrée au %1 (sa date reste celle de la pièce).</source>
            <translation>Abgeschlossener Zeitraum: der Beleg wird zum %1 gebucht (sein Datum bleibt unverändert).</translation>
        </message>
        <message>
            <source>Paiement reçu</source>
            <translation>Zahlungseingang</translation>
        </message>
        <message>
            <source>Date d'encaissement</source>
            <translation>Eingangsdatum</translation>
        </message>
        <message>
            <source>Mode de règlement</source>
            <translation>Zahlungsart</translation>
        </message>
        <message>
            <source>Référence (n° de chèque, de virement…)</source>
            <translation>Referenz (Scheck-, Überweisungsnr.…)</translation>
        </message>
        <message>
            <source>Créer le brouillon</source>
            <translation>Entwurf erstellen</translation>
        </message>
        <message>
            <source>Facture d'acompte</source>
            <translation>Anzahlungsrechnung</translation>
        </message>
        <message>
            <source>Un pourcentage du devis</source>
            <translation>Ein Prozentsatz des Angebots</translation>
        </message>
        <message>
            <source>Diminuer</source>
            <translation>Verringern</translation>
        </message>
        <message>
            <source>Augmenter</source>
            <translation>Erhöhen</translation>
        </message>
        <message>
            <source>La facture d'acompte est créée en brouillon. La facture de solde, faite ensuite depuis le devis (« Transformer en facture »), déduira chaque acompte facturé.</source>
            <translation>Die Anzahlungsrechnung wird als Entwurf erstellt. Die Schlussrechnung, später aus dem Angebot erstellt („In Rechnung umwandeln“), zieht jede berechnete Anzahlung ab.</translation>
        </message>
        <message>
            <source>Créer la récurrence</source>
            <translation>Wiederholung erstellen</translation>
        </message>
        <message>
            <source>Facturation récurrente</source>
            <translation>Wiederkehrende Rechnung</translation>
        </message>
        <message>
            <source>Prochaine facture le</source>
            <translation>Nächste Rechnung am</translation>
        </message>
        <message>
            <source>À chaque échéance, Tavolin prépare un brouillon reprenant les lignes de cette facture ; vous le relisez puis le validez. Les récurrences se gèrent depuis la liste des factures.</source>
            <translation>Zu jedem Termin bereitet Tavolin einen Entwurf mit den Positionen dieser Rechnung vor; Sie prüfen ihn und stellen ihn dann aus. Wiederholungen werden in der Rechnungsliste verwaltet.</translation>
        </message>
        <message>
            <source>Facturations récurrentes</source>
            <translation>Wiederkehrende Rechnungen</translation>
        </message>
        <message>
            <source>Aucune. Ouvrez une facture émise › … › Facturation récurrente.</source>
            <translation>Keine. Öffnen Sie eine ausgestellte Rechnung › … › Wiederkehrende Rechnung.</translation>
        </message>
        <message>
            <source>Suspendre</source>
            <translation>Pausieren</translation>
        </message>
        <message>
            <source>Reprendre</source>
            <translation>Fortsetzen</translation>
        </message>
    </context>
</TS>
