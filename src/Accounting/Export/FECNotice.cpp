// The notice is French whatever the interface language: it travels with the file to a French
// accountant. Its rules are fixed texts chosen by the basis and the closures, never derived from
// the entries beyond their counts, accounts and dates.
#include "Accounting/Export/FEC.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace tavolin::FEC {

namespace {

// Writes the notice as a list of text lines, joined with CR LF at the end. notice() lays out the
// heading and sections 1 to 8 in order, taking zone names from zoneNames() and payment codes from
// settlementCode(), and hands section 6 to appendRules(). accountsUsed() and auxiliaryAccounts()
// gather the distinct accounts of section 5 from the entries. Nothing is kept between calls except
// a constant table of zone descriptions. The texts refer to each other by section number ("voir
// 3", "voir 6"), so moving a section means changing those references too.
QString day(const Instant& instant, const Calendar& calendar)
{
    return calendar.day(instant).toString(QStringLiteral("dd/MM/yyyy"));
}

// Gives the explanation printed beside a zone name in section 2. Most come from a fixed table; the
// entry number and the entry date are handled apart because their wording depends on the entry
// count and on the basis.
QString zoneDescription(const QString& zone, AccountingBasis basis, qsizetype entryCount)
{
    // Built on the first call and shared by later ones, so nothing that depends on the arguments
    // may go in it: it would keep the values of the first notice written.
    static const QHash<QString, QString> descriptions{
        {QStringLiteral("JournalCode"), QStringLiteral("code du journal (voir 3)")},
        {QStringLiteral("JournalLib"), QStringLiteral("libellé du journal")},
        {QStringLiteral("CompteNum"),
            QStringLiteral("numéro du compte du plan comptable général (comptes proposés à 6 caractères, "
                           "modifiables dans Tavolin)")},
        {QStringLiteral("CompteLib"), QStringLiteral("libellé du compte")},
        {QStringLiteral("CompAuxNum"),
            QStringLiteral(
                "compte auxiliaire du client (C…) ou du fournisseur (F…) sur les comptes de tiers ; "
                "vide sinon")},
        {QStringLiteral("CompAuxLib"), QStringLiteral("nom du client ou du fournisseur ; vide sinon")},
        {QStringLiteral("PieceRef"), QStringLiteral("référence de la pièce (voir 6)")},
        {QStringLiteral("PieceDate"), QStringLiteral("date de la pièce justificative")},
        {QStringLiteral("EcritureLib"), QStringLiteral("libellé de l'écriture")},
        {QStringLiteral("Debit"), QStringLiteral("montant au débit, en euros")},
        {QStringLiteral("Credit"), QStringLiteral("montant au crédit, en euros")},
        {QStringLiteral("EcritureLet"), QStringLiteral("lettrage (voir 6) ; vide sinon")},
        {QStringLiteral("DateLet"), QStringLiteral("date du lettrage ; vide sinon")},
        {QStringLiteral("ValidDate"), QStringLiteral("date de validation de l'écriture (voir 6)")},
        {QStringLiteral("Montantdevise"),
            QStringLiteral(
                "montant dans la devise d'une pièce en devise, signé (positif au débit, négatif au "
                "crédit) ; vide en euros")},
        {QStringLiteral("Idevise"),
            QStringLiteral("code ISO 4217 de la devise (USD, GBP, CHF…) ; vide en euros")},
        {QStringLiteral("DateRglt"), QStringLiteral("date du règlement (encaissement ou paiement)")},
        {QStringLiteral("ModeRglt"), QStringLiteral("mode de règlement (voir 4)")},
        {QStringLiteral("NatOp"),
            QStringLiteral("nature de l'opération : catégorie de la recette ou de la dépense")},
        {QStringLiteral("IdClient"),
            QStringLiteral("identité déclarée du client d'une recette ; vide pour une dépense")},
    };
    // With 42 entries the text reads "séquence continue de 1 à 42". This holds because the file
    // numbers its entries from 1 without gaps, so the count is also the last number.
    if (zone == u"EcritureNum")
        return QStringLiteral(
            "numéro de l'écriture : séquence continue de 1 à %1, dans l'ordre chronologique de "
            "validation")
            .arg(entryCount);
    // On the cash basis an entry is dated by its payment; on the accrual basis the date depends on
    // whether it is a sale, a purchase or a settlement.
    if (zone == u"EcritureDate")
        return basis == AccountingBasis::cash
            ? QStringLiteral("date de l'écriture : date du paiement (encaissement ou dépense)")
            : QStringLiteral(
                "date de l'écriture : date d'émission (ventes), date de la facture du fournisseur "
                "(achats), date du paiement (règlements)");
    // A zone missing from the table gives an empty text, and section 2 then prints its name with
    // nothing after the colon. A zone added to zoneNames() therefore needs its description here as
    // well.
    return descriptions.value(zone);
}

// French names written out here rather than taken from the translated interface, as the notice
// keeps one language. The switch has no default, so a compiler that warns about unhandled enum
// values can point out a new method.
QString methodName(PaymentMethod method)
{
    switch (method) {
    case PaymentMethod::transfer:
        return QStringLiteral("Virement");
    case PaymentMethod::directDebit:
        return QStringLiteral("Prélèvement");
    case PaymentMethod::card:
        return QStringLiteral("Carte bancaire");
    case PaymentMethod::cheque:
        return QStringLiteral("Chèque");
    case PaymentMethod::cash:
        return QStringLiteral("Espèces");
    case PaymentMethod::paypal:
        return QStringLiteral("PayPal");
    case PaymentMethod::stripe:
        return QStringLiteral("Stripe (plateforme de paiement)");
    case PaymentMethod::appStore:
        return QStringLiteral("App Store (versement d'Apple)");
    case PaymentMethod::other:
        return QStringLiteral("Autre");
    }
    return {};
}

// Appends section 6. Two choices shape it: whether a period has been closed, which decides how
// validation and numbering are explained, and the basis, which decides the booking rules. The
// rules on document references, VAT payments and currencies are common to all cases.
void appendRules(QStringList& lines, const NoticeInput& input, const Calendar& calendar)
{
    lines << QStringLiteral("6. RÈGLES DE COMPTABILISATION");
    // With at least one closure, an entry is explained as validated by the closing of its period;
    // without one, as validated when its document is numbered or recorded. ValidDate has a
    // different meaning in each case, so the two texts must not be mixed.
    if (!input.closures.isEmpty()) {
        QStringList closures;
        // Each closure gives the last day it covers and the day it was made, for example "jusqu'au
        // 31/03/2026 (clôture du 15/04/2026)". They appear in the order received.
        for (const auto& closure : input.closures)
            closures << QStringLiteral("jusqu'au %1 (clôture du %2)")
                            .arg(day(closure.through, calendar), day(closure.closedAt, calendar));
        lines
            << QStringLiteral(
                   "- Numérotation et validation : les écritures sont classées dans l'ordre chronologique de "
                   "leur validation et numérotées sans interruption. Une écriture est validée par la clôture "
                   "de "
                   "sa période dans Tavolin (BOI-CF-IOR-60-40-20 § 250 ; plan comptable général, art. 1031-3 "
                   "et "
                   "1031-4) : la pièce ne se modifie plus et ne se supprime plus, une erreur se corrige par "
                   "une "
                   "écriture inverse (libellé « Annulation : … », montants opposés, même pièce). ValidDate "
                   "d'une écriture validée = date de la clôture. Clôtures : ")
                + closures.join(QStringLiteral(", ")) + u'.';
        // Counts the entries that no closure has validated yet. The reader must learn that these
        // can still change, so either their number or the statement that there are none is
        // written.
        const qsizetype provisional = Accounting::provisionalEntryCount(input.entries);
        if (provisional != 0)
            lines << QStringLiteral(
                "- Écritures provisoires : les %1 écritures postérieures à la dernière clôture "
                "(après le %2) ne sont pas encore validées et peuvent encore changer ; leur "
                "ValidDate est la date d'enregistrement de la pièce (attribution du numéro "
                "pour une facture), au plus tôt celle de la dernière clôture.")
                         .arg(QString::number(provisional), day(input.closures.last().through, calendar));
        else
            lines << QStringLiteral("- Toutes les écritures de ce fichier sont validées par une clôture.");
        // Written whether or not provisional entries remain: it explains why EcritureDate can be
        // later than PieceDate, which a reader might otherwise take for an error.
        lines << QStringLiteral("- Pièce saisie après la clôture de sa période : enregistrée au premier jour "
                                "de la période ouverte "
                                "(EcritureDate), sa date réelle restant celle de la pièce (PieceDate) ; pour "
                                "un règlement, dont la "
                                "pièce est la facture réglée, la date réelle figure dans le libellé.");
    } else {
        // The closing rule would be untrue while no period is closed, so this text also says that
        // expenses and receipts can still be modified.
        lines << QStringLiteral(
            "- Numérotation et validation : les écritures sont classées dans l'ordre chronologique de leur "
            "validation et numérotées sans interruption. Une facture ou un avoir est validé quand Tavolin "
            "lui "
            "attribue son numéro définitif (il ne peut plus être modifié) ; une dépense ou un encaissement, "
            "sans "
            "état de brouillon, est validé à son enregistrement (BOFiP § 250), au plus tôt à sa date. "
            "ValidDate "
            "est cette date de validation.")
              << QStringLiteral(
                     "- Clôture : aucune période n'est encore close dans Tavolin ; les dépenses et les "
                     "encaissements restent modifiables jusqu'à la clôture de leur période.");
    }
    // Explains what PieceRef contains on either basis; section 2 sends the reader here. The
    // reference formats quoted must stay the same as those given to the entries, or the reader
    // cannot match a line with its document.
    lines << QStringLiteral(
        "- Pièces : facture ou avoir = son numéro (F-AAAA-NNNN, A-AAAA-NNNN) ; dépense = numéro de la "
        "facture du "
        "fournisseur, sinon « D » suivi de la date de la dépense et de 4 caractères de son identifiant dans "
        "Tavolin (D20260315-1A2B) ; recette sans facture = sa référence, sinon « R » suivi de sa date et de "
        "4 "
        "caractères de son identifiant. Le règlement d'une pièce porte la référence et la date de la pièce "
        "réglée. La liste des pièces (Pièces.csv) donne pour chacune son fichier justificatif.");
    // The cash rules speak of receipts and payments alone. The accrual rules add sales, purchases,
    // deposits and lettering, which have no counterpart when a document is booked on the day it is
    // paid.
    if (input.basis == AccountingBasis::cash) {
        lines << QStringLiteral(
            "- Comptabilité de trésorerie : seuls les encaissements et les paiements de l'exercice sont "
            "enregistrés, à leur date (journaux BQ et CA) ; une facture non encaissée ou une dépense pas "
            "encore "
            "payée n'y figure pas. Recette : banque au débit, produit (706 ou 707) et TVA collectée au "
            "crédit ; "
            "la TVA d'un encaissement est celle de la facture au prorata du montant encaissé, celle d'une "
            "recette sans facture celle du taux choisi sur la recette.")
              << QStringLiteral(
                     "- Dépense payée : charge de sa catégorie hors taxe et TVA déductible au débit, "
                     "banque au crédit ; part personnelle (usage mixte) au débit du compte de "
                     "l'exploitant (108).");
    } else {
        // The account numbers are written into the text, not read from the entries or from the
        // user's chart. A change in how entries are booked must be carried over here by hand.
        lines
            << QStringLiteral(
                   "- Ventes (VT) : client (411) au débit pour le TTC, produit (706 prestations de services, "
                   "707 ventes "
                   "de marchandises ; 706 pour une facture mêlant biens et services, faute de ventilation "
                   "par ligne) et "
                   "TVA collectée par taux (44571) au crédit, à la date d'émission. Avoir : écriture "
                   "inverse, lettrée "
                   "avec la facture qu'il annule ; une facture annulée reste comptabilisée avec son avoir.")
            << QStringLiteral(
                   "- Acomptes : une facture d'acompte porte son montant hors taxe au crédit du 4191 "
                   "(avances reçues) ; la facture de solde reprend au débit du 4191 les acomptes "
                   "qu'elle déduit.")
            << QStringLiteral("- TVA collectée enregistrée à la date de la facture ; pour une prestation de "
                              "services sans option pour les débits, elle n'est exigible qu'à l'encaissement "
                              "(le cabinet peut la reclasser en compte d'attente 4458).")
            << QStringLiteral(
                   "- Achats (AC) : charge de la catégorie de la dépense hors taxe et TVA déductible (44566) "
                   "au "
                   "débit, fournisseur (401) au crédit, à la date de la facture du fournisseur ; "
                   "immobilisation : compte 2xx, TVA sur immobilisations (44562) et fournisseur "
                   "d'immobilisations (404). Une dépense à payer reste au crédit du fournisseur jusqu'à son "
                   "paiement.")
            << QStringLiteral("- Règlements (BQ, CA) : banque (512) ou caisse (530) contre le client ou le "
                              "fournisseur, à la date du paiement.")
            << QStringLiteral("- Recette sans facture (BQ, CA) : banque (512) ou caisse (530) au débit, "
                              "produit hors taxe (706 ou 707) et TVA collectée (44571) au taux choisi sur la "
                              "recette au crédit, à sa date.")
            << QStringLiteral(
                   "- Lettrage automatique : une facture, ses avoirs et ses encaissements (code = numéro de "
                   "la "
                   "facture), ou une dépense et son paiement (code « D » + date + identifiant), quand leur "
                   "solde est nul à la date de clôture ; DateLet = date du dernier mouvement.")
            << QStringLiteral(
                   "- Part personnelle d'une dépense d'un entrepreneur individuel (usage mixte) : au "
                   "débit du compte de l'exploitant (108), TVA comprise. Une société n'a pas de part "
                   "personnelle.");
    }
    // Common to both bases. The reference to section 8 works because the warnings are printed
    // there, and the empty string at the end of the chain leaves a blank line before section 7.
    lines << QStringLiteral(
        "- Paiement de la TVA au Trésor : débit du 44551 (TVA à décaisser) contre la banque.")
          << QStringLiteral(
                 "- Devises : une pièce en devise est comptabilisée en euros d'après sa TVA en euros (taux "
                 "du jour "
                 "de la facture) ou, à défaut, d'après ses encaissements en euros ; Montantdevise et Idevise "
                 "donnent le montant dans la devise sur les lignes du client, des produits et de la TVA. Au "
                 "règlement, l'écart entre le montant reçu et la créance en euros va en 656 (perte) ou 756 "
                 "(gain "
                 "de change). Une pièce en devise sans montant en euros connu n'est pas comptabilisée (voir "
                 "8).")
          << QString();
}

} // namespace

// Collects each account once, in the order met, then sorts. Number and label together make the
// key, so an account relabelled during the year, say 706 under two labels, is listed twice, once
// for each label.
QList<Account> accountsUsed(const QList<Accounting::Entry>& entries)
{
    QList<Account> accounts;
    QSet<std::pair<QString, QString>> seen;
    for (const auto& entry : entries)
        for (const auto& line : entry.lines)
            if (!seen.contains({line.account.number, line.account.label})) {
                seen.insert({line.account.number, line.account.label});
                accounts.append(line.account);
            }
    // Numbers are text and sort character by character, so 44571 comes before 512 although it is
    // the larger number. This groups accounts by class, as a chart of accounts does. Labels decide
    // between equal numbers.
    std::sort(accounts.begin(), accounts.end(), [](const Account& a, const Account& b) {
        return a.number != b.number ? a.number < b.number : a.label < b.label;
    });
    return accounts;
}

// Lines without an auxiliary code are passed over. The map both removes duplicates and gives the
// order by code, so no sort is needed.
QList<std::pair<QString, QString>> auxiliaryAccounts(const QList<Accounting::Entry>& entries)
{
    QMap<QString, QString> codes;
    for (const auto& entry : entries)
        for (const auto& line : entry.lines)
            if (!line.auxNumber.isEmpty() && !codes.contains(line.auxNumber))
                codes.insert(line.auxNumber, line.auxLabel);
    QList<std::pair<QString, QString>> pairs;
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        pairs.append({it.key(), it.value()});
    return pairs;
}

// Builds the whole notice from its input and the calendar. It writes no file and reads no clock:
// the date shown comes from writtenAt, so the same input gives the same text in the same language.
QString notice(const NoticeInput& input, const Calendar& calendar)
{
    const bool cash = input.basis == AccountingBasis::cash;
    // Counts the lines of all entries, that is the data records. The header is left out, which is
    // why the heading adds "plus la ligne des noms de zones": 2 entries of 3 lines each give "2
    // écritures, 6 lignes".
    qsizetype lineCount = 0;
    for (const auto& entry : input.entries)
        lineCount += entry.lines.size();
    // The closing date appears twice in the heading, through the repeated %2.
    const QString end = day(input.fiscalYear.end, calendar);

    QStringList lines;
    // The company name and SIREN are filled in by a single arg() call, so a "%2" within the name
    // stays as typed. An empty string adds a blank line between sections.
    lines << QStringLiteral("DESCRIPTION DU FICHIER DES ÉCRITURES COMPTABLES (FEC)")
          << QStringLiteral("Article A47 A-1 du livre des procédures fiscales ; BOI-CF-IOR-60-40-20.")
          << QString() << QStringLiteral("Entreprise : %1 - SIREN %2").arg(input.legalName, input.siren)
          << QStringLiteral("Exercice : du %1 au %2 (date de clôture : %2)")
                 .arg(day(input.fiscalYear.start, calendar), end)
          << QStringLiteral("Fichier : %1 - %2 écritures, %3 lignes, plus la ligne des noms de zones")
                 .arg(input.fileName, QString::number(input.entries.size()), QString::number(lineCount))
          << (cash ? QStringLiteral("Comptabilité : de trésorerie (bénéfices non commerciaux, déclaration "
                                    "contrôlée) - art. A47 A-1, VIII 7°, 22 zones.")
                   : QStringLiteral(
                       "Comptabilité : d'engagement (créances et dettes à la date des factures) - "
                       "art. A47 A-1, VII 1°, 18 zones."))
          << QStringLiteral("Produit par Tavolin")
            + (input.version.isEmpty() ? QString() : u' ' + input.version)
            + QStringLiteral(" le %1, à partir des factures, avoirs, encaissements et dépenses enregistrés.")
                  .arg(day(input.writtenAt, calendar))
          << QString();

    // Describes the format in words. validate() tests many of the same points, such as CR LF, two
    // decimals and blanks instead of "0", so a change of format concerns both texts and checks.
    lines << QStringLiteral("1. FORMAT")
          << QStringLiteral(
                 "- Fichier à plat, enregistrements de longueur variable ; la première ligne donne le "
                 "nom des zones.")
          << QStringLiteral(
                 "- Séparateur de zones : tabulation. Fin d'enregistrement : retour chariot puis fin de "
                 "ligne (CR LF).")
          << QStringLiteral(
                 "- Jeu de caractères : ISO 8859-15 (Latin-9). Les caractères absents de ce jeu sont "
                 "remplacés par leur équivalent le plus proche (guillemets et tirets typographiques, "
                 "espaces insécables, lettres d'autres alphabets) ; aucune valeur ne contient de "
                 "tabulation ni de fin de ligne.")
          << QStringLiteral(
                 "- Montants : virgule décimale, deux décimales, sans séparateur de milliers. Debit et "
                 "Credit sont toujours renseignés (0,00 du côté non concerné).")
          << QStringLiteral("- Dates : AAAAMMJJ. Zones « à blanc si non utilisé » : vides (jamais « 0 » ni "
                            "espace).")
          << QString();

    lines << QStringLiteral("2. ZONES");
    // The same list gives the file its header, so the number printed is the zone's position in a
    // record: the first zone is 1, the last 18 or 22.
    const QStringList& zones = zoneNames(input.basis);
    for (qsizetype i = 0; i < zones.size(); ++i)
        lines << QStringLiteral("%1. %2 : %3")
                     .arg(QString::number(i + 1), zones[i],
                         zoneDescription(zones[i], input.basis, input.entries.size()));
    lines << QString();

    // The four journals are listed even when the entries use only some of them, and on either
    // basis.
    lines << QStringLiteral("3. JOURNAUX")
          << QStringLiteral("- VT Ventes : factures et avoirs émis, à leur date d'émission")
          << QStringLiteral(
                 "- AC Achats : factures des fournisseurs (dépenses et immobilisations), à leur date")
          << QStringLiteral("- BQ Banque : encaissements et paiements par banque (virement, carte, chèque, "
                            "prélèvement, plateformes), à leur date")
          << QStringLiteral("- CA Caisse : encaissements et paiements en espèces, à leur date") << QString();

    // ModeRglt is a zone of the cash basis, so its codes are explained there only. The accrual
    // text keeps the number 4 for settlements in general, so the numbers of the later sections do
    // not move.
    if (cash) {
        lines << QStringLiteral("4. MODES DE RÈGLEMENT (ModeRglt)");
        // A hand-written list, in the order to print. A payment method added to the enum does not
        // appear until it is added here, and the compiler will not point that out.
        for (const PaymentMethod method : {PaymentMethod::transfer, PaymentMethod::directDebit,
                 PaymentMethod::card, PaymentMethod::cheque, PaymentMethod::cash, PaymentMethod::paypal,
                 PaymentMethod::stripe, PaymentMethod::appStore, PaymentMethod::other})
            lines << QStringLiteral("- %1 : %2").arg(settlementCode(method), methodName(method));
    } else {
        lines << QStringLiteral("4. RÈGLEMENTS")
              << QStringLiteral(
                     "- Espèces : journal CA, compte de caisse ; tous les autres modes (virement, "
                     "prélèvement, carte, chèque, PayPal, Stripe, versements d'Apple) : journal BQ, "
                     "compte de banque.");
    }
    lines << QString();

    lines << QStringLiteral("5. COMPTES UTILISÉS");
    const QList<Account> accounts = accountsUsed(input.entries);
    // A year without entries still gets its heading and this line, so the section does not look
    // cut short.
    if (accounts.isEmpty()) lines << QStringLiteral("- Aucun (aucune écriture sur l'exercice).");
    for (const auto& account : accounts)
        lines << QStringLiteral("- ") + account.number + u' ' + account.label;
    const auto auxiliaries = auxiliaryAccounts(input.entries);
    // The explanation of the codes is written only when a line carries one; otherwise the section
    // ends with the accounts.
    if (!auxiliaries.isEmpty()) {
        lines << QStringLiteral(
            "Comptes auxiliaires (codes tirés du nom : C = client, F = fournisseur ; en cas de "
            "doublon, le tiers le plus ancien garde le code, les suivants y ajoutent 2, 3…) :");
        // A code without a label is printed alone, without a trailing space.
        for (const auto& [code, label] : auxiliaries)
            lines << QStringLiteral("- ") + code + (label.isEmpty() ? QString() : u' ' + label);
    }
    lines << QString();

    // Supplies section 6 with its heading and closing blank line, so neither is added here.
    appendRules(lines, input, calendar);

    // Fixed text, the same for either basis. It tells the accountant which entries must come from
    // the firm's own books.
    lines << QStringLiteral("7. CE QUE LE FICHIER NE CONTIENT PAS")
          << QStringLiteral(
                 "- Écritures d'à-nouveaux (reprise des soldes de l'exercice précédent) : Tavolin ne "
                 "tient ni bilan ni balance ; le cabinet les reprend de sa propre comptabilité (BOFiP § "
                 "110).")
          << QStringLiteral(
                 "- Dotations aux amortissements, cessions d'immobilisations, liquidation de la TVA "
                 "(virement des 44571 et 44566 au 44551), opérations de clôture, paie : passées par le "
                 "cabinet.")
          << QString();

    // Comes last and is written even with nothing to report: "Aucun" tells the reader that there
    // were no warnings, rather than leaving it in doubt.
    lines << QStringLiteral("8. AVERTISSEMENTS");
    if (input.warnings.isEmpty()) lines << QStringLiteral("- Aucun.");
    for (const auto& warning : input.warnings)
        lines << QStringLiteral("- ") + warning.text();

    // join() puts CR LF between the lines only, so the last one gets its own here. A line appended
    // above must not contain a line break itself, or it would bring in an ending of another kind.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace tavolin::FEC
