/*
 * Builds the errors that stop a document action, compares them and words them for the user. Each
 * factory pairs a kind with the details that kind needs, such as missing items, a number, an
 * amount or an underlying cause. Equality and message() then switch on the kind and read only the
 * details belonging to it. A new kind that carries details therefore has to be added to the
 * factories, the comparison and the message alike.
 */
#include "Documents/Engine/WorkflowError.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/CompanyIdentity.h"
#include "Foundation/Localization.h"

namespace tavolin {

WorkflowError WorkflowError::incomplete(const QStringList& items)
{
    WorkflowError error(companyIncomplete);
    error.missingItems = items;
    return error;
}

// Turns the fields into names that depend on the legal form, lets the other overload build the
// error, then adds the fields themselves. The message uses the names; the fields stay available to
// a caller that needs to know which ones are missing.
WorkflowError WorkflowError::incomplete(const QList<CompanyField>& fields, LegalForm form)
{
    QStringList names;
    for (CompanyField field : fields)
        names.append(missingItemName(field, form));
    WorkflowError error = incomplete(names);
    error.missingFields = fields;
    return error;
}

WorkflowError WorkflowError::before(const QString& latestNumber)
{
    WorkflowError error(dateBeforeLastIssued);
    error.number = latestNumber;
    return error;
}

// Keeps the cause whole, since message() shows the cause's own text and adds nothing to it.
WorkflowError WorkflowError::store(StoreError cause)
{
    WorkflowError error(storeFailed);
    error.storeError = cause;
    return error;
}

WorkflowError WorkflowError::closure(const ClosureError& cause)
{
    WorkflowError error(periodClosed);
    error.closureError = cause;
    return error;
}

WorkflowError WorkflowError::refundLimit(qint64 refundableCents, const QString& currencyCode)
{
    // With nothing left to give back, naming a limit of zero or less would make no sense, so the
    // error changes kind and carries no amount. With 1250 cents refundable, it is refundBeyondPaid
    // and names that sum.
    if (refundableCents <= 0) return WorkflowError(nothingToRefund);
    WorkflowError error(refundBeyondPaid);
    // Formatted at once in the interface language of the moment, so a later change of language
    // leaves the amount as it was, and two of these errors are equal when their formatted texts
    // are.
    error.amount = moneyText(refundableCents, currencyCode, AppLanguage::current());
    return error;
}

// Only the details that belong to the shared kind are compared; leftovers in other members don't
// count. For an incomplete company the names decide, not missingFields, so an error built from
// names equals one built from fields that give the same names.
bool WorkflowError::operator==(const WorkflowError& other) const
{
    if (kind != other.kind) return false;
    switch (kind) {
    case companyIncomplete:
        return missingItems == other.missingItems;
    case dateBeforeLastIssued:
        return number == other.number;
    case refundBeyondPaid:
        return amount == other.amount;
    // Both kinds rest on a store failure and differ only in the sentence around it.
    case storeFailed:
    case numberingUnreadable:
        return storeError == other.storeError;
    case periodClosed:
        return closureError == other.closureError;
    // The remaining kinds carry no details, so sharing the kind is enough. A new kind with details
    // would land here and compare equal whatever they are, unless it gets its own case.
    default:
        return true;
    }
}

// The messages stay one literal each: they are the keys of their translations.
// clang-format off
QString WorkflowError::message() const
{
    // There is no default label, so compilers that check switches over enumerations can point out
    // a kind without a message; at run time such a kind would give an empty string.
    switch (kind) {
    case companyIncomplete:
        return L("Le profil de l'entreprise est incomplet (%1). Complétez-le dans les Réglages.")
            .arg(missingItems.join(QStringLiteral(", ")));
    case dateBeforeLastIssued:
        return L("La date d'émission ne peut pas précéder celle du document %1 : la numérotation doit rester chronologique.")
            .arg(number);
    case notDraft:
        return L("Ce document est déjà émis : il ne peut plus être modifié.");
    case noClient:
        return L("Choisissez un client.");
    case noLines:
        return L("Ajoutez au moins une ligne avec un montant.");
    case notAnInvoice:
        return L("Cette action ne s'applique qu'à une facture émise.");
    case notAQuote:
        return L("Cette action ne s'applique qu'à un devis.");
    case alreadyInvoiced:
        return L("Ce devis a déjà été transformé en facture.");
    case invalidAmount:
        return L("Le montant doit être supérieur à zéro.");
    case missingVATInEuros:
        return L("Facture en devise soumise à la TVA : indiquez le montant de la TVA en euros (obligatoire).");
    case invoiceHasPayments:
        return L("Cette facture a déjà reçu un paiement : Tavolin ne la corrige pas d'un geste. Créez l'avoir à la main (« Créer un avoir »), puis reportez le paiement sur la nouvelle facture.");
    case alreadyCredited:
        return L("Cette facture a déjà un avoir : corrigez-la à la main (« Créer un avoir » au besoin, puis une nouvelle facture).");
    case quoteLocked:
        return L("Ce devis est accepté, refusé ou facturé : il ne peut plus être modifié.");
    case quoteNotSent:
        return L("Ce devis n'a pas encore été envoyé : modifiez-le directement, sans nouvelle version.");
    case quoteHasDeposits:
        return L("Des factures d'acompte ont déjà été émises sur ce devis : elles s'y rapportent, il ne peut plus changer de version.");
    case supersededQuote:
        return L("Cette version du devis a été remplacée : ouvrez la version en cours.");
    case numberedDocument:
        return L("Un document numéroté ne peut pas être supprimé : sa numérotation doit rester continue. Annulez une facture par un avoir.");
    case issueDateInFuture:
        return L("La date d'émission est postérieure à aujourd'hui : un document ne peut pas être émis à une date future, sinon la numérotation resterait bloquée jusqu'à cette date. Corrigez la date.");
    case missingVATExemption:
        return L("Document sans TVA : choisissez le motif d'exonération (export hors UE, autoliquidation ou autre exonération avec son texte).");
    case reverseChargeWithoutBuyerVAT:
        return L("Autoliquidation : le numéro de TVA intracommunautaire du client est obligatoire. Complétez la fiche du client.");
    case storeFailed:
        // The namespace has to be written out: inside this class the plain name finds the member
        // message(), which takes no argument and hides the free function.
        return tavolin::message(storeError);
    case periodClosed:
        return closureError.message();
    case amountOverflow:
        return L("Un montant du document dépasse les limites de calcul : vérifiez les quantités et les prix.");
    case numberingUnreadable:
        // The store's own explanation goes in at the end, after the reason why no number was
        // given.
        return L("Aucun numéro n'a été donné : les documents déjà numérotés n'ont pas tous pu être lus, et un numéro pourrait être donné deux fois. %1")
            .arg(tavolin::message(storeError));
    case serviceBeforeAcquisition:
        return L("La date de mise en service ne peut pas précéder la date d'acquisition : corrigez l'une ou l'autre.");
    case refundBeyondPaid:
        return L("Un remboursement rend au plus ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits : %1.")
            .arg(amount);
    case nothingToRefund:
        return L("Le client n'a rien payé au-delà de ce que la facture doit encore, avoirs déduits : il n'y a rien à rembourser.");
    }
    return {};
}

// clang-format on

} // namespace tavolin
