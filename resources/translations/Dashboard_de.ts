<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 devis</source>
            <translation>%1 Angebot(e)</translation>
        </message>
        <message>
            <source>%1 dépense(s)</source>
            <translation>%1 Ausgabe(n)</translation>
        </message>
        <message>
            <source>%1 facture(s) fournisseur</source>
            <translation>%1 Lieferantenrechnung(en)</translation>
        </message>
        <message>
            <source>%1 facture(s)</source>
            <translation>%1 Rechnung(en)</translation>
        </message>
        <message>
            <source>Accès rapides</source>
            <translation>Schnellzugriff</translation>
        </message>
        <message>
            <source>Année de création : plafond et seuils ajustés au prorata du temps d'activité.</source>
            <translation>Gründungsjahr: Obergrenze und Schwellen anteilig zur Tätigkeitsdauer angepasst.</translation>
        </message>
        <message>
            <source>Année de création : seuils ajustés au prorata du temps d'activité.</source>
            <translation>Gründungsjahr: Schwellen anteilig zur Tätigkeitsdauer angepasst.</translation>
        </message>
        <message>
            <source>Année en cours, à reporter au printemps %1.</source>
            <translation>Laufendes Jahr, im Frühjahr %1 anzugeben.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires encaissé de l'année (hors TVA), sans abattement. Sans versement libératoire ; avec, les cases sont 5TA, 5TB ou 5TE. À rapprocher de l'attestation fiscale de l'URSSAF.</source>
            <translation>Im Jahr vereinnahmter Umsatz (ohne MwSt.), ohne Pauschalabzug. Ohne abgeltende Vorauszahlung; mit ihr sind die Felder 5TA, 5TB oder 5TE. Mit der Steuerbescheinigung der URSSAF abgleichen.</translation>
        </message>
        <message>
            <source>Complétez le profil de l'entreprise (%1) pour émettre vos factures.</source>
            <translation>Vervollständigen Sie das Unternehmensprofil (%1), um Ihre Rechnungen auszustellen.</translation>
        </message>
        <message>
            <source>Cotisations ≈ %1</source>
            <translation>Beiträge ≈ %1</translation>
        </message>
        <message>
            <source>Derniers documents</source>
            <translation>Letzte Dokumente</translation>
        </message>
        <message>
            <source>Devis en attente</source>
            <translation>Offene Angebote</translation>
        </message>
        <message>
            <source>Déclaration de revenus (2042-C-PRO)</source>
            <translation>Einkommensteuererklärung (2042-C-PRO)</translation>
        </message>
        <message>
            <source>Dépenses %1</source>
            <translation>Ausgaben %1</translation>
        </message>
        <message>
            <source>Encaissement</source>
            <translation>Zahlungseingang</translation>
        </message>
        <message>
            <source>Encaissé en %1</source>
            <translation>Eingenommen %1</translation>
        </message>
        <message>
            <source>Estimation sur les encaissements hors TVA, au taux de votre régime ; seule l'URSSAF calcule le montant exact.</source>
            <translation>Schätzung auf die Einnahmen ohne MwSt. zum Satz Ihrer Regelung; nur die URSSAF berechnet den genauen Betrag.</translation>
        </message>
        <message>
            <source>Factures en retard</source>
            <translation>Überfällige Rechnungen</translation>
        </message>
        <message>
            <source>Franchise de TVA</source>
            <translation>MwSt.-Befreiung</translation>
        </message>
        <message>
            <source>Marquez des liens comme favoris pour les retrouver ici.</source>
            <translation>Markieren Sie Links als Favoriten, um sie hier wiederzufinden.</translation>
        </message>
        <message>
            <source>Numéros attribués deux fois (émission simultanée sur deux appareils) : %1. Annulez le doublon par un avoir et réémettez-le.</source>
            <translation>Doppelt vergebene Nummern (gleichzeitige Ausstellung auf zwei Geräten): %1. Stornieren Sie das Duplikat mit einer Gutschrift und stellen Sie es neu aus.</translation>
        </message>
        <message>
            <source>Plafond micro dépassé : deux années consécutives de dépassement font sortir du régime.</source>
            <translation>Mikro-Obergrenze überschritten: zwei aufeinanderfolgende Jahre darüber führen aus der Regelung.</translation>
        </message>
        <message>
            <source>Plafond micro</source>
            <translation>Mikro-Obergrenze</translation>
        </message>
        <message>
            <source>Reste ≈ %1</source>
            <translation>Verbleibt ≈ %1</translation>
        </message>
        <message>
            <source>Revenus %1 — case %2</source>
            <translation>Einkünfte %1 — Feld %2</translation>
        </message>
        <message>
            <source>Rien à faire pour l'instant.</source>
            <translation>Im Moment nichts zu tun.</translation>
        </message>
        <message>
            <source>Seuil de franchise dépassé : la TVA sera due à partir du 1er janvier prochain (ou dès le dépassement du seuil majoré). Ce jour-là, désactivez la franchise dans Entreprise.</source>
            <translation>Befreiungsschwelle überschritten: MwSt. ist ab dem nächsten 1. Januar fällig (oder sobald die erhöhte Schwelle überschritten wird). An diesem Tag die Befreiung unter Unternehmen abschalten.</translation>
        </message>
        <message>
            <source>Seuil majoré de TVA : %1</source>
            <translation>Erhöhte MwSt.-Schwelle: %1</translation>
        </message>
        <message>
            <source>Seuil majoré de TVA dépassé : la TVA est due dès le jour du dépassement. Contactez votre service des impôts, puis désactivez la franchise dans Entreprise.</source>
            <translation>Erhöhte MwSt.-Schwelle überschritten: MwSt. ist ab dem Tag der Überschreitung fällig. Wenden Sie sich an Ihr Finanzamt und schalten Sie dann die Befreiung unter Unternehmen ab.</translation>
        </message>
        <message>
            <source>Seuils %1</source>
            <translation>Schwellen %1</translation>
        </message>
        <message>
            <source>Tout voir (%1)</source>
            <translation>Alle anzeigen (%1)</translation>
        </message>
        <message>
            <source>Voir les dépenses à payer</source>
            <translation>Zu zahlende Ausgaben anzeigen</translation>
        </message>
        <message>
            <source>Vos devis et factures apparaîtront ici.</source>
            <translation>Ihre Angebote und Rechnungen erscheinen hier.</translation>
        </message>
        <message>
            <source>Vous approchez d'un seuil (80 % atteints).</source>
            <translation>Sie nähern sich einer Schwelle (80 % erreicht).</translation>
        </message>
        <message>
            <source>aucune facture fournisseur</source>
            <translation>keine Lieferantenrechnung</translation>
        </message>
        <message>
            <source>dont %1 en retard (%2)</source>
            <translation>davon %1 überfällig (%2)</translation>
        </message>
        <message>
            <source>dont %1 en retard</source>
            <translation>davon %1 überfällig</translation>
        </message>
        <message>
            <source>sur %1</source>
            <translation>von %1</translation>
        </message>
        <message>
            <source>À encaisser</source>
            <translation>Offene Forderungen</translation>
        </message>
        <message>
            <source>À reporter au printemps %1, avec votre déclaration de revenus.</source>
            <translation>Im Frühjahr %1 mit Ihrer Einkommensteuererklärung anzugeben.</translation>
        </message>
        <message>
            <source>échue le %1</source>
            <translation>fällig am %1</translation>
        </message>
    </context>
</TS>
