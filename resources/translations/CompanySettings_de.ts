<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 compte(s) remplacé(s).</source>
            <translation>%1 Konto/Konten ersetzt.</translation>
        </message>
        <message>
            <source>Activité et TVA</source>
            <translation>Tätigkeit und USt.</translation>
        </message>
        <message>
            <source>Afficher le nom de la marque à côté du logo</source>
            <translation>Markennamen neben dem Logo anzeigen</translation>
        </message>
        <message>
            <source>Ajouter un logo…</source>
            <translation>Logo hinzufügen…</translation>
        </message>
        <message>
            <source>Ajouter une marque</source>
            <translation>Marke hinzufügen</translation>
        </message>
        <message>
            <source>Archivée (n'est plus proposée pour les nouveaux documents)</source>
            <translation>Archiviert (für neue Dokumente nicht mehr angeboten)</translation>
        </message>
        <message>
            <source>Assurance professionnelle (obligatoire pour certains métiers)</source>
            <translation>Berufshaftpflicht (für manche Berufe Pflicht)</translation>
        </message>
        <message>
            <source>Assureur, n° de contrat, couverture géographique</source>
            <translation>Versicherer, Vertragsnr., räumlicher Geltungsbereich</translation>
        </message>
        <message>
            <source>Aucun document ne l'utilise.</source>
            <translation>Kein Dokument verwendet sie.</translation>
        </message>
        <message>
            <source>Barèmes 2026 relevés le 23/10/2026 (à vérifier sur %1 et %2).</source>
            <translation>Sätze 2026, erfasst am 23.10.2026 (auf %1 und %2 prüfen).</translation>
        </message>
        <message>
            <source>Bénéficiaire de l'ACRE</source>
            <translation>ACRE-Begünstigte(r)</translation>
        </message>
        <message>
            <source>Catégorie d'activité</source>
            <translation>Tätigkeitskategorie</translation>
        </message>
        <message>
            <source>Ce fichier est trop volumineux pour un logo (20 Mo au plus).</source>
            <translation>Diese Datei ist für ein Logo zu groß (höchstens 20 MB).</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une image lisible : choisissez un logo PNG, JPEG ou WebP.</source>
            <translation>Diese Datei ist kein lesbares Bild: Wählen Sie ein Logo im Format PNG, JPEG oder WebP.</translation>
        </message>
        <message>
            <source>Celui de l'entreprise (Réglages)</source>
            <translation>Das des Unternehmens (Einstellungen)</translation>
        </message>
        <message>
            <source>Ces informations figurent sur vos devis et factures</source>
            <translation>Diese Angaben stehen auf Ihren Angeboten und Rechnungen</translation>
        </message>
        <message>
            <source>Cette image est trop grande (40 mégapixels au plus) : réduisez-la avant de l'importer.</source>
            <translation>Dieses Bild ist zu groß (höchstens 40 Megapixel): Verkleinern Sie es vor dem Import.</translation>
        </message>
        <message>
            <source>Changer de statut</source>
            <translation>Rechtsform wechseln</translation>
        </message>
        <message>
            <source>Changer le logo…</source>
            <translation>Logo ändern…</translation>
        </message>
        <message>
            <source>Choisir un logo</source>
            <translation>Logo wählen</translation>
        </message>
        <message>
            <source>Clôture du premier exercice</source>
            <translation>Abschluss des ersten Geschäftsjahres</translation>
        </message>
        <message>
            <source>Code APE</source>
            <translation>APE-Code</translation>
        </message>
        <message>
            <source>Compléter le profil</source>
            <translation>Profil vervollständigen</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt (sur le revenu de l'associé, sauf option pour l'impôt sur les sociétés) et les comptes annuels restent chez votre expert-comptable.</source>
            <translation>Periodengerechte Buchführung, Geschäftsjahr frei wählbar: Tavolin verfolgt offene Ausgaben und Anlagegüter und bereitet den Export für den Steuerberater vor (FEC und Belege). Die Steuer (Einkommensteuer des Gesellschafters, außer bei Option zur Körperschaftsteuer) und der Jahresabschluss bleiben bei Ihrem Steuerberater.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt sur les sociétés et les comptes annuels restent chez votre expert-comptable.</source>
            <translation>Periodengerechte Buchführung, Geschäftsjahr frei wählbar: Tavolin verfolgt offene Ausgaben und Anlagegüter und bereitet den Export für den Steuerberater vor (FEC und Belege). Körperschaftsteuer und Jahresabschluss bleiben bei Ihrem Steuerberater.</translation>
        </message>
        <message>
            <source>Conditions par défaut</source>
            <translation>Standardbedingungen</translation>
        </message>
        <message>
            <source>Coordonnées</source>
            <translation>Kontaktdaten</translation>
        </message>
        <message>
            <source>Coordonnées de la marque : laissées vides, ce sont celles de l'entreprise qui figurent sur les documents.</source>
            <translation>Kontaktdaten der Marke: Bleiben sie leer, stehen die des Unternehmens auf den Dokumenten.</translation>
        </message>
        <message>
            <source>Couleur</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Date de clôture de l'exercice</source>
            <translation>Abschlussstichtag des Geschäftsjahres</translation>
        </message>
        <message>
            <source>Donnez un nom à la marque, ou supprimez-la.</source>
            <translation>Geben Sie der Marke einen Namen oder löschen Sie sie.</translation>
        </message>
        <message>
            <source>Déclaration de TVA (CA3)</source>
            <translation>Umsatzsteuererklärung (CA3)</translation>
        </message>
        <message>
            <source>Déclaration du chiffre d'affaires</source>
            <translation>Umsatzmeldung</translation>
        </message>
        <message>
            <source>Délai de paiement : %1 jours</source>
            <translation>Zahlungsfrist: %1 Tage</translation>
        </message>
        <message>
            <source>Dénomination sociale, capital social et siège sur les documents ; sans les modules propres à la micro-entreprise.</source>
            <translation>Firmenname, Stammkapital und Sitz auf den Dokumenten; ohne die Module des Kleinunternehmens.</translation>
        </message>
        <message>
            <source>EI ou société, micro ou réel, IR ou IS : l'essentiel sur une page, avec votre situation.</source>
            <translation>Einzelunternehmen oder Gesellschaft, Kleinunternehmer- oder Regelbesteuerung, ESt oder KSt: das Wesentliche auf einer Seite, mit Ihrer Situation.</translation>
        </message>
        <message>
            <source>En cours : %1</source>
            <translation>Laufend: %1</translation>
        </message>
        <message>
            <source>Escompte</source>
            <translation>Skonto</translation>
        </message>
        <message>
            <source>Ex. : %1</source>
            <translation>Z. B. %1</translation>
        </message>
        <message>
            <source>Ex. : Membre d'une association agréée</source>
            <translation>z. B. Mitglied einer zugelassenen Vereinigung</translation>
        </message>
        <message>
            <source>Ex. : Norvane</source>
            <translation>z. B. Norvane</translation>
        </message>
        <message>
            <source>Ex. : RCS Compiègne</source>
            <translation>z. B. RCS Compiègne</translation>
        </message>
        <message>
            <source>Fin de l'ACRE</source>
            <translation>Ende der ACRE</translation>
        </message>
        <message>
            <source>Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale ; le chiffre d'affaires déclaré à l'URSSAF est hors TVA.</source>
            <translation>Ohne Kleinunternehmerregelung: Neue Angebote und Rechnungen weisen Umsatzsteuer aus (Satz je Zeile). Sie melden die Umsatzsteuer und führen sie an das Finanzamt ab; der an die URSSAF gemeldete Umsatz ist netto.</translation>
        </message>
        <message>
            <source>Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale.</source>
            <translation>Ohne Kleinunternehmerregelung: Neue Angebote und Rechnungen weisen Umsatzsteuer aus (Satz je Zeile). Sie melden die Umsatzsteuer und führen sie an das Finanzamt ab.</translation>
        </message>
        <message>
            <source>IBAN (affiché sur les factures)</source>
            <translation>IBAN (auf den Rechnungen angegeben)</translation>
        </message>
        <message>
            <source>IBAN (s'il diffère de celui de l'entreprise)</source>
            <translation>IBAN (falls abweichend vom Unternehmen)</translation>
        </message>
        <message>
            <source>IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).</source>
            <translation>Unvollständige oder falsche IBAN (die Prüfziffern stimmen nicht).</translation>
        </message>
        <message>
            <source>Identité</source>
            <translation>Identität</translation>
        </message>
        <message>
            <source>Immatriculation (RCS et ville du greffe)</source>
            <translation>Eintragung (RCS und Ort des Registergerichts)</translation>
        </message>
        <message>
            <source>Immatriculation (RCS ou RM et ville), si vous êtes inscrit</source>
            <translation>Eintragung (RCS oder RM und Ort), falls eingetragen</translation>
        </message>
        <message>
            <source>La clôture choisie précède le début d'activité : Tavolin retient la première clôture qui le suit.</source>
            <translation>Der gewählte Abschluss liegt vor dem Tätigkeitsbeginn: Tavolin nimmt den ersten Abschluss danach.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être lu.</source>
            <translation>Die Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Le premier exercice ne peut pas dépasser 24 mois : choisissez une clôture plus proche du début d'activité (%1, fiche F32069).</source>
            <translation>Das erste Geschäftsjahr darf 24 Monate nicht überschreiten: Wählen Sie einen Abschluss näher am Tätigkeitsbeginn (%1, Merkblatt F32069).</translation>
        </message>
        <message>
            <source>Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront la dénomination, le capital et le siège de la société.</source>
            <translation>Bereits ausgestellte Angebote und Rechnungen behalten die bei der Ausstellung gedruckte Identität; Entwürfe und neue Dokumente tragen Firmenname, Kapital und Sitz der Gesellschaft.</translation>
        </message>
        <message>
            <source>Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront votre nom suivi de « EI ». Les modules de la micro-entreprise reviennent.</source>
            <translation>Bereits ausgestellte Angebote und Rechnungen behalten die bei der Ausstellung gedruckte Identität; Entwürfe und neue Dokumente tragen Ihren Namen mit dem Zusatz „EI“. Die Module des Kleinunternehmens kehren zurück.</translation>
        </message>
        <message>
            <source>Les modules propres à la micro-entreprise (déclarations URSSAF, cotisations, plafond) disparaissent ; vos réglages sont gardés.</source>
            <translation>Die Module des Kleinunternehmens (URSSAF-Meldungen, Beiträge, Obergrenze) entfallen; Ihre Einstellungen bleiben erhalten.</translation>
        </message>
        <message>
            <source>Les réglages de l'entreprise n'ont pas pu être enregistrés</source>
            <translation>Die Unternehmenseinstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Lien de paiement par défaut des factures (Stripe, SumUp, PayPal…)</source>
            <translation>Standard-Zahlungslink der Rechnungen (Stripe, SumUp, PayPal…)</translation>
        </message>
        <message>
            <source>Marque par défaut des nouveaux documents</source>
            <translation>Standardmarke neuer Dokumente</translation>
        </message>
        <message>
            <source>Marques</source>
            <translation>Marken</translation>
        </message>
        <message>
            <source>Mention</source>
            <translation>Zusatz</translation>
        </message>
        <message>
            <source>Mention obligatoire de la facturation électronique : chaque facture porte la catégorie de l'opération, déduite de votre activité (%1) et modifiable sur chaque document.</source>
            <translation>Pflichtangabe der E-Rechnung: Jede Rechnung trägt die Kategorie des Umsatzes, abgeleitet aus Ihrer Tätigkeit (%1) und auf jedem Dokument änderbar.</translation>
        </message>
        <message>
            <source>Mention portée sur les documents</source>
            <translation>Vermerk auf den Dokumenten</translation>
        </message>
        <message>
            <source>Micro-entreprise</source>
            <translation>Kleinunternehmen</translation>
        </message>
        <message>
            <source>Modèle des devis et factures de la marque</source>
            <translation>Vorlage der Angebote und Rechnungen der Marke</translation>
        </message>
        <message>
            <source>Moins</source>
            <translation>Weniger</translation>
        </message>
        <message>
            <source>Nom commercial (facultatif ; avec des marques, c'est celle du document qui s'affiche)</source>
            <translation>Handelsname (optional; bei Marken erscheint die des Dokuments)</translation>
        </message>
        <message>
            <source>Nom commercial de l'entreprise</source>
            <translation>Handelsname des Unternehmens</translation>
        </message>
        <message>
            <source>Nom de la marque</source>
            <translation>Name der Marke</translation>
        </message>
        <message>
            <source>Nom et prénom de l'entrepreneur</source>
            <translation>Vor- und Nachname des Unternehmers</translation>
        </message>
        <message>
            <source>Nom et prénom suivis de « EI » sur les documents ; au régime micro ou au régime réel (déclaration contrôlée).</source>
            <translation>Vor- und Nachname mit dem Zusatz „EI“ auf den Dokumenten; Kleinunternehmer- oder Regelbesteuerung (kontrollierte Erklärung).</translation>
        </message>
        <message>
            <source>Nouvelle marque</source>
            <translation>Neue Marke</translation>
        </message>
        <message>
            <source>N° de TVA intracommunautaire (obligatoire)</source>
            <translation>USt-IdNr. (Pflicht)</translation>
        </message>
        <message>
            <source>Option pour le paiement de la TVA d'après les débits</source>
            <translation>Option zur Sollbesteuerung (débits)</translation>
        </message>
        <message>
            <source>Par défaut</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Passer au régime réel ?</source>
            <translation>Zur Regelbesteuerung wechseln?</translation>
        </message>
        <message>
            <source>Passer en EURL ?</source>
            <translation>Zur EURL wechseln?</translation>
        </message>
        <message>
            <source>Passer en SASU ?</source>
            <translation>Zur SASU wechseln?</translation>
        </message>
        <message>
            <source>Passer en entrepreneur individuel ?</source>
            <translation>Zum Einzelunternehmen wechseln?</translation>
        </message>
        <message>
            <source>Pied de page (facultatif)</source>
            <translation>Fußzeile (optional)</translation>
        </message>
        <message>
            <source>Plan de comptes de l'export pour l'expert-comptable (FEC) : comptes du plan comptable général proposés pour chaque usage, à remplacer par ceux de votre cabinet si besoin.</source>
            <translation>Kontenplan des Exports für den Steuerberater (FEC): Konten des französischen Kontenrahmens für jede Verwendung vorgeschlagen, bei Bedarf durch die Ihrer Kanzlei zu ersetzen.</translation>
        </message>
        <message>
            <source>Plan de comptes…</source>
            <translation>Kontenplan…</translation>
        </message>
        <message>
            <source>Plus</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Premier exercice : du %1 au %2 (%3 mois)</source>
            <translation>Erstes Geschäftsjahr: vom %1 bis %2 (%3 Monate)</translation>
        </message>
        <message>
            <source>Premier exercice plus court ou plus long (clôture à une autre date)</source>
            <translation>Kürzeres oder längeres erstes Geschäftsjahr (Abschluss an einem anderen Tag)</translation>
        </message>
        <message>
            <source>Pénalités de retard</source>
            <translation>Verzugszinsen</translation>
        </message>
        <message>
            <source>QR code de virement sur les factures (le client le scanne avec son application bancaire)</source>
            <translation>Überweisungs-QR-Code auf den Rechnungen (der Kunde scannt ihn mit seiner Banking-App)</translation>
        </message>
        <message>
            <source>Revenir au régime micro ?</source>
            <translation>Zur Kleinunternehmerregelung zurückkehren?</translation>
        </message>
        <message>
            <source>Réduction ACRE : %1</source>
            <translation>ACRE-Ermäßigung: %1</translation>
        </message>
        <message>
            <source>Réel (déclaration contrôlée)</source>
            <translation>Regelbesteuerung (kontrollierte Erklärung)</translation>
        </message>
        <message>
            <source>Réel (simplifié ou normal)</source>
            <translation>Regelbesteuerung (vereinfacht oder normal)</translation>
        </message>
        <message>
            <source>Régime d'imposition</source>
            <translation>Besteuerungsart</translation>
        </message>
        <message>
            <source>Retirer</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Si vous avez opté pour les débits, la TVA est due à la facturation et non à l'encaissement : la mention « %1 » est alors obligatoire sur vos factures.</source>
            <translation>Bei Option zur Sollbesteuerung (débits) ist die Umsatzsteuer mit der Rechnungsstellung fällig, nicht mit der Zahlung: Der Vermerk „%1“ ist dann auf Ihren Rechnungen Pflicht.</translation>
        </message>
        <message>
            <source>Supprimer cette marque ?</source>
            <translation>Diese Marke löschen?</translation>
        </message>
        <message>
            <source>Supprimer la marque</source>
            <translation>Marke löschen</translation>
        </message>
        <message>
            <source>Sur un devis ou une facture dans cette langue, le texte français reste imprimé, suivi de cette traduction (loi n° 94-665 du 4 août 1994, art. 2).</source>
            <translation>Auf einem Angebot oder einer Rechnung in dieser Sprache wird der französische Text weiterhin gedruckt, gefolgt von dieser Übersetzung (Gesetz Nr. 94-665 vom 4. August 1994, Art. 2).</translation>
        </message>
        <message>
            <source>Taux de cotisation personnalisé</source>
            <translation>Individueller Beitragssatz</translation>
        </message>
        <message>
            <source>Taux par défaut</source>
            <translation>Standardsatz</translation>
        </message>
        <message>
            <source>Taux social : %1</source>
            <translation>Sozialbeitragssatz: %1</translation>
        </message>
        <message>
            <source>Traduction (facultatif)</source>
            <translation>Übersetzung (optional)</translation>
        </message>
        <message>
            <source>Un exercice dure en général douze mois, à la date de clôture de vos statuts ; le premier peut être plus court ou plus long, dans la limite de 24 mois. L'export pour l'expert-comptable se fait par exercice.</source>
            <translation>Ein Geschäftsjahr dauert in der Regel zwölf Monate bis zum Abschlussstichtag Ihrer Satzung; das erste kann kürzer oder länger sein, höchstens 24 Monate. Der Export für den Steuerberater erfolgt je Geschäftsjahr.</translation>
        </message>
        <message>
            <source>Une seule entreprise (même SIREN, même numérotation des factures) peut vendre sous plusieurs noms. Chaque devis, facture ou avoir porte la marque choisie : son nom, son logo et, s'ils sont remplis, ses coordonnées et son IBAN ; la dénomination et le SIREN de l'entreprise restent toujours affichés.</source>
            <translation>Ein einziges Unternehmen (gleiche SIREN, gleiche Rechnungsnummerierung) kann unter mehreren Namen verkaufen. Jedes Angebot, jede Rechnung und Gutschrift trägt die gewählte Marke: ihren Namen, ihr Logo und, sofern ausgefüllt, ihre Kontaktdaten und ihre IBAN; Firmenname und SIREN des Unternehmens bleiben immer sichtbar.</translation>
        </message>
        <message>
            <source>Utilisée par des documents : archivez-la plutôt</source>
            <translation>Von Dokumenten verwendet: Archivieren Sie sie stattdessen</translation>
        </message>
        <message>
            <source>Validité des devis : %1 jours</source>
            <translation>Gültigkeit der Angebote: %1 Tage</translation>
        </message>
        <message>
            <source>Vos devis et factures portent toujours « EI ». Au réel des BIC, la comptabilité est d'engagement (créances et dettes à la date des factures) : Tavolin suit les dépenses à payer, la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare l'export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033. Les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, il se choisit sur option.</source>
            <translation>Ihre Angebote und Rechnungen tragen weiterhin „EI“. Bei der Regelbesteuerung der BIC ist die Buchführung periodengerecht (Forderungen und Verbindlichkeiten zum Rechnungsdatum): Tavolin verfolgt offene Ausgaben, abziehbare Vorsteuer, den betrieblichen Anteil der Ausgaben und Anlagegüter und bereitet den Export für den Steuerberater vor (FEC und Belege), ohne Hilfe für die Formulare 2031 und 2033. Die URSSAF-Meldungen des Kleinunternehmens, die geschätzten Beiträge und die Obergrenze entfallen. Die Regelbesteuerung gilt nach zwei Jahren in Folge über der Obergrenze; darunter wird sie per Option gewählt.</translation>
        </message>
        <message>
            <source>Vos devis et factures portent toujours « EI ». Tavolin suit la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare la déclaration 2035 ; les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, l'option pour la déclaration contrôlée s'exerce en déposant la 2035 dans le délai, pour un an reconduit tacitement.</source>
            <translation>Ihre Angebote und Rechnungen tragen weiterhin „EI“. Tavolin verfolgt die abziehbare Vorsteuer, den betrieblichen Anteil der Ausgaben und Anlagegüter und bereitet die Erklärung 2035 vor; die URSSAF-Meldungen des Kleinunternehmens, die geschätzten Beiträge und die Obergrenze entfallen. Die Regelbesteuerung gilt nach zwei Jahren in Folge über der Obergrenze; darunter wird die kontrollierte Erklärung durch fristgerechte Abgabe der 2035 gewählt, für ein Jahr mit stillschweigender Verlängerung.</translation>
        </message>
        <message>
            <source>Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'aide à la 2035 et la rubrique Immobilisations disparaissent.</source>
            <translation>Ihre Ausgaben, Anlagegüter und Dokumente bleiben in Tavolin; die URSSAF-Meldungen, die geschätzten Beiträge und die Obergrenze des Kleinunternehmens kehren zurück, die Hilfe zur 2035 und der Bereich Anlagegüter entfallen.</translation>
        </message>
        <message>
            <source>Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'export pour l'expert-comptable, le suivi des dépenses à payer et la rubrique Immobilisations disparaissent.</source>
            <translation>Ihre Ausgaben, Anlagegüter und Dokumente bleiben in Tavolin; die URSSAF-Meldungen, die geschätzten Beiträge und die Obergrenze des Kleinunternehmens kehren zurück, der Export für den Steuerberater, die Verfolgung offener Ausgaben und der Bereich Anlagegüter entfallen.</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>À compléter avant d'émettre une facture : %1.</source>
            <translation>Vor dem Ausstellen einer Rechnung zu ergänzen: %1.</translation>
        </message>
        <message>
            <source>À partir du 1er janvier 2027 (fin du régime simplifié et de la CA12 annuelle) : trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option. Récapitulatif par période dans Déclarations.</source>
            <translation>Ab dem 1. Januar 2027 (Ende des vereinfachten Verfahrens und der jährlichen CA12): vierteljährlich bis 1 Million Euro Umsatz, darüber oder per Option monatlich. Übersicht je Zeitraum unter Erklärungen.</translation>
        </message>
        <message>
            <source>À partir du 1er janvier 2027, les règles de TVA passent au code des impositions sur les biens et services (ordonnance n° 2026-671) : Tavolin écrira « %1 » sur les documents émis à partir de cette date.</source>
            <translation>Ab dem 1. Januar 2027 gehen die Umsatzsteuerregeln in das Gesetzbuch der Steuern auf Waren und Dienstleistungen über (Verordnung Nr. 2026-671): Tavolin schreibt „%1“ auf Dokumente, die ab diesem Datum ausgestellt werden.</translation>
        </message>
    </context>
</TS>
