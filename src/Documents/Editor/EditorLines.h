// The lines of the document being edited: new lines, catalogue lines, removal, the VAT switch and the
// amount of one line.
#pragma once

#include "Documents/Editor/EditorServices.h"
#include "Documents/Engine/VATExemption.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"

#include <QList>
#include <QUuid>

namespace tavolin {

class CatalogItem;
class Document;
class StoreContext;

namespace EditorLines {

// The rates the line's VAT picker offers, in this order.
const QList<qint64>& vatRateOptions();

// The rate a new line gets: the company's default while the document is subject to VAT, else 0.
// May create the company record.
qint64 newLineRate(const Document& document, StoreContext& context);

DocumentLine blankLine(qint64 vatRateBP);
DocumentLine lineFromCatalog(const CatalogItem& item, qint64 vatRateBP);

// The line takes the place of the first blank line (no label, no price), or comes last.
QList<DocumentLine> fillingFirstBlank(const QList<DocumentLine>& lines, const DocumentLine& line);
QList<DocumentLine> removingLine(const QList<DocumentLine>& lines, const QUuid& id);
// Off puts every line at 0; on gives the lines at 0 the default rate and keeps the others.
QList<DocumentLine> applyingVAT(const QList<DocumentLine>& lines, bool enabled, qint64 defaultRateBP);

void addBlankLine(Document& document, StoreContext& context);
void addCatalogLine(Document& document, const CatalogItem& item, StoreContext& context);
void removeLine(Document& document, const QUuid& id);
// Turning VAT on clears the exemption a registered seller chose.
void setVATEnabled(Document& document, bool enabled, StoreContext& context);

// A registered seller's document without VAT says why: the choice shows beside the VAT switch.
bool offersVATExemptionChoice(const Document& document, StoreContext& context);
// The exemption the document states, when it states one a registered seller can choose.
std::optional<VATExemption> chosenVATExemption(const Document& document);
// The reason chosen, with the text typed for another exemption, becomes the printed mention.
void chooseVATExemption(Document& document, VATExemption reason, const QString& otherText);

// The amount after discount as the document prints it in its language, or a dash when it does not fit
// in cents.
QString lineAmountText(const DocumentLine& line, const QString& currencyCode, AppLanguage language);

} // namespace EditorLines
} // namespace tavolin
