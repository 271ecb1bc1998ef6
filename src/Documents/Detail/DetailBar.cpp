/*
 * Decides what the bar over a document offers, from the document's kind, status and number and a
 * few facts passed in. It only builds descriptions: each entry pairs an action with its title,
 * symbol and tint, and carrying it out is left to the caller. The function compose picks the draft
 * or the actions menu, then adds the primary button, which is chosen apart from the menu. In the
 * primary button the first matching rule wins, while in the menus the rules add up and their order
 * is the order shown.
 */
#include "Documents/Detail/DetailBar.h"

#include "Documents/Detail/DocumentDetail.h"
#include "Documents/Engine/DocumentState.h"
#include "Foundation/Localization.h"
#include "Model/Document.h"

namespace tavolin::DetailBar {

namespace {

Entry entry(Action action, const QString& title, const char* symbol, Tint tint)
{
    // Symbol names must be plain Latin-1, while titles come already localized.
    return Entry{action, title, QString::fromLatin1(symbol), tint};
}

// An entry with nothing set stands for a separator between groups.
Entry divider()
{
    return Entry{};
}

Entry showInFolder()
{
    return entry(Action::showInFolder, L("Afficher dans le dossier"), "folder.fill", Tint::blue);
}

} // namespace

// The order of the tests matters, as the first match returns. A paid invoice gets the refund
// button when refundable is true, and no button otherwise.
std::optional<Entry> primaryButton(const Document& document, bool refundable)
{
    const DocumentKind documentKind = kind(document);
    const DocumentStatus documentStatus = status(document);
    // Without a number, issuing comes before everything else, whatever the status says.
    if (!document.number())
        return entry(Action::issue, DocumentDetail::issueTexts(documentKind).buttonTitle,
            "checkmark.seal.fill", Tint::green);
    // Must precede the quote rule: a superseded quote is neither invoiced nor refused and would
    // otherwise be offered for conversion.
    if (documentStatus == DocumentStatus::superseded)
        return entry(
            Action::currentVersion, L("Voir la version en cours"), "arrow.forward.circle.fill", Tint::blue);
    if (documentKind == DocumentKind::quote && documentStatus != DocumentStatus::invoiced
        && documentStatus != DocumentStatus::refused)
        return entry(Action::convert, L("Transformer en facture"), "doc.richtext", Tint::blue);
    // Comes before the refund, so an issued or partly paid invoice offers the payment even when
    // refundable is true.
    if (documentKind == DocumentKind::invoice
        && (documentStatus == DocumentStatus::issued || documentStatus == DocumentStatus::partiallyPaid))
        return entry(Action::recordPayment, L("Enregistrer un paiement"), "eurosign.circle", Tint::green);
    // What the client paid beyond what it owes goes back from the invoice or from its credit note.
    if (refundable && (documentKind == DocumentKind::invoice || documentKind == DocumentKind::creditNote))
        return entry(Action::recordRefund, L("Enregistrer un remboursement"), "arrow.uturn.backward.circle",
            Tint::orange);
    return std::nullopt;
}

QList<Entry> draftMenu(bool hasShareFile)
{
    QList<Entry> entries{
        entry(Action::sendMail, L("Envoyer le projet par e-mail…"), "envelope.fill", Tint::blue)};
    if (hasShareFile) entries << showInFolder();
    entries << entry(
        Action::exportPDF, L("Exporter le projet en PDF…"), "square.and.arrow.down.fill", Tint::blue);
    return entries;
}

// A credit note passes none of the quote or invoice tests: it gets the PDF export and the
// duplicate, plus the folder entry when there is a share file.
QList<Entry> actionsMenu(const Document& document, int versionNumber, bool hasShareFile)
{
    const DocumentKind documentKind = kind(document);
    const DocumentStatus documentStatus = status(document);
    const bool quote = documentKind == DocumentKind::quote;
    const bool invoice = documentKind == DocumentKind::invoice;
    const bool superseded = documentStatus == DocumentStatus::superseded;
    // These two statuses end the signing and the deposit invoice, but a refused quote can still be
    // marked otherwise.
    const bool closedQuote
        = documentStatus == DocumentStatus::invoiced || documentStatus == DocumentStatus::refused;
    const bool awaitingPayment
        = documentStatus == DocumentStatus::issued || documentStatus == DocumentStatus::partiallyPaid;

    QList<Entry> entries;
    if ((quote || invoice) && !superseded)
        entries << entry(Action::sendMail, L("Envoyer par e-mail…"), "envelope.fill", Tint::blue);
    if (invoice && awaitingPayment)
        entries << entry(Action::sendReminder, L("Relancer par e-mail…"), "bell.badge.fill", Tint::orange);
    if (hasShareFile) entries << showInFolder();
    entries << entry(Action::exportPDF, L("Exporter en PDF…"), "square.and.arrow.down.fill", Tint::blue);
    if (invoice)
        entries << entry(
            Action::exportFacturX, L("Exporter en Factur-X…"), "doc.badge.gearshape.fill", Tint::indigo);
    entries << entry(Action::duplicate, L("Dupliquer"), "plus.square.on.square", Tint::violet);

    if (quote) {
        // Gathered apart, so that the divider is added only if something follows it.
        QList<Entry> decisions;
        if (canRevise(document))
            decisions << entry(
                Action::newVersion, L("Modifier (nouvelle version)"), "square.and.pencil", Tint::violet);
        if (superseded)
            decisions << entry(Action::currentVersion, L("Voir la version en cours"),
                "arrow.forward.circle.fill", Tint::blue);
        // Version 3 offers "v2"; version 1 has nothing before it.
        if (versionNumber >= 2)
            decisions << entry(Action::previousVersion,
                L("Voir la version précédente (v%1)").arg(versionNumber - 1), "clock.arrow.circlepath",
                Tint::indigo);
        // A signature is asked for once: a quote with a signing date no longer offers it.
        if (!superseded && !document.signedAt() && !closedQuote)
            decisions << entry(Action::sign, L("Faire signer sur cet appareil…"), "signature", Tint::green);
        // An invoiced quote has its invoice: its decision stands.
        if (!superseded && documentStatus != DocumentStatus::invoiced) {
            decisions << entry(Action::markSent, L("Marquer comme envoyé"), "paperplane.fill", Tint::blue)
                      << entry(Action::markAccepted, L("Marquer comme accepté"), "hand.thumbsup.fill",
                             Tint::green)
                      << entry(Action::markRefused, L("Marquer comme refusé"), "hand.thumbsdown.fill",
                             Tint::red);
        }
        if (!superseded && !closedQuote)
            decisions << entry(Action::deposit, L("Facture d'acompte…"), "percent", Tint::violet);
        // An invoiced first version that cannot be revised has no decisions, and its menu ends
        // without a stray divider.
        if (!decisions.isEmpty()) entries << divider() << decisions;
    }

    // A cancelled invoice keeps the sending and export entries above but can no longer be
    // corrected or credited.
    if (invoice && documentStatus != DocumentStatus::cancelled) {
        entries << divider() << entry(Action::correct, L("Corriger"), "square.and.pencil", Tint::orange)
                << entry(Action::creditNote, L("Créer un avoir"), "arrow.uturn.backward.circle.fill",
                       Tint::orange);
        // Other invoice types, whatever they are, cannot be made recurring.
        if (document.invoiceType() == InvoiceType::standard)
            entries << entry(
                Action::recurring, L("Facturation récurrente…"), "arrow.triangle.2.circlepath", Tint::teal);
    }
    return entries;
}

Bar compose(const Document& document, int versionNumber, bool hasShareFile, bool refundable)
{
    Bar bar;
    bar.languageAndPreview = isEditable(document);
    // The project test comes first. A document that is neither a project nor numbered leaves the
    // menu and its entries as Bar initializes them.
    if (isProject(document)) {
        bar.menu = Menu::draft;
        bar.entries = draftMenu(hasShareFile);
    } else if (document.number()) {
        bar.menu = Menu::actions;
        bar.entries = actionsMenu(document, versionNumber, hasShareFile);
    }
    // Numbering ends deletion: the button goes as soon as the document has a number, just when the
    // primary button stops offering to issue it.
    bar.deleteButton = !document.number();
    bar.primary = primaryButton(document, refundable);
    return bar;
}

QString previewHelp()
{
    return L("Aperçu");
}

QString deleteHelp()
{
    return L("Supprimer le brouillon");
}

QString menuHelp()
{
    return L("Actions");
}

QString languageHelp()
{
    return L("Langue du document");
}

QString languageAccessibleName(AppLanguage language)
{
    // Names the language as well as the control, so that assistive tools can read out the current
    // choice.
    return L("Langue du document : %1").arg(language.displayName());
}

} // namespace tavolin::DetailBar
