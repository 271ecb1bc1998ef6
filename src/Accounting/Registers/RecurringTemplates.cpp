/*
 * Turns an invoice into a stored recurring template: the lines are filtered and copied first, then
 * the template is created, filled and saved within one change scope.
 */
#include "Accounting/Registers/RecurringTemplates.h"

#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/Try.h"
#include "Model/Document.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"

#include <QUuid>

namespace tavolin::RecurringTemplates {

std::expected<RecurringInvoice*, WorkflowError> makeTemplate(
    const Document& from, int months, Instant first, StoreContext& context)
{
    // Deposits deducted from the invoice (negative lines) belong to that sale only.
    QList<DocumentLine> lines;
    for (DocumentLine line : from.lines()) {
        if (line.unitPriceCents < 0) continue;
        // The copy would otherwise share its identifier with the line of the source invoice.
        line.id = QUuid::createUuid();
        lines.append(line);
    }
    // Opened before the create, so that the insertion and the fields set after it belong to the
    // scope handed to the save.
    StoreContext::ChangeScope scope(context);
    auto* recurring = context.create<RecurringInvoice>(from.title(), qint64(months), first);
    recurring->setLines(lines);
    recurring->setNotes(from.notes());
    recurring->setPaymentTerms(from.paymentTerms());
    recurring->setBrandID(from.brandID());
    recurring->setClient(from.client());
    TRY_CHECK(DocumentWorkflow::saveScope(context, scope));
    return recurring;
}

} // namespace tavolin::RecurringTemplates
