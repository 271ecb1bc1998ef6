// The refusals of the document engine, each with its complete French message.
#pragma once

#include "Foundation/ClosureError.h"
#include "Foundation/CompanyField.h"
#include "Foundation/LegalForm.h"
#include "Store/StoreError.h"

#include <QString>
#include <QStringList>
#include <expected>

namespace tavolin {

struct WorkflowError {
    enum Case {
        companyIncomplete,
        dateBeforeLastIssued,
        notDraft,
        noClient,
        noLines,
        notAnInvoice,
        notAQuote,
        alreadyInvoiced,
        invalidAmount,
        missingVATInEuros,
        invoiceHasPayments,
        alreadyCredited,
        quoteLocked,
        quoteNotSent,
        quoteHasDeposits,
        supersededQuote,
        numberedDocument, // a numbered document cannot be deleted
        issueDateInFuture, // a number given to a future day would lock numbering until that day
        missingVATExemption, // a registered seller's document without VAT says why
        reverseChargeWithoutBuyerVAT, // the buyer's VAT number is part of the reverse-charge mention
        // Not refusals of the rules but failures on the way, passed on with their own messages.
        storeFailed, // the save failed; `storeError` says why
        periodClosed, // the piece lies in a closed period; `closureError` says which
        amountOverflow, // an amount left the range of 64-bit cents
        numberingUnreadable, // not every document of the kind could be read: no number is given
        serviceBeforeAcquisition, // a fixed asset goes into service on or after the day it is acquired
        refundBeyondPaid, // a refund gives back at most what was paid beyond what the invoice owes
        nothingToRefund, // nothing was paid beyond what the invoice owes
    };

    Case kind = notDraft;
    QStringList missingItems; // companyIncomplete: their names
    QList<CompanyField> missingFields; // companyIncomplete: the fields to fill, when known
    QString number; // dateBeforeLastIssued
    QString amount; // refundBeyondPaid: the most that can be given back, as shown
    StoreError storeError = StoreError::saveFailed;
    ClosureError closureError;

    WorkflowError(Case kind = notDraft)
        : kind(kind)
    { }
    static WorkflowError incomplete(const QStringList& items);
    static WorkflowError incomplete(const QList<CompanyField>& fields, LegalForm form);
    static WorkflowError before(const QString& latestNumber);
    static WorkflowError store(StoreError error);
    static WorkflowError closure(const ClosureError& error);
    // The refusal of a refund beyond `refundableCents`, in the invoice's currency.
    static WorkflowError refundLimit(qint64 refundableCents, const QString& currencyCode);

    bool operator==(const WorkflowError& other) const;
    // The sentence in the current interface language.
    QString message() const;
};

template <typename T> using WorkflowResult = std::expected<T, WorkflowError>;

} // namespace tavolin
