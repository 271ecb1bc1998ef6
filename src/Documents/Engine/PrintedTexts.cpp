/*
 * Builds the wording printed on quotes, invoices and credit notes, and works out which language a
 * new document starts in. The French literal serves as the key of its own translation: it is
 * looked up for the document's language, then its numbered places are filled. Two recognisers
 * rebuild a text with the very functions that write it and compare a line with the result, so
 * writing and recognising follow the same wording. Mentions pass through withTranslation, which
 * keeps the French first. The language rules look at documents that already exist before they turn
 * to the stored default.
 */
#include "Documents/Engine/PrintedTexts.h"

#include "Documents/Engine/DocumentState.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"

namespace tavolin {

// The invoice type counts only for invoices: quotes and credit notes return from the first switch
// whatever type they are passed. A standard invoice leaves both switches and takes the plain title
// at the end.
QString documentTypeTitle(DocumentKind kind, InvoiceType invoiceType, AppLanguage language)
{
    switch (kind) {
    case DocumentKind::quote:
        return LD("Devis", language);
    case DocumentKind::creditNote:
        return LD("Avoir", language);
    case DocumentKind::invoice:
        break;
    }
    switch (invoiceType) {
    case InvoiceType::deposit:
        return LD("Facture d'acompte", language);
    case InvoiceType::final:
        return LD("Facture de solde", language);
    case InvoiceType::standard:
        break;
    }
    return LD("Facture", language);
}

QString projectTitleText(AppLanguage language)
{
    return LD("Projet de facture", language);
}

QString projectNumberText(AppLanguage language)
{
    return LD("Projet", language);
}

QString draftText(AppLanguage language)
{
    return LD("Brouillon", language);
}

QString projectBannerText(AppLanguage language)
{
    return LD("Projet – ne vaut pas facture", language);
}

QString supersededText(AppLanguage language)
{
    return LD("Remplacé", language);
}

QString timeSpentText(AppLanguage language)
{
    return LD("Temps passé", language);
}

QString versionNoteText(int version, const Instant& previousDate, AppLanguage language)
{
    // Version 3 names version 2 as the one it replaces, so the text makes sense from version 2 up.
    // The three values go in through one arg call, which fills all places in a single pass: a
    // percent sign followed by a digit inside a value is not taken for another place.
    return LD("Version %1 — remplace la version %2 du %3", language)
        .arg(
            QString::number(version), QString::number(version - 1), documentDateText(previousDate, language));
}

QString creditNoteReference(const QString& invoiceNumber, AppLanguage language)
{
    return LD("Avoir sur facture %1", language).arg(invoiceNumber);
}

QString cancelsInvoiceNote(const QString& number, const Instant& date, AppLanguage language)
{
    return LD("Annule la facture %1 du %2.", language).arg(number, documentDateText(date, language));
}

QString replacesInvoiceNote(const QString& number, const QString& creditNote, AppLanguage language)
{
    return LD("Remplace la facture n° %1, annulée par l'avoir n° %2.", language).arg(number, creditNote);
}

QString depositLineLabel(const QString& percent, const QString& quoteNumber, AppLanguage language)
{
    return LD("Acompte de %1 sur le devis %2", language).arg(percent, quoteNumber);
}

QString depositOnQuoteNote(const QString& quoteNumber, AppLanguage language)
{
    return LD("Acompte à valoir sur le devis %1.", language).arg(quoteNumber);
}

QString depositDeductionLabel(const QString& depositNumber, AppLanguage language)
{
    return LD("Acompte déjà facturé (%1)", language).arg(depositNumber);
}

QString accordingToQuoteNote(const QString& number, AppLanguage language)
{
    return LD("Selon devis %1.", language).arg(number);
}

// The label may have been written in another language than the one now in use, so the expected
// text is rebuilt for each language and must match exactly once outer spaces and tabs are gone. A
// label retouched by hand is therefore no longer recognised.
bool isDepositDeductionLabel(const QString& label, const QString& depositNumber)
{
    const QString trimmed = trimmedSpacesAndTabs(label);
    // Spares building the label in every language for the many lines that don't name this deposit.
    if (!trimmed.contains(depositNumber)) return false;
    for (const AppLanguage language : AppLanguage::allCases())
        if (trimmed == depositDeductionLabel(depositNumber, language)) return true;
    return false;
}

// The numbers in the line are unknown, so the note is built with two control characters in their
// place and cut there into fixed parts. In French these are "Remplace la facture n° ", then ",
// annulée par l'avoir n° ", then the final full stop.
bool isReplacesInvoiceNote(const QString& line, AppLanguage language)
{
    const QString first(QChar(0x0001));
    const QString second(QChar(0x0002));
    const QString pattern = replacesInvoiceNote(first, second, language);
    const qsizetype firstAt = pattern.indexOf(first);
    const qsizetype secondAt = pattern.indexOf(second);
    // The cuts below need both marks, the invoice's before the credit note's; otherwise the length
    // of the middle part would come out negative, which mid() reads as "up to the end".
    if (firstAt < 0 || secondAt < 0 || secondAt < firstAt + 1) return false;
    const QString prefix = pattern.left(firstAt);
    const QString middle = pattern.mid(firstAt + 1, secondAt - firstAt - 1);
    const QString suffix = pattern.mid(secondAt + 1);
    const QString trimmed = trimmedSpacesAndTabs(line);
    if (!trimmed.startsWith(prefix) || !trimmed.endsWith(suffix)) return false;
    // On a short line the prefix and the suffix could match overlapping characters; this keeps the
    // length taken below above zero.
    if (trimmed.size() <= prefix.size() + suffix.size()) return false;
    // The middle part may stand anywhere between the two ends, since the length of the first
    // number is not known. The numbers themselves are not checked.
    return trimmed.mid(prefix.size(), trimmed.size() - prefix.size() - suffix.size()).contains(middle);
}

// A translation identical to the French text is dropped, so the same sentence is not printed
// twice.
QString withTranslation(const QString& text, const QString& translation, AppLanguage language)
{
    if (language == AppLanguage::french || translation == text) return text;
    return text + u'\n' + translation;
}

QString mentionWithTranslation(
    const QString& text, const std::optional<QString>& translation, AppLanguage language)
{
    // A blank translation counts as none. When the French text is the blank one, the translation
    // is returned alone, before withTranslation looks at the language, so this holds for a French
    // document too.
    if (!translation || trimmedWhitespace(*translation).isEmpty()) return text;
    if (trimmedWhitespace(text).isEmpty()) return *translation;
    return withTranslation(text, *translation, language);
}

namespace {

// Takes the French text as a value and looks up its translation in the documents table, so a
// caller writes the sentence once instead of once per language.
QString translated(const QString& french, AppLanguage language)
{
    return withTranslation(
        french, localized(french, QString::fromLatin1(documentsTable), language), language);
}

} // namespace

// Each sentence appears twice, as the French line and as the key of its translation. Change both
// together, or a French document would print two differing lines. The mixed category leaves the
// switch for the last return.
QString operationCategoryText(OperationCategory category, AppLanguage language)
{
    switch (category) {
    case OperationCategory::services:
        return withTranslation(LD("Catégorie de l'opération : Prestations de services", AppLanguage::french),
            LD("Catégorie de l'opération : Prestations de services", language), language);
    case OperationCategory::goods:
        return withTranslation(LD("Catégorie de l'opération : Livraison de biens", AppLanguage::french),
            LD("Catégorie de l'opération : Livraison de biens", language), language);
    case OperationCategory::mixed:
        break;
    }
    return withTranslation(
        LD("Catégorie de l'opération : Livraison de biens et prestations de services", AppLanguage::french),
        LD("Catégorie de l'opération : Livraison de biens et prestations de services", language), language);
}

QString vatOnDebitsText(AppLanguage language)
{
    return withTranslation(LD("Option pour le paiement de la taxe d'après les débits", AppLanguage::french),
        LD("Option pour le paiement de la taxe d'après les débits", language), language);
}

QString recoveryIndemnityText(AppLanguage language)
{
    return translated(
        LD("Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €.",
            AppLanguage::french),
        language);
}

QString insuranceMentionText(const QString& insurance, AppLanguage language)
{
    // Unlike the other mentions, this one stays on a single line: the two headings are joined by a
    // slash and the insurance text follows once, as it was given. The space before the colon is
    // kept for French only.
    if (language == AppLanguage::french) return QStringLiteral("Assurance professionnelle : ") + insurance;
    return QStringLiteral("Assurance professionnelle / ") + LD("Assurance professionnelle", language)
        + QStringLiteral(": ") + insurance;
}

QString documentDateText(const Instant& date, AppLanguage language)
{
    // The current calendar decides which day the instant falls on; the language only sets the
    // order and the separators of the parts.
    return dayText(Calendar::current().day(date), QStringLiteral("ddMMy"), language.locale());
}

QString moneyText(qint64 cents, const QString& currencyCode, AppLanguage language)
{
    return NumberFormats::currencyText(cents, currencyCode, language.locale());
}

QString currencyMenuLabel(const QString& currencyCode)
{
    QString name = NumberFormats::currencyName(currencyCode, AppLanguage::current().locale());
    // A currency without a known name shows its code twice, as in "XYZ — XYZ". The code may be
    // empty as well, hence the second test before the first character is touched.
    if (name.isEmpty()) name = currencyCode;
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return currencyCode + QStringLiteral(" — ") + name;
}

// clang-format off
std::optional<QString> consumerLanguageWarning(DocumentKind kind, AppLanguage language, bool isConsumer)
{
    if (language == AppLanguage::french || !isConsumer) return std::nullopt;
    // A credit note gets the invoice wording, as only quotes have a text of their own.
    if (kind == DocumentKind::quote)
        return L("Client particulier : le devis doit être rédigé en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.");
    return L("Client particulier : la facture doit être rédigée en français (loi n° 94-665 du 4 août 1994, art. 2) ; une traduction peut l'accompagner.");
}
// clang-format on

namespace {

// The latest created document of the list; the first met wins equal instants.
const Document* latestCreated(const QList<Document*>& documents, const Document* excluding)
{
    const Document* latest = nullptr;
    for (const Document* document : documents) {
        // Compared by identifier, not by address, so another object standing for the same document
        // is left out too.
        if (excluding && document->id() == excluding->id()) continue;
        if (!latest || document->createdAt() > latest->createdAt()) latest = document;
    }
    return latest;
}

} // namespace

// An empty result means that there is no client, or no document of theirs besides the excluded
// one, and leaves the fallback to the caller.
std::optional<AppLanguage> defaultPrintLanguage(const Client* client, const Document* excluding)
{
    if (!client) return std::nullopt;
    const Document* latest = latestCreated(client->documents(), excluding);
    if (!latest) return std::nullopt;
    return printLanguage(*latest);
}

// A null pointer selects the standard user defaults.
AppLanguage defaultDocumentLanguage(const UserDefaults* defaults)
{
    if (defaults) return AppLanguage::defaultDocumentLanguage(*defaults);
    return AppLanguage::defaultDocumentLanguage(UserDefaults::standard());
}

// Goes from the most specific source to the least: the latest invoice this recurrence generated,
// then the client's latest document, then the default. A language changed on a generated invoice
// thus carries over to the next one, as long as that invoice is the latest.
AppLanguage printLanguage(
    const RecurringInvoice& recurring, StoreContext& context, const UserDefaults* defaults)
{
    const QUuid id = recurring.id();
    const QList<Document*> generated
        = context.fetch<Document>([&](const Document& document) { return document.recurringID() == id; });
    if (const Document* latest = latestCreated(generated, nullptr)) return printLanguage(*latest);
    if (auto language = defaultPrintLanguage(recurring.client())) return *language;
    return defaultDocumentLanguage(defaults);
}

const QLocale& frenchLocale()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QLocale locale(QStringLiteral("fr_FR"));
    return locale;
}

} // namespace tavolin
