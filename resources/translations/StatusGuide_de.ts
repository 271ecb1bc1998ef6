<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 de chiffre d'affaires pour les services, %2 pour la vente. Au-dessus du plafond deux années de suite, vous passez au réel le 1er janvier suivant.</source>
            <translation>%1 Umsatz für Dienstleistungen, %2 für den Verkauf. Liegen Sie zwei Jahre in Folge darüber, wechseln Sie zum folgenden 1. Januar zum Regelbesteuerungsverfahren.</translation>
        </message>
        <message>
            <source>%1 du chiffre d'affaires, plus %2 pour la formation professionnelle.</source>
            <translation>%1 des Umsatzes, zuzüglich %2 für die berufliche Weiterbildung.</translation>
        </message>
        <message>
            <source>Amortissement</source>
            <translation>Abschreibung</translation>
        </message>
        <message>
            <source>Assimilé salarié</source>
            <translation>Arbeitnehmerähnlich</translation>
        </message>
        <message>
            <source>Au réel, Tavolin suit la TVA déductible, la part professionnelle des dépenses à usage mixte et les immobilisations. En BNC, il tient le livre-journal et prépare les cases de la 2035 ; en BIC, il suit les dépenses à payer et prépare l'export pour l'expert-comptable, sans remplir la 2031 (Entreprise › Statut, « Réel »).</source>
            <translation>Im Regelverfahren verfolgt Tavolin die abziehbare USt, den beruflichen Anteil gemischt genutzter Ausgaben und das Anlagevermögen. Bei BNC führt es das Kassenbuch und bereitet die Felder der 2035 vor; bei BIC verfolgt es die offenen Ausgaben und bereitet den Export für den Steuerberater vor, ohne die 2031 auszufüllen (Unternehmen › Status, „Regelbesteuerung“).</translation>
        </message>
        <message>
            <source>Au-delà du seuil</source>
            <translation>Über der Schwelle</translation>
        </message>
        <message>
            <source>Au-delà du seuil de base, la TVA est due à partir du 1er janvier suivant ; au-delà du seuil majoré (%1 pour les services, %2 pour la vente), dès le jour du dépassement.</source>
            <translation>Über der Basisschwelle ist die USt ab dem folgenden 1. Januar fällig; über der erhöhten Schwelle (%1 für Dienstleistungen, %2 für den Verkauf) ab dem Tag der Überschreitung.</translation>
        </message>
        <message>
            <source>Aucun plafond ni seuil de franchise ne s'applique : la TVA est déjà facturée.</source>
            <translation>Es gilt weder eine Obergrenze noch eine Kleinunternehmerschwelle: die USt wird bereits berechnet.</translation>
        </message>
        <message>
            <source>BNC ou BIC</source>
            <translation>BNC oder BIC</translation>
        </message>
        <message>
            <source>Bénéfice</source>
            <translation>Gewinn</translation>
        </message>
        <message>
            <source>Bénéfices industriels et commerciaux : le commerce, l'artisanat et certains services.</source>
            <translation>Gewerbliche Gewinne: Handel, Handwerk und bestimmte Dienstleistungen.</translation>
        </message>
        <message>
            <source>Bénéfices non commerciaux : les métiers libéraux (conseil, formation, informatique, création…).</source>
            <translation>Nichtgewerbliche Gewinne: die freien Berufe (Beratung, Schulung, IT, kreative Tätigkeiten…).</translation>
        </message>
        <message>
            <source>Ce que vous payez pour votre protection sociale : maladie, retraite, famille.</source>
            <translation>Was Sie für Ihre soziale Absicherung zahlen: Krankheit, Rente, Familie.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires</source>
            <translation>Umsatz</translation>
        </message>
        <message>
            <source>Comparatif des structures unipersonnelles</source>
            <translation>Vergleich der Einpersonenrechtsformen</translation>
        </message>
        <message>
            <source>Cotisation foncière des entreprises : un impôt local payé chaque année en décembre (pas l'année de création).</source>
            <translation>Gewerbliche Grundsteuer: eine kommunale Steuer, jedes Jahr im Dezember zu zahlen (nicht im Gründungsjahr).</translation>
        </message>
        <message>
            <source>Cotisations</source>
            <translation>Beiträge</translation>
        </message>
        <message>
            <source>D'après la fiche Entreprise ; seuils de l'année en cours.</source>
            <translation>Nach den Unternehmensangaben; Schwellen des laufenden Jahres.</translation>
        </message>
        <message>
            <source>Dans l'EI : micro ou réel</source>
            <translation>Im Einzelunternehmen: Mikro- oder Regelbesteuerung</translation>
        </message>
        <message>
            <source>Dans la société : SASU ou EURL</source>
            <translation>In der Gesellschaft: SASU oder EURL</translation>
        </message>
        <message>
            <source>Dans les deux cas, la comptabilité est d'engagement. Tavolin suit les factures à encaisser et les dépenses à payer, et prépare l'export pour l'expert-comptable (FEC, pièces, justificatifs) ; le bilan, la liasse fiscale et l'impôt restent chez lui.</source>
            <translation>In beiden Fällen wird periodengerecht gebucht. Tavolin verfolgt offene Rechnungen und offene Ausgaben und bereitet den Export für den Steuerberater vor (FEC, Belege, Nachweise); Bilanz, Steuererklärung und Steuer bleiben bei ihm.</translation>
        </message>
        <message>
            <source>Date de clôture de l'exercice comptable</source>
            <translation>Abschlussstichtag des Geschäftsjahres</translation>
        </message>
        <message>
            <source>Deux façons d'être chef d'entreprise seul</source>
            <translation>Zwei Wege, allein ein Unternehmen zu führen</translation>
        </message>
        <message>
            <source>EI ou société, micro ou réel, IR ou IS, TVA : l'essentiel</source>
            <translation>Einzelunternehmen oder Gesellschaft, Mikro oder Regel, ESt oder KSt, USt: das Wichtigste</translation>
        </message>
        <message>
            <source>EURL : ce qu'il faut savoir</source>
            <translation>EURL: was man wissen muss</translation>
        </message>
        <message>
            <source>En dessous du seuil de base (%1 pour les services, %2 pour la vente), vous ne facturez pas de TVA. Vos factures portent la mention « %3 ».</source>
            <translation>Unter der Basisschwelle (%1 für Dienstleistungen, %2 für den Verkauf) berechnen Sie keine USt. Ihre Rechnungen tragen den Vermerk „%3“.</translation>
        </message>
        <message>
            <source>Exercice</source>
            <translation>Geschäftsjahr</translation>
        </message>
        <message>
            <source>Exercice comptable</source>
            <translation>Geschäftsjahr</translation>
        </message>
        <message>
            <source>Expert-comptable</source>
            <translation>Steuerberater</translation>
        </message>
        <message>
            <source>Franchise en base</source>
            <translation>Kleinunternehmerregelung</translation>
        </message>
        <message>
            <source>IR ou IS</source>
            <translation>ESt oder KSt</translation>
        </message>
        <message>
            <source>Impôt et cotisations portent sur le bénéfice réel : les recettes moins les dépenses. Il faut une vraie comptabilité et une déclaration de résultat chaque année.</source>
            <translation>Steuer und Beiträge bemessen sich am tatsächlichen Gewinn: Einnahmen minus Ausgaben. Nötig sind eine richtige Buchführung und jedes Jahr eine Gewinnerklärung.</translation>
        </message>
        <message>
            <source>Impôt sur le revenu (IR)</source>
            <translation>Einkommensteuer (IR)</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés</source>
            <translation>Körperschaftsteuer</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés (IS)</source>
            <translation>Körperschaftsteuer (IS)</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés et dividendes : taux 2026 relevés le 03/11/2026 (%1, fiches F23575 et A18796).</source>
            <translation>Körperschaftsteuer und Dividenden: Sätze 2026, erhoben am 03.11.2026 (%1, Seiten F23575 und A18796).</translation>
        </message>
        <message>
            <source>Information générale, pas un conseil personnalisé. Chiffres de l'année en cours, à vérifier chaque année.</source>
            <translation>Allgemeine Information, keine persönliche Beratung. Zahlen des laufenden Jahres, jedes Jahr zu prüfen.</translation>
        </message>
        <message>
            <source>L'entrepreneur individuel et le gérant d'EURL. Cotisations à l'URSSAF : sur le chiffre d'affaires en micro, sur le revenu au réel.</source>
            <translation>Der Einzelunternehmer und der Geschäftsführer einer EURL. Beiträge an die URSSAF: auf den Umsatz im Mikroregime, auf das Einkommen im Regelverfahren.</translation>
        </message>
        <message>
            <source>L'entreprise est une « personne » à part, avec sa dénomination, son capital et son siège. Seul, on crée une SASU (vous en êtes le président) ou une EURL (vous en êtes le gérant).</source>
            <translation>Das Unternehmen ist eine eigene „Person“ mit Firmenname, Kapital und Sitz. Allein gründet man eine SASU (Sie sind ihr Präsident) oder eine EURL (Sie sind ihr Geschäftsführer).</translation>
        </message>
        <message>
            <source>L'organisme qui collecte les cotisations sociales.</source>
            <translation>Die Stelle, die die Sozialbeiträge einzieht.</translation>
        </message>
        <message>
            <source>La TVA</source>
            <translation>Die Umsatzsteuer</translation>
        </message>
        <message>
            <source>La TVA : au-delà du seuil de franchise, vous la facturez et la reversez.</source>
            <translation>Die USt: über der Kleinunternehmerschwelle berechnen Sie sie und führen sie ab.</translation>
        </message>
        <message>
            <source>La TVA ne dépend pas du statut : EI ou société, la règle est la même.</source>
            <translation>Die USt hängt nicht von der Rechtsform ab: Einzelunternehmen oder Gesellschaft, die Regel ist dieselbe.</translation>
        </message>
        <message>
            <source>La catégorie change le taux des cotisations, l'abattement et le plafond du micro.</source>
            <translation>Die Kategorie ändert den Beitragssatz, den Pauschalabzug und die Mikro-Obergrenze.</translation>
        </message>
        <message>
            <source>La déclaration annuelle du bénéfice des activités commerciales (BIC) au régime réel.</source>
            <translation>Die jährliche Gewinnerklärung gewerblicher Tätigkeiten (BIC) im Regelverfahren.</translation>
        </message>
        <message>
            <source>La déclaration annuelle du bénéfice des activités libérales au régime réel.</source>
            <translation>Die jährliche Gewinnerklärung freiberuflicher Tätigkeiten im Regelverfahren.</translation>
        </message>
        <message>
            <source>La part du prix d'une immobilisation déduite chaque année, sur sa durée d'utilisation.</source>
            <translation>Der Teil des Preises eines Anlageguts, der jedes Jahr über die Nutzungsdauer abgezogen wird.</translation>
        </message>
        <message>
            <source>La période dont on arrête les comptes : douze mois en général, à la date de clôture choisie.</source>
            <translation>Der Zeitraum, für den abgeschlossen wird: meist zwölf Monate, zum gewählten Abschlussstichtag.</translation>
        </message>
        <message>
            <source>La société paie %1 sur son bénéfice jusqu'à %2, puis %3 au-delà (PME qui en remplit les conditions). Vous payez ensuite personnellement sur ce que vous retirez : un salaire, ou des dividendes au prélèvement forfaitaire de %4 (%5).</source>
            <translation>Die Gesellschaft zahlt %1 auf ihren Gewinn bis %2, darüber %3 (KMU, die die Bedingungen erfüllen). Persönlich zahlen Sie dann auf das, was Sie entnehmen: ein Gehalt oder Dividenden mit der Pauschalabgabe von %4 (%5).</translation>
        </message>
        <message>
            <source>La « déclaration contrôlée » : un livre-journal des recettes et des dépenses, un registre des immobilisations et des amortissements, et chaque année la déclaration 2035. On peut aussi le choisir sur option, même sous le plafond du micro.</source>
            <translation>Die „déclaration contrôlée“: ein Kassenbuch der Einnahmen und Ausgaben, ein Anlagen- und Abschreibungsverzeichnis und jedes Jahr die Erklärung 2035. Man kann sie auch freiwillig wählen, selbst unter der Mikro-Obergrenze.</translation>
        </message>
        <message>
            <source>Le bénéfice s'ajoute à vos autres revenus et suit la tranche d'imposition de votre foyer. C'est la règle de l'EI, et celle de l'EURL sauf option pour l'IS.</source>
            <translation>Der Gewinn kommt zu Ihren übrigen Einkünften hinzu und folgt dem Steuersatz Ihres Haushalts. Das gilt für das Einzelunternehmen und für die EURL, sofern sie nicht zur KSt optiert.</translation>
        </message>
        <message>
            <source>Le chiffre d'affaires moins les dépenses.</source>
            <translation>Der Umsatz minus die Ausgaben.</translation>
        </message>
        <message>
            <source>Le fichier des écritures comptables : toutes les écritures de l'exercice, dans le format demandé par l'administration fiscale.</source>
            <translation>Die Buchungsdatei: alle Buchungen des Geschäftsjahres im von der Finanzverwaltung verlangten Format.</translation>
        </message>
        <message>
            <source>Le numéro de l'entreprise (9 chiffres) et celui de son établissement (14 chiffres).</source>
            <translation>Die Nummer des Unternehmens (9 Ziffern) und die seiner Niederlassung (14 Ziffern).</translation>
        </message>
        <message>
            <source>Le professionnel qui tient ou vérifie la comptabilité et conseille sur le statut.</source>
            <translation>Die Fachperson, die die Buchführung erledigt oder prüft und zur Rechtsform berät.</translation>
        </message>
        <message>
            <source>Le président de SASU payé par un salaire cotise comme un salarié (maladie, retraite), mais sans assurance chômage. Payé seulement en dividendes, il ne paie pas de cotisations et n'acquiert pas de droits à la retraite.</source>
            <translation>Der SASU-Präsident mit Gehalt zahlt Beiträge wie ein Arbeitnehmer (Krankheit, Rente), aber ohne Arbeitslosenversicherung. Nur mit Dividenden bezahlt, zahlt er keine Beiträge und erwirbt keine Rentenansprüche.</translation>
        </message>
        <message>
            <source>Le réel des activités commerciales (BIC)</source>
            <translation>Die Regelbesteuerung gewerblicher Tätigkeiten (BIC)</translation>
        </message>
        <message>
            <source>Le réel des activités libérales</source>
            <translation>Die Regelbesteuerung freier Berufe</translation>
        </message>
        <message>
            <source>Le régime réel : après deux années de suite au-dessus du plafond du micro.</source>
            <translation>Die Regelbesteuerung: nach zwei Jahren in Folge über der Mikro-Obergrenze.</translation>
        </message>
        <message>
            <source>Le total de vos ventes hors TVA, avant de retirer les dépenses.</source>
            <translation>Die Summe Ihrer Verkäufe ohne USt, vor Abzug der Ausgaben.</translation>
        </message>
        <message>
            <source>Les comptes s'arrêtent à la date de clôture choisie dans les statuts, en général tous les douze mois ; le premier exercice peut être plus court ou plus long, dans la limite de 24 mois.</source>
            <translation>Die Bücher werden zum in der Satzung gewählten Stichtag abgeschlossen, meist alle zwölf Monate; das erste Geschäftsjahr kann kürzer oder länger sein, höchstens 24 Monate.</translation>
        </message>
        <message>
            <source>Les cotisations sont un pourcentage du chiffre d'affaires encaissé. L'impôt se calcule sur le chiffre d'affaires, après un abattement forfaitaire. Presque pas de comptabilité : un livre des recettes et, pour la vente, un registre des achats.</source>
            <translation>Die Beiträge sind ein Prozentsatz des vereinnahmten Umsatzes. Die Steuer wird nach einem Pauschalabzug auf den Umsatz berechnet. Kaum Buchführung: ein Einnahmenbuch und beim Verkauf ein Einkaufsregister.</translation>
        </message>
        <message>
            <source>Les mots à connaître</source>
            <translation>Begriffe, die man kennen sollte</translation>
        </message>
        <message>
            <source>Mentions obligatoires des factures</source>
            <translation>Pflichtangaben auf Rechnungen</translation>
        </message>
        <message>
            <source>Plafond</source>
            <translation>Obergrenze</translation>
        </message>
        <message>
            <source>Pourquoi des entrepreneurs passent en SASU quand ils gagnent davantage : le bénéfice laissé dans la société ne supporte que l'impôt sur les sociétés, souvent moins que la tranche d'impôt sur le revenu du foyer, et l'on choisit ce que l'on se verse. Pour une petite activité, la micro-entreprise reste plus simple et moins chère.</source>
            <translation>Warum Unternehmer bei höherem Verdienst zur SASU wechseln: der im Unternehmen belassene Gewinn trägt nur Körperschaftsteuer, oft weniger als der Einkommensteuersatz des Haushalts, und man wählt, was man sich auszahlt. Für eine kleine Tätigkeit bleibt das Mikrounternehmen einfacher und günstiger.</translation>
        </message>
        <message>
            <source>Protection sociale</source>
            <translation>Soziale Absicherung</translation>
        </message>
        <message>
            <source>Quand l'activité grandit</source>
            <translation>Wenn das Geschäft wächst</translation>
        </message>
        <message>
            <source>Réel simplifié et réel normal des BIC</source>
            <translation>Vereinfachte und normale Regelbesteuerung der BIC</translation>
        </message>
        <message>
            <source>Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe pour les services et %2 pour la vente, réel normal au-delà. La comptabilité est d'engagement : une vente compte à la date de la facture, une dépense à celle de la facture du fournisseur, payées ou non. Chaque année, la déclaration 2031 et ses annexes (2033 au réel simplifié, 2050 et suivantes au réel normal), le plus souvent établies par un expert-comptable.</source>
            <translation>Vereinfachte Regelbesteuerung bis %1 Umsatz ohne USt für Dienstleistungen und %2 für den Verkauf, darüber normale Regelbesteuerung. Gebucht wird periodengerecht: ein Verkauf zählt am Rechnungsdatum, eine Ausgabe am Datum der Lieferantenrechnung, bezahlt oder nicht. Jedes Jahr die Erklärung 2031 mit Anlagen (2033 im vereinfachten, 2050 ff. im normalen Verfahren), meist vom Steuerberater erstellt.</translation>
        </message>
        <message>
            <source>Régime réel</source>
            <translation>Regelbesteuerung</translation>
        </message>
        <message>
            <source>Société</source>
            <translation>Gesellschaft</translation>
        </message>
        <message>
            <source>Sociétés, réel des BIC et exercice comptable : règles relevées le 04/11/2026 (%1, fiches F37777, F32919 et F32069 ; %2 ; BOFiP, BOI-BAREME-000044 et BOI-BIC-BASE-20).</source>
            <translation>Gesellschaften, Regelbesteuerung der BIC und Geschäftsjahr: Regeln erhoben am 04.11.2026 (%1, Seiten F37777, F32919 und F32069; %2; BOFiP, BOI-BAREME-000044 und BOI-BIC-BASE-20).</translation>
        </message>
        <message>
            <source>Taux %1 de l'activité « %2 »</source>
            <translation>Sätze %1 der Tätigkeit „%2“</translation>
        </message>
        <message>
            <source>Travailleur indépendant</source>
            <translation>Selbstständiger</translation>
        </message>
        <message>
            <source>Un bien durable acheté pour l'activité (ordinateur, mobilier…) : au-delà de 500 € HT, il ne se déduit pas en une fois mais s'amortit.</source>
            <translation>Ein langlebiges, für das Geschäft gekauftes Gut (Computer, Möbel…): über 500 € netto wird es nicht auf einmal abgezogen, sondern abgeschrieben.</translation>
        </message>
        <message>
            <source>Une EI peut aussi opter pour l'IS.</source>
            <translation>Ein Einzelunternehmen kann auch zur KSt optieren.</translation>
        </message>
        <message>
            <source>Une SARL à un seul associé, qui en est souvent le gérant. Ses bénéfices sont imposés à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les sociétés : avant la fin du troisième mois de l'exercice, révocable jusqu'au cinquième exercice suivant, définitive ensuite. Le gérant associé unique est travailleur indépendant. Pas de capital minimum.</source>
            <translation>Eine SARL mit einem einzigen Gesellschafter, der oft ihr Geschäftsführer ist. Ihre Gewinne unterliegen der Einkommensteuer im Namen des Gesellschafters (BIC oder BNC), sofern sie nicht zur Körperschaftsteuer optiert: vor Ende des dritten Monats des Geschäftsjahres, widerruflich bis zum fünften folgenden Geschäftsjahr, danach endgültig. Der alleinige geschäftsführende Gesellschafter ist selbstständig. Kein Mindestkapital.</translation>
        </message>
        <message>
            <source>Une SAS à un seul associé, dirigée par son président. Elle paie l'impôt sur les sociétés ; le président rémunéré est assimilé salarié.</source>
            <translation>Eine SAS mit einem einzigen Gesellschafter, geleitet von ihrem Präsidenten. Sie zahlt Körperschaftsteuer; der bezahlte Präsident gilt als arbeitnehmerähnlich.</translation>
        </message>
        <message>
            <source>Votre situation</source>
            <translation>Ihre Situation</translation>
        </message>
        <message>
            <source>Vous travaillez en votre nom. Vos nom et prénom figurent sur les factures, suivis de la mention « EI ».</source>
            <translation>Sie arbeiten in eigenem Namen. Vor- und Nachname stehen auf den Rechnungen, gefolgt vom Vermerk „EI“.</translation>
        </message>
        <message>
            <source>Éventuellement une société, après une simulation avec un expert-comptable.</source>
            <translation>Eventuell eine Gesellschaft, nach einer Simulation mit einem Steuerberater.</translation>
        </message>
    </context>
</TS>
