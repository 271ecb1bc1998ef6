/*
 * Creates, edits and removes the document's lines and keeps their VAT rates in step with the VAT
 * switch. The list functions work on copies and return a new list; the functions taking a document
 * read its lines, apply them and store the result with setLines. None of them saves. Default rates
 * come from the current company, which is looked up only when needed because the lookup may create
 * it.
 */
#include "Documents/Editor/EditorLines.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Trimming.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

namespace tavolin::EditorLines {

const QList<qint64>& vatRateOptions()
{
    static const QList<qint64> rates{2000, 1000, 550, 210, 0};
    return rates;
}

qint64 newLineRate(const Document& document, StoreContext& context)
{
    // Returning here first also avoids creating a company record for a document without VAT.
    if (!document.vatEnabled()) return 0;
    return DocumentWorkflow::currentCompany(context)->defaultVATRateBP();
}

DocumentLine blankLine(qint64 vatRateBP)
{
    DocumentLine line;
    line.vatRateBP = vatRateBP;
    return line;
}

DocumentLine lineFromCatalog(const CatalogItem& item, qint64 vatRateBP)
{
    DocumentLine line;
    line.label = item.label();
    line.details = item.details();
    line.unit = item.unit();
    line.unitPriceCents = item.unitPriceCents();
    line.vatRateBP = vatRateBP;
    return line;
}

QList<DocumentLine> fillingFirstBlank(const QList<DocumentLine>& lines, const DocumentLine& line)
{
    QList<DocumentLine> result = lines;
    for (DocumentLine& existing : result) {
        // Only the label and the price decide: a line holding just details or a unit counts as
        // blank and is replaced whole, while one with a label and a zero price is kept.
        if (existing.label.isEmpty() && existing.unitPriceCents == 0) {
            existing = line;
            return result;
        }
    }
    result.append(line);
    return result;
}

// An id that matches no line gives back an equal list.
QList<DocumentLine> removingLine(const QList<DocumentLine>& lines, const QUuid& id)
{
    QList<DocumentLine> result;
    result.reserve(lines.size());
    for (const DocumentLine& line : lines) {
        if (line.id != id) result.append(line);
    }
    return result;
}

QList<DocumentLine> applyingVAT(const QList<DocumentLine>& lines, bool enabled, qint64 defaultRateBP)
{
    QList<DocumentLine> result = lines;
    for (DocumentLine& line : result) {
        // Earlier rates are not remembered: with a default of 2000, a line at 1000 goes to 0 when
        // VAT is turned off and comes back at 2000. When VAT is on, a line at 0 is always raised
        // to the default, even if 0 was picked for it.
        if (!enabled)
            line.vatRateBP = 0;
        else if (line.vatRateBP == 0)
            line.vatRateBP = defaultRateBP;
    }
    return result;
}

void addBlankLine(Document& document, StoreContext& context)
{
    QList<DocumentLine> lines = document.lines();
    lines.append(blankLine(newLineRate(document, context)));
    document.setLines(lines);
}

void addCatalogLine(Document& document, const CatalogItem& item, StoreContext& context)
{
    document.setLines(
        fillingFirstBlank(document.lines(), lineFromCatalog(item, newLineRate(document, context))));
}

void removeLine(Document& document, const QUuid& id)
{
    document.setLines(removingLine(document.lines(), id));
}

void setVATEnabled(Document& document, bool enabled, StoreContext& context)
{
    document.setVatEnabled(enabled);
    if (enabled) document.setVatMention(QString());
    const qint64 rate = enabled ? DocumentWorkflow::currentCompany(context)->defaultVATRateBP() : 0;
    const QList<DocumentLine> lines = applyingVAT(document.lines(), enabled, rate);
    // The lines are written only when a rate really changed.
    if (lines != document.lines()) document.setLines(lines);
}

bool offersVATExemptionChoice(const Document& document, StoreContext& context)
{
    // The company is asked last, so a document that has VAT or cannot be edited never triggers the
    // lookup.
    return !document.vatEnabled() && isEditable(document)
        && !DocumentWorkflow::currentCompany(context)->vatFranchise();
}

std::optional<VATExemption> chosenVATExemption(const Document& document)
{
    const auto reason = vatExemptionOf(document.vatMention(), false);
    // The franchise is not a reason a registered seller can choose, so it is reported as no
    // choice.
    if (reason == VATExemption::franchise) return std::nullopt;
    return reason;
}

void chooseVATExemption(Document& document, VATExemption reason, const QString& otherText)
{
    document.setVatMention(mentionOf(reason, trimmedWhitespace(otherText)));
}

QString lineAmountText(const DocumentLine& line, const QString& currencyCode, AppLanguage language)
{
    const MoneyResult net = line.netCents();
    // The net amount can fail to compute; the dash then stands in for it, so no wrong figure is
    // shown.
    if (!net) return QStringLiteral("—");
    return moneyText(*net, currencyCode, language);
}

} // namespace tavolin::EditorLines
