/*
 * Resolves the company's texts per kind and language. French texts live in the company's own
 * fields, while other languages live in a list of entries keyed by language code. A foreign read
 * takes the stored translation unless it is blank, then the built-in default, which for the
 * penalty and discount mentions depends on the exact French wording. Writing mirrors this: a text
 * equal to its default is stored as empty, so later reads fall through to the default again.
 */
#include "Documents/Engine/CompanyTexts.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/Company.h"

namespace tavolin {

// The mentions and messages stay one literal each, as they are written and looked up.
// clang-format off
std::optional<QString> standardMentionTranslation(const QString& text, AppLanguage language)
{
    if (text == u"TVA non applicable, art. 293 B du CGI") return LD("TVA non applicable, art. 293 B du CGI", language);
    if (text == u"TVA non applicable, art. L. 233-3 du CIBS")
        return LD("TVA non applicable, art. L. 233-3 du CIBS", language);
    if (text == u"Exonération de TVA, article 262 I du CGI") return LD("Exonération de TVA, article 262 I du CGI", language);
    if (text == u"Autoliquidation") return LD("Autoliquidation", language);
    if (text == u"Pénalités de retard : trois fois le taux d'intérêt légal.")
        return LD("Pénalités de retard : trois fois le taux d'intérêt légal.", language);
    // The former and the current discount wording share one translation, so a company that still
    // stores the old sentence gets the same foreign text.
    if (text == QStringView(formerDiscountText) || text == QStringView(currentDiscountText))
        return LD("Escompte pour paiement anticipé : néant", language);
    if (text == u"Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. 217-3 et suivants du code de la consommation).")
        return LD("Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. 217-3 et suivants du code de la consommation).", language);
    // A French mention that was reworded, even by one character, ends here and has no built-in
    // translation.
    return std::nullopt;
}

std::optional<QString> defaultMailBody(DocumentKind kind, bool isReminder, AppLanguage language)
{
    // The index into the arrays below: 0 for a quote, 1 for an invoice, 2 for a reminder. A
    // reminder wins over the kind, so even a quote asked for as a reminder gives 2. Each array
    // must keep this order.
    const int message = isReminder ? 2 : kind == DocumentKind::quote ? 0 : 1;
    switch (language) {
    case AppLanguage::french:
        // None tells the caller that French messages come from elsewhere, namely the company's own
        // fields or frenchDefault.
        return std::nullopt;
    case AppLanguage::english: {
        // Built on the first call and kept. The words in braces are the same in each language, so
        // translating a message must leave them as they are.
        static const QString texts[] = {
            QStringLiteral("Hello,\n\nPlease find attached our quote {numero} for {montant}.\n\nKind regards,\n\n{entreprise}"),
            QStringLiteral("Hello,\n\nPlease find attached invoice {numero} for {montant}, due by {echeance}.\n\nThank you for your business,\n\n{entreprise}"),
            QStringLiteral("Hello,\n\nUnless we are mistaken, invoice {numero} for {montant}, due on {echeance}, is still unpaid. Please find it attached again.\n\nIf payment has been made in the meantime, please disregard this message.\n\nKind regards,\n\n{entreprise}"),
        };
        return texts[message];
    }
    case AppLanguage::spanish: {
        static const QString texts[] = {
            QStringLiteral("Buenos días:\n\nLe adjuntamos nuestro presupuesto {numero} por un importe de {montant}.\n\nQuedamos a su disposición para cualquier consulta.\n\nAtentamente,\n\n{entreprise}"),
            QStringLiteral("Buenos días:\n\nLe adjuntamos la factura {numero} por un importe de {montant}, pagadera a más tardar el {echeance}.\n\nGracias por su confianza.\n\nAtentamente,\n\n{entreprise}"),
            QStringLiteral("Buenos días:\n\nSalvo error por nuestra parte, la factura {numero} por un importe de {montant}, vencida el {echeance}, sigue pendiente de pago. Se la adjuntamos de nuevo.\n\nSi ya ha realizado el pago, le rogamos que no tenga en cuenta este mensaje.\n\nAtentamente,\n\n{entreprise}"),
        };
        return texts[message];
    }
    case AppLanguage::german: {
        static const QString texts[] = {
            QStringLiteral("Guten Tag,\n\nanbei erhalten Sie unser Angebot {numero} über {montant}.\n\nFür Rückfragen stehen wir Ihnen gerne zur Verfügung.\n\nMit freundlichen Grüßen\n\n{entreprise}"),
            QStringLiteral("Guten Tag,\n\nanbei erhalten Sie die Rechnung {numero} über {montant}, zahlbar bis spätestens {echeance}.\n\nVielen Dank für Ihr Vertrauen.\n\nMit freundlichen Grüßen\n\n{entreprise}"),
            QStringLiteral("Guten Tag,\n\nsofern wir nichts übersehen haben, ist die Rechnung {numero} über {montant}, fällig am {echeance}, noch nicht beglichen. Sie finden sie erneut im Anhang.\n\nSollten Sie die Zahlung inzwischen veranlasst haben, betrachten Sie diese Nachricht bitte als gegenstandslos.\n\nMit freundlichen Grüßen\n\n{entreprise}"),
        };
        return texts[message];
    }
    }
    return std::nullopt;
}

// clang-format on

namespace CompanyTexts {

namespace {

// Gives a reference into the entry, so the same function serves reading and writing. It is valid
// only as long as the entry itself: copy the text out before the entry goes or its list changes.
QString& field(CompanyLanguageTexts& texts, CompanyTextKind kind)
{
    switch (kind) {
    case CompanyTextKind::quoteEmail:
        return texts.quoteEmail;
    case CompanyTextKind::invoiceEmail:
        return texts.invoiceEmail;
    case CompanyTextKind::reminderEmail:
        return texts.reminderEmail;
    case CompanyTextKind::latePenalty:
        return texts.latePenalty;
    case CompanyTextKind::discount:
        return texts.discount;
    case CompanyTextKind::footer:
        break;
    }
    return texts.footer;
}

// The language code is left out on purpose: an entry with only a code holds no text and can be
// removed. A new text field must be added here as well, or an entry holding only that text would
// be dropped by setText.
bool isEmpty(const CompanyLanguageTexts& texts)
{
    return texts.quoteEmail.isEmpty() && texts.invoiceEmail.isEmpty() && texts.reminderEmail.isEmpty()
        && texts.latePenalty.isEmpty() && texts.discount.isEmpty() && texts.footer.isEmpty();
}

std::optional<QString> nonBlank(const std::optional<QString>& text)
{
    // Blanks are trimmed only for the test, and a text that passes is returned with its blanks
    // intact.
    if (text && !trimmedWhitespace(*text).isEmpty()) return text;
    return std::nullopt;
}

} // namespace

// clang-format off
std::optional<QString> frenchDefault(CompanyTextKind kind)
{
    switch (kind) {
    case CompanyTextKind::quoteEmail:
        return QStringLiteral("Bonjour,\n\nVeuillez trouver ci-joint notre devis {numero} d'un montant de {montant}.\n\nRestant à votre disposition,\n\n{entreprise}");
    case CompanyTextKind::invoiceEmail:
        return QStringLiteral("Bonjour,\n\nVeuillez trouver ci-joint la facture {numero} d'un montant de {montant}, payable au plus tard le {echeance}.\n\nMerci de votre confiance,\n\n{entreprise}");
    case CompanyTextKind::reminderEmail:
        return QStringLiteral("Bonjour,\n\nSauf erreur de notre part, la facture {numero} d'un montant de {montant}, échue le {echeance}, reste à régler. Vous la trouverez de nouveau ci-jointe.\n\nSi le règlement a été fait entre-temps, merci de ne pas tenir compte de ce message.\n\nCordialement,\n\n{entreprise}");
    // Penalty, discount and footer have no French default, which is why resetText leaves them
    // untouched in French.
    default:
        return std::nullopt;
    }
}
// clang-format on

QString frenchText(const Company& company, CompanyTextKind kind)
{
    switch (kind) {
    case CompanyTextKind::quoteEmail:
        return company.emailQuoteTemplate();
    case CompanyTextKind::invoiceEmail:
        return company.emailInvoiceTemplate();
    case CompanyTextKind::reminderEmail:
        return company.emailReminderTemplate();
    case CompanyTextKind::latePenalty:
        return company.latePenaltyText();
    case CompanyTextKind::discount: {
        const QString text = company.discountText();
        // The old wording is replaced on reading only, and the company's field keeps what it
        // holds. builtInDefault receives the replaced text when called with this result.
        return text == QStringView(formerDiscountText) ? QString::fromUtf16(currentDiscountText) : text;
    }
    case CompanyTextKind::footer:
        break;
    }
    return company.footerNote();
}

std::optional<QString> storedTranslation(const Company& company, CompanyTextKind kind, AppLanguage language)
{
    // Each entry is copied because field takes a non-const reference. The returned text is a copy
    // too, so it outlives the loop.
    for (CompanyLanguageTexts entry : company.languageTexts()) {
        // An entry whose field is empty gives an empty text, not none. Callers pass the result
        // through nonBlank to treat both alike.
        if (entry.languageCode == language.rawValue()) return field(entry, kind);
    }
    return std::nullopt;
}

std::optional<QString> builtInDefault(CompanyTextKind kind, AppLanguage language, const QString& frenchText)
{
    if (language == AppLanguage::french) return std::nullopt;
    switch (kind) {
    case CompanyTextKind::quoteEmail:
        return defaultMailBody(DocumentKind::quote, false, language);
    case CompanyTextKind::invoiceEmail:
        return defaultMailBody(DocumentKind::invoice, false, language);
    case CompanyTextKind::reminderEmail:
        return defaultMailBody(DocumentKind::invoice, true, language);
    case CompanyTextKind::latePenalty:
    case CompanyTextKind::discount:
        // The mention is looked up by its French wording, so changing the French text can change
        // or remove the foreign default. "Pénalités de retard : trois fois le taux d'intérêt
        // légal." has a translation, while a version with another rate has none.
        return standardMentionTranslation(frenchText, language);
    case CompanyTextKind::footer:
        break;
    }
    return std::nullopt;
}

std::optional<QString> documentText(const Company& company, CompanyTextKind kind, AppLanguage language)
{
    if (language == AppLanguage::french) return std::nullopt;
    // A translation made only of blanks counts as missing and gives way to the default.
    if (auto stored = nonBlank(storedTranslation(company, kind, language))) return stored;
    return builtInDefault(kind, language, frenchText(company, kind));
}

QString text(const Company& company, CompanyTextKind kind, AppLanguage language)
{
    if (language == AppLanguage::french) return frenchText(company, kind);
    // A foreign text with neither translation nor default shows as empty. Unlike translatedText,
    // no French text is put in its place.
    return documentText(company, kind, language).value_or(QString());
}

void setText(Company& company, const QString& text, CompanyTextKind kind, AppLanguage language)
{
    if (language == AppLanguage::french) {
        switch (kind) {
        case CompanyTextKind::quoteEmail:
            company.setEmailQuoteTemplate(text);
            return;
        case CompanyTextKind::invoiceEmail:
            company.setEmailInvoiceTemplate(text);
            return;
        case CompanyTextKind::reminderEmail:
            company.setEmailReminderTemplate(text);
            return;
        case CompanyTextKind::latePenalty:
            company.setLatePenaltyText(text);
            return;
        case CompanyTextKind::discount:
            company.setDiscountText(text);
            return;
        case CompanyTextKind::footer:
            company.setFooterNote(text);
            return;
        }
        return;
    }
    QString stored = text;
    // The comparison is exact, and a kind without a default never matches, so a footer is kept as
    // typed. Storing the default as empty keeps it following the built-in wording: with an English
    // quote message saved unchanged, the entry holds nothing and reads go on to defaultMailBody.
    if (builtInDefault(kind, language, frenchText(company, kind)) == text) stored.clear();
    QList<CompanyLanguageTexts> entries = company.languageTexts();
    const QString code = language.rawValue();
    auto entry = std::find_if(entries.begin(), entries.end(),
        [&](const CompanyLanguageTexts& candidate) { return candidate.languageCode == code; });
    if (entry != entries.end()) {
        field(*entry, kind) = stored;
        // Only this kind was changed, so the entry stays while another kind still has a text. The
        // iterator is not used after the erase.
        if (isEmpty(*entry)) entries.erase(entry);
    } else {
        // With no entry and nothing to store, the company is left unwritten.
        if (stored.isEmpty()) return;
        CompanyLanguageTexts added;
        added.languageCode = code;
        field(added, kind) = stored;
        entries.append(added);
    }
    // The edits above were made on a copy of the list, and reach the company only here.
    company.setLanguageTexts(entries);
}

void resetText(Company& company, CompanyTextKind kind, AppLanguage language)
{
    if (language != AppLanguage::french) {
        // An empty text clears the stored translation, so the next read finds the built-in
        // default, if there is one.
        setText(company, QString(), kind, language);
        return;
    }
    if (auto french = frenchDefault(kind)) setText(company, *french, kind, language);
}

QString translatedText(const Company& company, CompanyTextKind kind, AppLanguage language)
{
    if (language != AppLanguage::french) {
        if (auto stored = nonBlank(storedTranslation(company, kind, language))) return *stored;
        // The French text serves only to look up the mentions, while the mail kinds ignore it.
        if (auto builtIn = builtInDefault(kind, language, frenchText(company, kind))) return *builtIn;
    }
    return frenchText(company, kind);
}

CompanyTextKind mailKind(DocumentKind kind, bool isReminder)
{
    // The reminder is tested first because it applies whatever the document kind.
    if (isReminder) return CompanyTextKind::reminderEmail;
    return kind == DocumentKind::quote ? CompanyTextKind::quoteEmail : CompanyTextKind::invoiceEmail;
}

} // namespace CompanyTexts

} // namespace tavolin
