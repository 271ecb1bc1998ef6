<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Achats</source>
            <translation>Einkäufe</translation>
        </message>
        <message>
            <source>Autres frais de déplacements</source>
            <translation>Sonstige Reisekosten</translation>
        </message>
        <message>
            <source>Autres frais divers de gestion</source>
            <translation>Sonstige Verwaltungskosten</translation>
        </message>
        <message>
            <source>Autres impôts</source>
            <translation>Sonstige Steuern</translation>
        </message>
        <message>
            <source>Bénéfice (ligne 38 – ligne 45)</source>
            <translation>Gewinn (Zeile 38 – Zeile 45)</translation>
        </message>
        <message>
            <source>Charges sociales personnelles</source>
            <translation>Persönliche Sozialabgaben</translation>
        </message>
        <message>
            <source>Contribution sociale généralisée déductible</source>
            <translation>Abzugsfähiger allgemeiner Sozialbeitrag (CSG)</translation>
        </message>
        <message>
            <source>Contribution économique territoriale</source>
            <translation>Territoriale Wirtschaftsabgabe (CET)</translation>
        </message>
        <message>
            <source>Divers à réintégrer (part personnelle des dépenses et amortissements à usage mixte)</source>
            <translation>Hinzuzurechnende Posten (privater Anteil der Ausgaben und der Abschreibungen gemischt genutzter Güter)</translation>
        </message>
        <message>
            <source>Dotation aux amortissements</source>
            <translation>Abschreibungen</translation>
        </message>
        <message>
            <source>Déficit (ligne 45 – ligne 38)</source>
            <translation>Verlust (Zeile 45 – Zeile 38)</translation>
        </message>
        <message>
            <source>Excédent (ligne 7 – ligne 33)</source>
            <translation>Überschuss (Zeile 7 – Zeile 33)</translation>
        </message>
        <message>
            <source>Fournitures de bureau, frais de documentation, de correspondance et de téléphone</source>
            <translation>Büromaterial, Fachliteratur, Porto und Telefon</translation>
        </message>
        <message>
            <source>Frais de réception, de représentation et de congrès</source>
            <translation>Bewirtungs-, Repräsentations- und Kongresskosten</translation>
        </message>
        <message>
            <source>Frais de véhicules</source>
            <translation>Fahrzeugkosten</translation>
        </message>
        <message>
            <source>Frais divers de gestion</source>
            <translation>Verschiedene Verwaltungskosten</translation>
        </message>
        <message>
            <source>Frais financiers</source>
            <translation>Finanzierungskosten</translation>
        </message>
        <message>
            <source>Honoraires ne constituant pas des rétrocessions</source>
            <translation>Honorare (ohne Rückvergütungen)</translation>
        </message>
        <message>
            <source>Insuffisance (ligne 33 – ligne 7)</source>
            <translation>Fehlbetrag (Zeile 33 – Zeile 7)</translation>
        </message>
        <message>
            <source>Moins-values à court terme</source>
            <translation>Kurzfristige Veräußerungsverluste</translation>
        </message>
        <message>
            <source>Montant net des recettes</source>
            <translation>Nettobetrag der Einnahmen</translation>
        </message>
        <message>
            <source>Personnel intérimaire</source>
            <translation>Leiharbeitskräfte</translation>
        </message>
        <message>
            <source>Pertes diverses</source>
            <translation>Sonstige Verluste</translation>
        </message>
        <message>
            <source>Petit outillage</source>
            <translation>Geringwertige Werkzeuge</translation>
        </message>
        <message>
            <source>Plus-values à court terme</source>
            <translation>Kurzfristige Veräußerungsgewinne</translation>
        </message>
        <message>
            <source>Primes d'assurances</source>
            <translation>Versicherungsprämien</translation>
        </message>
        <message>
            <source>Recettes encaissées y compris les remboursements de frais</source>
            <translation>Vereinnahmte Einnahmen einschließlich Kostenerstattungen</translation>
        </message>
        <message>
            <source>Taxe sur la valeur ajoutée</source>
            <translation>Mehrwertsteuer</translation>
        </message>
        <message>
            <source>Total (lignes 34 à 37)</source>
            <translation>Summe (Zeilen 34 bis 37)</translation>
        </message>
        <message>
            <source>Total (lignes 39 à 44)</source>
            <translation>Summe (Zeilen 39 bis 44)</translation>
        </message>
        <message>
            <source>Total : %1</source>
            <translation>Summe: %1</translation>
        </message>
        <message>
            <source>Total des dépenses (lignes 8 à 32)</source>
            <translation>Summe der Ausgaben (Zeilen 8 bis 32)</translation>
        </message>
        <message>
            <source>Total des recettes</source>
            <translation>Summe der Einnahmen</translation>
        </message>
        <message>
            <source>Transport et déplacements</source>
            <translation>Transport und Reisen</translation>
        </message>
        <message>
            <source>Travaux, fournitures et services extérieurs</source>
            <translation>Arbeiten, Lieferungen und Fremdleistungen</translation>
        </message>
        <message>
            <source>dont cotisations facultatives Madelin</source>
            <translation>davon freiwillige Madelin-Beiträge</translation>
        </message>
        <message>
            <source>dont facultatives aux nouveaux plans d'épargne retraite</source>
            <translation>davon freiwillige Beiträge zu den neuen Altersvorsorgeplänen</translation>
        </message>
        <message>
            <source>dont obligatoires</source>
            <translation>davon Pflichtbeiträge</translation>
        </message>
        <message>
            <source>TVA %1 — déclaration %2</source>
            <translation>USt %1 — %2 Voranmeldung</translation>
        </message>
        <message>
            <source>À payer %1 (ligne 28)</source>
            <translation>Zu zahlen %1 (Zeile 28)</translation>
        </message>
        <message>
            <source>Crédit de TVA %1 (ligne 25)</source>
            <translation>USt-Guthaben %1 (Zeile 25)</translation>
        </message>
        <message>
            <source>ligne %1</source>
            <translation>Zeile %1</translation>
        </message>
        <message>
            <source>collectée à %1 : base %2 · TVA %3</source>
            <translation>vereinnahmt zu %1: Bemessungsgrundlage %2 · USt %3</translation>
        </message>
        <message>
            <source>ligne 19 immobilisations %1</source>
            <translation>Zeile 19 Anlagegüter %1</translation>
        </message>
        <message>
            <source>ligne 20 autres biens et services %1</source>
            <translation>Zeile 20 sonstige Waren und Leistungen %1</translation>
        </message>
        <message>
            <source>ligne 23 total déductible %1</source>
            <translation>Zeile 23 abziehbar insgesamt %1</translation>
        </message>
        <message>
            <source>Année 2026 : TVA collectée %1, déductible %2. Au régime simplifié, c'est la dernière déclaration annuelle (CA12), à déposer au plus tard le 4 mai 2027.</source>
            <translation>Jahr 2026: vereinnahmte USt %1, abziehbar %2. Im vereinfachten Verfahren ist dies die letzte Jahreserklärung (CA12), einzureichen bis spätestens 4. Mai 2027.</translation>
        </message>
        <message>
            <source>Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la déclaration CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1. Le régime simplifié (CA12 annuelle) est supprimé le 1er janvier 2027 : ensuite, déclaration trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option.</source>
            <translation>Dienstleistungen: USt geschuldet bei Vereinnahmung (außer bei Option für Soll-Versteuerung); Vorsteuer abziehbar bei Zahlung der Ausgaben des Zeitraums, nur für den beruflichen Anteil. Zeilen der Erklärung CA3 (Nr. 3310-CA3-SD), auf volle Euro gerundet, online zu erklären und zu zahlen unter %1. Das vereinfachte Verfahren (jährliche CA12) entfällt am 1. Januar 2027: danach vierteljährliche Erklärung bis 1 Million Euro Umsatz, darüber oder auf Antrag monatlich.</translation>
        </message>
        <message>
            <source>Aucune TVA encaissée ni payée cette année.</source>
            <translation>In diesem Jahr wurde keine USt vereinnahmt oder gezahlt.</translation>
        </message>
        <message>
            <source>%1 dépense(s) dans « Impôts et cotisations » : classez-les en cotisations sociales, CSG déductible, CFE ou autres impôts (comptées en « Autres impôts » en attendant).</source>
            <translation>%1 Ausgabe(n) in „Steuern und Abgaben“: ordnen Sie sie Sozialbeiträgen, abzugsfähiger CSG, CFE oder sonstigen Steuern zu (bis dahin unter „Sonstige Steuern“ gezählt).</translation>
        </message>
        <message>
            <source>Aide à la déclaration 2035 — revenus %1</source>
            <translation>Hilfe zur Erklärung 2035 — Einkünfte %1</translation>
        </message>
        <message>
            <source>Comptabilité tenue hors taxe (case CV), résultat d'après les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme sur le formulaire.</source>
            <translation>Buchführung ohne Steuer (Feld CV), Ergebnis nach der Einnahmen-Ausgaben-Rechnung (Feld AK). Beträge in Euro ohne Cent, wie im Formular.</translation>
        </message>
        <message>
            <source>Débours (AB) et honoraires rétrocédés (AC) ne sont pas suivis par Tavolin : ajoutez-les s'il y en a. Information générale, à vérifier avant de déclarer.</source>
            <translation>Durchlaufende Posten (AB) und weitergegebene Honorare (AC) erfasst Tavolin nicht: fügen Sie sie gegebenenfalls hinzu. Allgemeine Information, vor der Erklärung zu prüfen.</translation>
        </message>
        <message>
            <source>Frais de véhicule : plafond d'amortissement des véhicules de tourisme et barème kilométrique ne sont pas calculés par Tavolin, à vérifier.</source>
            <translation>Fahrzeugkosten: Abschreibungsobergrenze für Pkw und Kilometerpauschale berechnet Tavolin nicht, bitte prüfen.</translation>
        </message>
        <message>
            <source>Franchise en base de TVA : cochez « Non assujetti à la TVA » (case AT). Résultat d'après les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme sur le formulaire.</source>
            <translation>USt-Kleinunternehmerregelung: „Nicht umsatzsteuerpflichtig“ ankreuzen (Feld AT). Ergebnis nach der Einnahmen-Ausgaben-Rechnung (Feld AK). Beträge in Euro ohne Cent, wie im Formular.</translation>
        </message>
        <message>
            <source>Liasse 2035, 2035-A et 2035-B à déposer en ligne (obligatoire ; 15 jours de plus accordés aux télédéclarations), puis le bénéfice à reporter sur votre déclaration de revenus (2042-C-PRO).</source>
            <translation>Formulare 2035, 2035-A und 2035-B online einzureichen (Pflicht; 15 Tage mehr für elektronische Erklärungen), dann den Gewinn in Ihre Einkommensteuererklärung übernehmen (2042-C-PRO).</translation>
        </message>
        <message>
            <source>Montant des immobilisations (bases amortissables hors TVA déductible)</source>
            <translation>Anlagevermögen (Abschreibungsbasis ohne abziehbare USt)</translation>
        </message>
        <message>
            <source>Plus-value à long terme de %1 : elle ne s'ajoute pas à la 2035-B, elle se déclare en page 1 de la 2035 (taux de 12,8 %) puis sur la 2042-C-PRO.</source>
            <translation>Langfristiger Veräußerungsgewinn von %1: er wird nicht in der 2035-B addiert, sondern auf Seite 1 der 2035 (Satz 12,8 %) und dann in der 2042-C-PRO erklärt.</translation>
        </message>
        <message>
            <source>Plus-values : exonération possible après cinq ans d'activité si la moyenne de vos recettes ne dépasse pas 90 000 € (partielle jusqu'à 126 000 €, art. 151 septies du CGI), non calculée par Tavolin.</source>
            <translation>Veräußerungsgewinne: Befreiung nach fünf Jahren Tätigkeit möglich, wenn Ihre durchschnittlichen Einnahmen 90.000 € nicht übersteigen (teilweise bis 126.000 €, Art. 151 septies CGI), von Tavolin nicht berechnet.</translation>
        </message>
        <message>
            <source>Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible en %3 ; saisissez le montant déductible (BOI-BNC-BASE-40-60-60).</source>
            <translation>Mahlzeiten: nur der Anteil zwischen %1 (Mahlzeit zu Hause) und %2 je Mahlzeit ist %3 abziehbar; geben Sie den abziehbaren Betrag ein (BOI-BNC-BASE-40-60-60).</translation>
        </message>
        <message>
            <source>TVA afférente aux achats (hors immobilisations)</source>
            <translation>USt auf Einkäufe (ohne Anlagegüter)</translation>
        </message>
        <message>
            <source>TVA afférente aux recettes brutes</source>
            <translation>USt auf Bruttoeinnahmen</translation>
        </message>
        <message>
            <source>Bénéfice imposé à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les sociétés ; le gérant associé unique est travailleur indépendant.</source>
            <translation>Gewinn unterliegt der Einkommensteuer des Gesellschafters (BIC oder BNC), sofern nicht zur Körperschaftsteuer optiert wird; der alleinige geschäftsführende Gesellschafter ist selbstständig.</translation>
        </message>
        <message>
            <source>Bénéfice imposé à l'impôt sur les sociétés ; le président rémunéré est assimilé salarié.</source>
            <translation>Gewinn unterliegt der Körperschaftsteuer; ein vergüteter Präsident gilt als Angestellter.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice à la date de clôture choisie : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces).</source>
            <translation>Periodengerechte Buchführung, Geschäftsjahr zum gewählten Abschlussdatum: Tavolin verfolgt offene Rechnungen und Anlagegüter und bereitet den Export für den Steuerberater vor (FEC und Belege).</translation>
        </message>
        <message>
            <source>Déclaration contrôlée : comptabilité de trésorerie sur l'année civile, livre-journal et déclaration 2035, que Tavolin prépare.</source>
            <translation>Kontrollierte Erklärung: Einnahmen-Ausgaben-Rechnung über das Kalenderjahr, Kassenbuch und Erklärung 2035, die Tavolin vorbereitet.</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au régime micro</source>
            <translation>Einzelunternehmer in der Mikro-Regelung</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au régime réel</source>
            <translation>Einzelunternehmer in der Regelbesteuerung</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil de base (services)</source>
            <translation>USt-Befreiung, Grundschwelle (Dienstleistungen)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil de base (vente)</source>
            <translation>USt-Befreiung, Grundschwelle (Verkauf)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil majoré (services)</source>
            <translation>USt-Befreiung, erhöhte Schwelle (Dienstleistungen)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil majoré (vente)</source>
            <translation>USt-Befreiung, erhöhte Schwelle (Verkauf)</translation>
        </message>
        <message>
            <source>Plafond du micro (services)</source>
            <translation>Obergrenze Mikro-Regelung (Dienstleistungen)</translation>
        </message>
        <message>
            <source>Plafond du micro (vente)</source>
            <translation>Obergrenze Mikro-Regelung (Verkauf)</translation>
        </message>
        <message>
            <source>Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe, réel normal au-delà : déclaration 2031, établie avec votre expert-comptable.</source>
            <translation>Vereinfachte Regelbesteuerung bis %1 Umsatz ohne Steuer, darüber normale Regelbesteuerung: Erklärung 2031, erstellt mit Ihrem Steuerberater.</translation>
        </message>
        <message>
            <source>TVA facturée</source>
            <translation>USt wird berechnet</translation>
        </message>
        <message>
            <source>activité libérale (BNC)</source>
            <translation>freiberufliche Tätigkeit (BNC)</translation>
        </message>
        <message>
            <source>activité libérale réglementée (BNC)</source>
            <translation>reglementierte freiberufliche Tätigkeit (BNC)</translation>
        </message>
        <message>
            <source>franchise de TVA</source>
            <translation>USt-Befreiung</translation>
        </message>
        <message>
            <source>prestations de services artisanales (BIC)</source>
            <translation>handwerkliche Dienstleistungen (BIC)</translation>
        </message>
        <message>
            <source>prestations de services commerciales (BIC)</source>
            <translation>gewerbliche Dienstleistungen (BIC)</translation>
        </message>
        <message>
            <source>vente de marchandises (BIC)</source>
            <translation>Warenverkauf (BIC)</translation>
        </message>
        <message>
            <source>Période du %1 au %2</source>
            <translation>Zeitraum vom %1 bis %2</translation>
        </message>
        <message>
            <source>CA %1</source>
            <translation>Umsatz %1</translation>
        </message>
        <message>
            <source>cotisations ≈ %1</source>
            <translation>Beiträge ≈ %1</translation>
        </message>
        <message>
            <source>Dans %1 jour(s)</source>
            <translation>In %1 Tag(en)</translation>
        </message>
        <message>
            <source>Passée le %1</source>
            <translation>Abgelaufen am %1</translation>
        </message>
        <message>
            <source>un montant par trimestre à saisir (Déclarations)</source>
            <translation>ein Betrag je Quartal einzugeben (Erklärungen)</translation>
        </message>
        <message>
            <source>un montant par mois à saisir (Déclarations)</source>
            <translation>ein Betrag je Monat einzugeben (Erklärungen)</translation>
        </message>
        <message>
            <source>Aide à la déclaration et livre-journal dans Déclarations.</source>
            <translation>Ausfüllhilfe und Kassenbuch unter Erklärungen.</translation>
        </message>
        <message>
            <source>Prochaines échéances</source>
            <translation>Nächste Fristen</translation>
        </message>
        <message>
            <source>Aide à la 2035 en PDF…</source>
            <translation>Hilfe zur 2035 als PDF…</translation>
        </message>
        <message>
            <source>Autoentrepreneur</source>
            <translation>Kleinunternehmer</translation>
        </message>
        <message>
            <source>Cotisations ≈ %1</source>
            <translation>Beiträge ≈ %1</translation>
        </message>
        <message>
            <source>Du %1 au %2</source>
            <translation>Vom %1 bis %2</translation>
        </message>
        <message>
            <source>Déclaration 2035, TVA, CFE et export pour l'expert-comptable</source>
            <translation>Erklärung 2035, USt, CFE und Export für den Steuerberater</translation>
        </message>
        <message>
            <source>Export pour l'expert-comptable, TVA et CFE</source>
            <translation>Export für den Steuerberater, USt und CFE</translation>
        </message>
        <message>
            <source>Exporter les déclarations en PDF</source>
            <translation>Erklärungen als PDF exportieren</translation>
        </message>
        <message>
            <source>Franchise en base de TVA : vos factures ne portent pas de TVA, il n'y en a pas à déclarer. Le seuil est suivi au tableau de bord.</source>
            <translation>Kleinunternehmerregelung: Ihre Rechnungen enthalten keine USt, es ist keine zu erklären. Die Schwelle wird auf der Übersicht verfolgt.</translation>
        </message>
        <message>
            <source>Livre-journal en CSV (tableur)…</source>
            <translation>Kassenbuch als CSV (Tabelle)…</translation>
        </message>
        <message>
            <source>Livre-journal en PDF…</source>
            <translation>Kassenbuch als PDF…</translation>
        </message>
        <message>
            <source>Montants à déclarer : recettes encaissées sur la période. Cotisations estimées avec les barèmes intégrés ; le montant exact est calculé par l'URSSAF.</source>
            <translation>Zu meldende Beträge: im Zeitraum vereinnahmte Einnahmen. Beiträge mit den eingebauten Sätzen geschätzt; den genauen Betrag berechnet die URSSAF.</translation>
        </message>
        <message>
            <source>Ouvrir l'espace professionnel d'%1</source>
            <translation>Unternehmensbereich von %1 öffnen</translation>
        </message>
        <message>
            <source>Sur le formulaire de l'URSSAF, un montant par mois :</source>
            <translation>Im URSSAF-Formular ein Betrag je Monat:</translation>
        </message>
        <message>
            <source>Sur le formulaire de l'URSSAF, un montant par trimestre :</source>
            <translation>Im URSSAF-Formular ein Betrag je Quartal:</translation>
        </message>
        <message>
            <source>dont ACRE − %1</source>
            <translation>davon ACRE − %1</translation>
        </message>
        <message>
            <source>du %1 au %2</source>
            <translation>vom %1 bis %2</translation>
        </message>
        <message>
            <source>l. %1</source>
            <translation>Z. %1</translation>
        </message>
        <message>
            <source>première déclaration</source>
            <translation>erste Meldung</translation>
        </message>
        <message>
            <source>période en cours</source>
            <translation>laufender Zeitraum</translation>
        </message>
        <message>
            <source>À déclarer avant le %1</source>
            <translation>Zu melden bis %1</translation>
        </message>
        <message>
            <source>à venir</source>
            <translation>bevorstehend</translation>
        </message>
    </context>
</TS>
