<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ce fichier n'est pas un export chiffré de Tavolin.</source>
            <translation>Diese Datei ist kein verschlüsselter Tavolin-Export.</translation>
        </message>
        <message>
            <source>Mot de passe incorrect (ou fichier abîmé).</source>
            <translation>Falsches Passwort (oder beschädigte Datei).</translation>
        </message>
        <message>
            <source>Impossible de compresser l'export.</source>
            <translation>Der Export konnte nicht komprimiert werden.</translation>
        </message>
        <message>
            <source>Le mot de passe doit compter au moins %1 caractères.</source>
            <translation>Das Passwort muss mindestens %1 Zeichen lang sein.</translation>
        </message>
        <message>
            <source>Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.</source>
            <translation>Die Verschlüsselung ist auf diesem Computer nicht verfügbar: Es wurde nichts geschrieben.</translation>
        </message>
        <message>
            <source>Impossible de lire le dossier à compresser (introuvable ou illisible).</source>
            <translation>Der zu komprimierende Ordner kann nicht gelesen werden (nicht vorhanden oder nicht lesbar).</translation>
        </message>
        <message>
            <source>1er trimestre %1</source>
            <translation>1. Quartal %1</translation>
        </message>
        <message>
            <source>2e trimestre %1</source>
            <translation>2. Quartal %1</translation>
        </message>
        <message>
            <source>3e trimestre %1</source>
            <translation>3. Quartal %1</translation>
        </message>
        <message>
            <source>4e trimestre %1</source>
            <translation>4. Quartal %1</translation>
        </message>
        <message>
            <source>Abonnements</source>
            <translation>Abonnements</translation>
        </message>
        <message>
            <source>Accepté</source>
            <translation>Angenommen</translation>
        </message>
        <message>
            <source>Achats (marchandises, fournitures consommées)</source>
            <translation>Einkäufe (Waren, verbrauchtes Material)</translation>
        </message>
        <message>
            <source>Achats et matériel</source>
            <translation>Einkäufe und Ausstattung</translation>
        </message>
        <message>
            <source>Activité commerciale (BIC) : comptabilité d'engagement (factures à encaisser, dépenses à payer), exercice au choix et export pour l'expert-comptable ; la 2031 reste à votre expert-comptable.</source>
            <translation>Gewerbliche Tätigkeit (BIC): periodengerechte Buchführung (offene Forderungen, offene Ausgaben), frei wählbares Geschäftsjahr und Export für den Steuerberater; die Erklärung 2031 übernimmt Ihr Steuerberater.</translation>
        </message>
        <message>
            <source>Activité libérale (BNC) : comptabilité de trésorerie sur l'année civile, livre-journal et aide à la déclaration 2035. Une activité commerciale (BIC) passerait en comptabilité d'engagement, avec l'export pour l'expert-comptable.</source>
            <translation>Freiberufliche Tätigkeit (BNC): Einnahmen-Überschuss-Rechnung über das Kalenderjahr, Journal und Hilfe bei der Erklärung 2035. Eine gewerbliche Tätigkeit (BIC) würde zur periodengerechten Buchführung wechseln, mit dem Export für den Steuerberater.</translation>
        </message>
        <message>
            <source>Annuelle</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>Annulé</source>
            <translation>Storniert</translation>
        </message>
        <message>
            <source>Annulée</source>
            <translation>Storniert</translation>
        </message>
        <message>
            <source>App Store</source>
            <translation>App Store</translation>
        </message>
        <message>
            <source>Assurances</source>
            <translation>Versicherungen</translation>
        </message>
        <message>
            <source>Au régime de la micro-entreprise, il n'y a pas de comptes à clôturer.</source>
            <translation>Im Kleinunternehmerregime (Micro-Entreprise) gibt es keine Bücher abzuschließen.</translation>
        </message>
        <message>
            <source>Autre</source>
            <translation>Sonstiges</translation>
        </message>
        <message>
            <source>Autres impôts et taxes</source>
            <translation>Sonstige Steuern und Abgaben</translation>
        </message>
        <message>
            <source>Avis dans l'espace professionnel impots.gouv.fr vers la mi-novembre, à payer au plus tard le 15 décembre. Exonération si le chiffre d'affaires de référence (ramené sur 12 mois après la création) ne dépasse pas 5 000 €.</source>
            <translation>Der Bescheid erscheint Mitte November im Unternehmensbereich von impots.gouv.fr und ist bis spätestens 15. Dezember zu zahlen. Befreiung, wenn der maßgebliche Umsatz (nach der Gründung auf 12 Monate hochgerechnet) 5.000 € nicht übersteigt.</translation>
        </message>
        <message>
            <source>Bandeau</source>
            <translation>Banner</translation>
        </message>
        <message>
            <source>Bandeau de couleur en tête, avec le logo et le nom.</source>
            <translation>Farbiges Banner oben, mit Logo und Namen.</translation>
        </message>
        <message>
            <source>Brouillon</source>
            <translation>Entwurf</translation>
        </message>
        <message>
            <source>Bénéfice réel : TVA déductible, part professionnelle des dépenses, immobilisations et amortissements, livre-journal et aide à la déclaration 2035.</source>
            <translation>Tatsächlicher Gewinn: abziehbare Vorsteuer, betrieblicher Anteil der Ausgaben, Anlagegüter und Abschreibungen, Journal und Hilfe bei der Erklärung 2035.</translation>
        </message>
        <message>
            <source>Bénéfice réel des activités commerciales (BIC) : comptabilité d'engagement, TVA déductible, part professionnelle des dépenses, dépenses à payer et immobilisations ; export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033.</source>
            <translation>Tatsächlicher Gewinn gewerblicher Tätigkeiten (BIC): periodengerechte Buchführung, abziehbare Vorsteuer, betrieblicher Anteil der Ausgaben, offene Ausgaben und Anlagegüter; Export für den Steuerberater (FEC und Belege), ohne Hilfe bei den Erklärungen 2031 und 2033.</translation>
        </message>
        <message>
            <source>CFE</source>
            <translation>CFE (Gewerbeabgabe)</translation>
        </message>
        <message>
            <source>CSG déductible</source>
            <translation>Abziehbare CSG</translation>
        </message>
        <message>
            <source>Carte bancaire</source>
            <translation>Bankkarte</translation>
        </message>
        <message>
            <source>Cet achat est immobilisé : sa correction passe par le registre des immobilisations et votre expert-comptable (cession ou sortie du bien), pas par une écriture inverse.</source>
            <translation>Dieser Einkauf ist ein Anlagegut: Er wird über das Anlagenverzeichnis und Ihren Steuerberater korrigiert (Verkauf oder Abgang), nicht durch eine Gegenbuchung.</translation>
        </message>
        <message>
            <source>Cette pièce est dans une période close : elle ne se modifie plus et ne se supprime plus. Corrigez-la par une écriture inverse.</source>
            <translation>Dieser Beleg liegt in einem abgeschlossenen Zeitraum: Er kann nicht mehr geändert oder gelöscht werden. Korrigieren Sie ihn durch eine Gegenbuchung.</translation>
        </message>
        <message>
            <source>Chauffage, eau, gaz, électricité</source>
            <translation>Heizung, Wasser, Gas, Strom</translation>
        </message>
        <message>
            <source>Chèque</source>
            <translation>Scheck</translation>
        </message>
        <message>
            <source>Classique</source>
            <translation>Klassisch</translation>
        </message>
        <message>
            <source>Contraste</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Cotisations facultatives Madelin</source>
            <translation>Freiwillige Madelin-Beiträge</translation>
        </message>
        <message>
            <source>Cotisations sociales obligatoires</source>
            <translation>Pflichtsozialbeiträge</translation>
        </message>
        <message>
            <source>Cotisations syndicales et professionnelles</source>
            <translation>Gewerkschafts- und Berufsverbandsbeiträge</translation>
        </message>
        <message>
            <source>Créatif</source>
            <translation>Kreativ</translation>
        </message>
        <message>
            <source>Déclaration initiale de CFE (1447-C-SD)</source>
            <translation>Erstanmeldung zur CFE (1447-C-SD)</translation>
        </message>
        <message>
            <source>Déclarations URSSAF du chiffre d'affaires, cotisations estimées et plafond du micro suivis ; livre des recettes et registre des achats.</source>
            <translation>Umsatzmeldungen an die URSSAF, geschätzte Beiträge und die Umsatzgrenze der Micro-Entreprise werden verfolgt; Einnahmenbuch und Einkaufsregister.</translation>
        </message>
        <message>
            <source>Déplacements</source>
            <translation>Reisekosten</translation>
        </message>
        <message>
            <source>Déplacements et repas</source>
            <translation>Reisen und Verpflegung</translation>
        </message>
        <message>
            <source>EURL (entreprise unipersonnelle à responsabilité limitée)</source>
            <translation>EURL (Einpersonen-Gesellschaft mit beschränkter Haftung)</translation>
        </message>
        <message>
            <source>En-tête centré, lettres à empattements, doubles filets.</source>
            <translation>Zentrierter Kopf, Serifenschrift, doppelte Linien.</translation>
        </message>
        <message>
            <source>En-tête sombre pleine largeur, encart de couleur.</source>
            <translation>Dunkler Kopf über die ganze Breite, farbiger Kasten.</translation>
        </message>
        <message>
            <source>Entrepreneur individuel (EI)</source>
            <translation>Einzelunternehmer (EI)</translation>
        </message>
        <message>
            <source>Entretien et réparations</source>
            <translation>Wartung und Reparaturen</translation>
        </message>
        <message>
            <source>Envoyé</source>
            <translation>Versendet</translation>
        </message>
        <message>
            <source>Espèces</source>
            <translation>Bargeld</translation>
        </message>
        <message>
            <source>Exercice %1</source>
            <translation>Geschäftsjahr %1</translation>
        </message>
        <message>
            <source>Exercice du %1 au %2</source>
            <translation>Geschäftsjahr vom %1 bis %2</translation>
        </message>
        <message>
            <source>Expiré</source>
            <translation>Abgelaufen</translation>
        </message>
        <message>
            <source>Facturé</source>
            <translation>Abgerechnet</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Weiterbildung</translation>
        </message>
        <message>
            <source>Fournitures</source>
            <translation>Büromaterial</translation>
        </message>
        <message>
            <source>Frais bancaires</source>
            <translation>Bankgebühren</translation>
        </message>
        <message>
            <source>Frais d'actes et de contentieux</source>
            <translation>Beurkundungs- und Prozesskosten</translation>
        </message>
        <message>
            <source>Frais de véhicule</source>
            <translation>Fahrzeugkosten</translation>
        </message>
        <message>
            <source>Frais divers</source>
            <translation>Sonstige Kosten</translation>
        </message>
        <message>
            <source>Grand titre, numéro en couleur, liseré sur le côté.</source>
            <translation>Großer Titel, farbige Nummer, Randstreifen an der Seite.</translation>
        </message>
        <message>
            <source>Honoraires</source>
            <translation>Honorare</translation>
        </message>
        <message>
            <source>Hébergement et domaines</source>
            <translation>Hosting und Domains</translation>
        </message>
        <message>
            <source>Impôts et cotisations</source>
            <translation>Steuern und Beiträge</translation>
        </message>
        <message>
            <source>Intérêts et frais financiers</source>
            <translation>Zinsen und Finanzierungskosten</translation>
        </message>
        <message>
            <source>Les comptes sont déjà clos jusqu'au %1 : une clôture ne revient jamais en arrière.</source>
            <translation>Die Bücher sind bereits bis zum %1 abgeschlossen: Ein Abschluss geht nie zurück.</translation>
        </message>
        <message>
            <source>Livraison de biens</source>
            <translation>Lieferung von Waren</translation>
        </message>
        <message>
            <source>Livraison de biens et prestations de services</source>
            <translation>Lieferung von Waren und Dienstleistungen</translation>
        </message>
        <message>
            <source>Location de matériel et de mobilier</source>
            <translation>Miete von Geräten und Mobiliar</translation>
        </message>
        <message>
            <source>Locaux</source>
            <translation>Räumlichkeiten</translation>
        </message>
        <message>
            <source>Logiciels et licences</source>
            <translation>Software und Lizenzen</translation>
        </message>
        <message>
            <source>Loyer et charges locatives</source>
            <translation>Miete und Nebenkosten</translation>
        </message>
        <message>
            <source>Matériel informatique</source>
            <translation>IT-Ausstattung</translation>
        </message>
        <message>
            <source>Mensuelle</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Moderne</source>
            <translation>Modern</translation>
        </message>
        <message>
            <source>Montant à régler en grand, trois colonnes aérées.</source>
            <translation>Zahlbetrag groß, drei luftige Spalten.</translation>
        </message>
        <message>
            <source>Noir et blanc, filets fins : idéal à imprimer.</source>
            <translation>Schwarz-weiß, feine Linien: ideal zum Drucken.</translation>
        </message>
        <message>
            <source>Paiement de la CFE %1</source>
            <translation>Zahlung der CFE %1</translation>
        </message>
        <message>
            <source>Payé</source>
            <translation>Bezahlt</translation>
        </message>
        <message>
            <source>Payé en partie</source>
            <translation>Teilweise bezahlt</translation>
        </message>
        <message>
            <source>Payée</source>
            <translation>Bezahlt</translation>
        </message>
        <message>
            <source>Payée en partie</source>
            <translation>Teilweise bezahlt</translation>
        </message>
        <message>
            <source>Petit matériel et outillage</source>
            <translation>Kleingeräte und Werkzeug</translation>
        </message>
        <message>
            <source>Plan d'épargne retraite (PER)</source>
            <translation>Altersvorsorgeplan (PER)</translation>
        </message>
        <message>
            <source>Ponctuelle</source>
            <translation>Einmalig</translation>
        </message>
        <message>
            <source>Prestations de services</source>
            <translation>Dienstleistungen</translation>
        </message>
        <message>
            <source>Prélèvement</source>
            <translation>Lastschrift</translation>
        </message>
        <message>
            <source>Publicité</source>
            <translation>Werbung</translation>
        </message>
        <message>
            <source>Refusé</source>
            <translation>Abgelehnt</translation>
        </message>
        <message>
            <source>Remplacé</source>
            <translation>Ersetzt</translation>
        </message>
        <message>
            <source>Repas</source>
            <translation>Verpflegung</translation>
        </message>
        <message>
            <source>Réception et représentation</source>
            <translation>Bewirtung und Repräsentation</translation>
        </message>
        <message>
            <source>SASU (société par actions simplifiée unipersonnelle)</source>
            <translation>SASU (vereinfachte Einpersonen-Aktiengesellschaft)</translation>
        </message>
        <message>
            <source>Sans client</source>
            <translation>Ohne Kunde</translation>
        </message>
        <message>
            <source>Semestrielle</source>
            <translation>Halbjährlich</translation>
        </message>
        <message>
            <source>Services extérieurs</source>
            <translation>Fremdleistungen</translation>
        </message>
        <message>
            <source>Seule une date passée peut être close (au plus tard hier).</source>
            <translation>Nur ein vergangenes Datum kann abgeschlossen werden (spätestens gestern).</translation>
        </message>
        <message>
            <source>T%1 %2 (%3 – %4)</source>
            <translation>Q%1 %2 (%3 – %4)</translation>
        </message>
        <message>
            <source>TVA reversée au Trésor</source>
            <translation>An das Finanzamt abgeführte Umsatzsteuer</translation>
        </message>
        <message>
            <source>Titre en couleur, tableau et totaux sur fond teinté.</source>
            <translation>Farbiger Titel, Tabelle und Summen auf getöntem Hintergrund.</translation>
        </message>
        <message>
            <source>Trimestrielle</source>
            <translation>Vierteljährlich</translation>
        </message>
        <message>
            <source>Téléphone et internet</source>
            <translation>Telefon und Internet</translation>
        </message>
        <message>
            <source>Validé</source>
            <translation>Bestätigt</translation>
        </message>
        <message>
            <source>Validée</source>
            <translation>Bestätigt</translation>
        </message>
        <message>
            <source>Virement</source>
            <translation>Überweisung</translation>
        </message>
        <message>
            <source>adresse</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>capital social</source>
            <translation>Stammkapital</translation>
        </message>
        <message>
            <source>dénomination</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>nom</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>siège social</source>
            <translation>Firmensitz</translation>
        </message>
        <message>
            <source>À envoyer par courrier au service des impôts des entreprises (SIE) avant le 31 décembre de l'année de création : c'est la condition de l'exonération de cette année-là. Base réduite de moitié l'année suivante.</source>
            <translation>Per Post an das Finanzamt für Unternehmen (SIE) vor dem 31. Dezember des Gründungsjahres zu senden: Das ist die Bedingung für die Befreiung in diesem Jahr. Im Folgejahr wird die Bemessungsgrundlage halbiert.</translation>
        </message>
        <message>
            <source>Élégant</source>
            <translation>Elegant</translation>
        </message>
        <message>
            <source>Émis</source>
            <translation>Ausgestellt</translation>
        </message>
        <message>
            <source>Épuré</source>
            <translation>Schlicht</translation>
        </message>
        <message>
            <source>Le nombre d'itérations du chiffrement est hors limites : rien n'a été écrit.</source>
            <translation>Die Anzahl der Verschlüsselungsdurchläufe liegt außerhalb des zulässigen Bereichs: Es wurde nichts geschrieben.</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>%1 au capital de %2</source>
            <translation>%1 mit einem Stammkapital von %2</translation>
        </message>
        <message>
            <source>Avoir</source>
            <translation>Gutschrift</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Angebot</translation>
        </message>
        <message>
            <source>Facture</source>
            <translation>Rechnung</translation>
        </message>
        <message>
            <source>Siège social</source>
            <translation>Firmensitz</translation>
        </message>
    </context>
</TS>
