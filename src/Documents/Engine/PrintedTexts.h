// The fixed wording printed on quotes, invoices and credit notes, in the document's print language.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"
#include "Foundation/OperationCategory.h"
#include "Model/Document.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace tavolin {

class Client;
class Document;
class RecurringInvoice;
class StoreContext;
class UserDefaults;

// Titles and the words that stand in for a missing number.
QString documentTypeTitle(DocumentKind kind, InvoiceType invoiceType, AppLanguage language);
QString projectTitleText(AppLanguage language);
QString projectNumberText(AppLanguage language);
QString draftText(AppLanguage language);
QString projectBannerText(AppLanguage language);
QString supersededText(AppLanguage language);
QString timeSpentText(AppLanguage language);

// Notes and line labels that the engine writes into derived documents.
QString versionNoteText(int version, const Instant& previousDate, AppLanguage language);
QString creditNoteReference(const QString& invoiceNumber, AppLanguage language);
QString cancelsInvoiceNote(const QString& number, const Instant& date, AppLanguage language);
QString replacesInvoiceNote(const QString& number, const QString& creditNote, AppLanguage language);
QString depositLineLabel(const QString& percent, const QString& quoteNumber, AppLanguage language);
QString depositOnQuoteNote(const QString& quoteNumber, AppLanguage language);
QString depositDeductionLabel(const QString& depositNumber, AppLanguage language);
QString accordingToQuoteNote(const QString& number, AppLanguage language);
// Whether one line of notes is a replacement note of that language, whatever numbers it names.
bool isReplacesInvoiceNote(const QString& line, AppLanguage language);
// Whether a line's label is the deduction of that deposit invoice, in any of the languages.
bool isDepositDeductionLabel(const QString& label, const QString& depositNumber);

// Mentions: the French text, then its translation on the next line for a foreign document.
QString withTranslation(const QString& text, const QString& translation, AppLanguage language);
QString mentionWithTranslation(
    const QString& text, const std::optional<QString>& translation, AppLanguage language);
QString operationCategoryText(OperationCategory category, AppLanguage language);
QString vatOnDebitsText(AppLanguage language);
QString recoveryIndemnityText(AppLanguage language);
QString insuranceMentionText(const QString& insurance, AppLanguage language);

// Dates (14/02/2025, 14.02.2025) and amounts in the language's conventions.
QString documentDateText(const Instant& date, AppLanguage language);
QString moneyText(qint64 cents, const QString& currencyCode, AppLanguage language);
// "USD — Dollar des États-Unis", in the interface language.
QString currencyMenuLabel(const QString& currencyCode);
// The editor's warning when a document for an individual is not in French; none otherwise.
std::optional<QString> consumerLanguageWarning(DocumentKind kind, AppLanguage language, bool isConsumer);

// The print language of the client's latest document, leaving `excluding` out.
std::optional<AppLanguage> defaultPrintLanguage(const Client* client, const Document* excluding = nullptr);
// The print language of the next invoice a recurring invoice generates.
AppLanguage printLanguage(
    const RecurringInvoice& recurring, StoreContext& context, const UserDefaults* defaults = nullptr);
// The language of a new document when nothing else decides it.
AppLanguage defaultDocumentLanguage(const UserDefaults* defaults);

// The locale of the outputs that stay French whatever the interface language.
const QLocale& frenchLocale();

} // namespace tavolin
