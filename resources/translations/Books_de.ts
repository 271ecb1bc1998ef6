<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 : montants trop grands pour être calculés, pièce non comptabilisée.</source>
            <translation>%1: Beträge zu groß für die Berechnung, Beleg nicht verbucht.</translation>
        </message>
        <message>
            <source>%1 en %2 sans montant en euros connu (ni TVA en euros, ni encaissement) : non comptabilisée.</source>
            <translation>%1 in %2 ohne bekannten Betrag in Euro (weder Umsatzsteuer in Euro noch Zahlungseingang): nicht verbucht.</translation>
        </message>
        <message>
            <source>%1 recettes sans facture : portées en produit pour leur montant, sans TVA (à vérifier par le cabinet).</source>
            <translation>%1 Einnahmen ohne Rechnung: mit ihrem Betrag als Erlös verbucht, ohne Umsatzsteuer (vom Steuerbüro zu prüfen).</translation>
        </message>
        <message>
            <source>%1 règlements portent sur des pièces d'un exercice antérieur : les soldes d'ouverture (à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.</source>
            <translation>%1 Zahlungen betreffen Belege eines früheren Geschäftsjahres: Die Eröffnungssalden sind nicht im FEC, das Steuerbüro übernimmt sie.</translation>
        </message>
        <message>
            <source>1 recette sans facture : portée en produit pour son montant, sans TVA (à vérifier par le cabinet).</source>
            <translation>1 Einnahme ohne Rechnung: mit ihrem Betrag als Erlös verbucht, ohne Umsatzsteuer (vom Steuerbüro zu prüfen).</translation>
        </message>
        <message>
            <source>1 règlement porte sur une pièce d'un exercice antérieur : les soldes d'ouverture (à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.</source>
            <translation>1 Zahlung betrifft einen Beleg eines früheren Geschäftsjahres: Die Eröffnungssalden sind nicht im FEC, das Steuerbüro übernimmt sie.</translation>
        </message>
        <message>
            <source>Agencements et installations</source>
            <translation>Einbauten und Einrichtungen</translation>
        </message>
        <message>
            <source>Autre bien</source>
            <translation>Sonstiges Gut</translation>
        </message>
        <message>
            <source>Caisse (espèces)</source>
            <translation>Kasse (Bargeld)</translation>
        </message>
        <message>
            <source>Clients – avances et acomptes reçus</source>
            <translation>Kunden – erhaltene Anzahlungen</translation>
        </message>
        <message>
            <source>Compte de l'exploitant</source>
            <translation>Privatkonto des Inhabers</translation>
        </message>
        <message>
            <source>Encaissement de %1 en %2 non comptabilisé : la facture n'a pas de montant en euros connu (ni TVA en euros, ni encaissement avec son montant en devise).</source>
            <translation>Zahlungseingang zu %1 in %2 nicht verbucht: Die Rechnung hat keinen bekannten Betrag in Euro (weder Umsatzsteuer in Euro noch Zahlung mit Betrag in der Währung).</translation>
        </message>
        <message>
            <source>Encaissement de %1 sans montant dans la devise de la facture : non comptabilisé.</source>
            <translation>Zahlungseingang zu %1 ohne Betrag in der Rechnungswährung: nicht verbucht.</translation>
        </message>
        <message>
            <source>Fournisseurs</source>
            <translation>Lieferanten</translation>
        </message>
        <message>
            <source>Fournisseurs d'immobilisations</source>
            <translation>Lieferanten von Anlagegütern</translation>
        </message>
        <message>
            <source>Gains de change</source>
            <translation>Kursgewinne</translation>
        </message>
        <message>
            <source>Immobilisation : %1</source>
            <translation>Anlagegut: %1</translation>
        </message>
        <message>
            <source>Immobilisation « %1 » sans dépense d'achat : non comptabilisée (enregistrez la facture d'achat dans les dépenses).</source>
            <translation>Anlagegut „%1“ ohne Ausgabe für den Kauf: nicht verbucht (erfassen Sie die Kaufrechnung bei den Ausgaben).</translation>
        </message>
        <message>
            <source>Logiciel</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Matériel de bureau</source>
            <translation>Büroausstattung</translation>
        </message>
        <message>
            <source>Mobilier</source>
            <translation>Möbel</translation>
        </message>
        <message>
            <source>Pertes de change</source>
            <translation>Kursverluste</translation>
        </message>
        <message>
            <source>TVA collectée</source>
            <translation>Vereinnahmte Umsatzsteuer</translation>
        </message>
        <message>
            <source>TVA déductible sur biens et services</source>
            <translation>Abziehbare Vorsteuer auf Waren und Dienstleistungen</translation>
        </message>
        <message>
            <source>TVA déductible sur immobilisations</source>
            <translation>Abziehbare Vorsteuer auf Anlagegüter</translation>
        </message>
        <message>
            <source>TVA à décaisser</source>
            <translation>Zu zahlende Umsatzsteuer</translation>
        </message>
        <message>
            <source>Ventes de marchandises</source>
            <translation>Warenverkäufe</translation>
        </message>
        <message>
            <source>Ventes de prestations de services</source>
            <translation>Erlöse aus Dienstleistungen</translation>
        </message>
        <message>
            <source>Véhicule</source>
            <translation>Fahrzeug</translation>
        </message>
    </context>
</TS>
