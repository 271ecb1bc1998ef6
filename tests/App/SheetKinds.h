// Every kind of sheet and dialog the program opens, each made as its screen makes it, for the tests that
// go over all of them.
#pragma once

#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankColumnMappingSheet.h"
#include "Accounting/Declarations/views/StatusGuideView.h"
#include "Accounting/Export/views/AccountPlanView.h"
#include "Accounting/views/AttachmentPreview.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/ReceiptEditor.h"
#include "App/OnboardingDialog.h"
#include "App/ShellStore.h"
#include "Data/views/BackupSheets.h"
#include "Data/views/ExportSheets.h"
#include "Documents/views/CatalogSheets.h"
#include "Documents/views/DepositSheet.h"
#include "Documents/views/DocumentSubjects.h"
#include "Documents/views/PDFExportSheet.h"
#include "Documents/views/PaymentSheet.h"
#include "Documents/views/RecurringSheet.h"
#include "Documents/views/SendMailSheet.h"
#include "Documents/views/SignatureSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankAccountProfile.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Model/TimeEntry.h"
#include "Office/views/TimeEntryEditor.h"
#include "Parties/views/ClientEditor.h"
#include "Parties/views/ContactEditor.h"
#include "Settings/views/BrandEditor.h"
#include "Shop/views/ShopConnectionSheet.h"
#include "Store/StoreContext.h"

#include <QDialog>
#include <functional>

namespace tavolin::testing {

// Pairs a label with a factory instead of a finished dialog, because a sheet needs a store and a
// parent window that exist only while a test runs. The caller owns what the factory returns:
// SheetsOnScreenTest holds it in a unique_ptr declared after the window, so the dialog is
// destroyed first and its parent does not delete it a second time.
struct SheetKind {
    // Points at a string literal, which lives as long as the program. The test puts it in its
    // trace, so a failure reads for example "acompte on 1366×768".
    const char* name;
    // Several sheets are given references to records made in the context, so the context has to
    // outlive the dialog. The test declares it before the window and the dialog, and it is
    // destroyed last.
    std::function<QDialog*(StoreContext&, QWidget* window)> open;
};

// A PDF of one page, enough for the preview to show something.
inline QByteArray onePagePDF()
{
    // Three objects are the least a document needs: the catalog, the page tree and one page. The
    // page has no content stream, so it shows blank, and its 595 × 842 points are A4 upright.
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                             "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                             "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
                             "trailer<</Root 1 0 R>>\n%%EOF\n");
}

// The invoice and its client are both made in the caller's context and are not saved here, so the
// rollback at the end of a test drops them. The invoice has no lines; a sheet that needs an amount
// adds its own, as the payment entry does.
inline Document* invoiceWithClient(StoreContext& context)
{
    auto* document = context.create<Document>(QStringLiteral("invoice"));
    document->setClient(context.create<Client>(QStringLiteral("Atelier Nord"), true));
    document->setTitle(QStringLiteral("Refonte du site"));
    return document;
}

// Builds the list on the first call and gives the same one afterwards. The factories run at each
// opening, not when the list is built, so the records they create belong to the context of that
// opening and two passes over the list share none of them.
inline const QList<SheetKind>& sheetKinds()
{
    // Static, so the lambdas can use both without a capture and no dialog can outlive them. The
    // two welcome entries share them on both screen sizes: what one dialog writes here is still
    // there for the next.
    static MemoryShellStore shellStore;
    static MemoryDefaults defaults;
    // Each lambda returns its own sheet type and std::function turns it into a QDialog pointer, so
    // a type added here has to derive from QDialog. The test opens the entries in this order.
    static const QList<SheetKind> kinds{
        {"aperçu PDF",
            [](StoreContext&, QWidget* window) {
                return new PDFExportSheet(
                    PDFExport{QUuid::createUuid(), onePagePDF(), QStringLiteral("Déclaration.pdf")}, window);
            }},
        {"acompte", [](StoreContext&, QWidget* window) { return new DepositSheet([](int) {}, window); }},
        {"paiement",
            [](StoreContext& context, QWidget* window) {
                // The line gives the invoice something to pay: 120000 cents are 1,200.00. The
                // refund entry further down opens the same sheet class on an invoice without
                // lines.
                Document* invoice = invoiceWithClient(context);
                DocumentLine line;
                line.label = QStringLiteral("Maquettes");
                line.unitPriceCents = 120000;
                invoice->setLines({line});
                return new PaymentSheet(*invoice, context, window);
            }},
        {"facture récurrente",
            [](StoreContext& context, QWidget* window) {
                // The callback does nothing, since the test closes the sheet with reject() and
                // looks only at its layout.
                return new RecurringSheet(
                    *invoiceWithClient(context), [](int, Instant) {}, window);
            }},
        {"factures récurrentes",
            [](StoreContext& context, QWidget* window) { return new RecurringListSheet(context, window); }},
        {"objets",
            [](StoreContext& context, QWidget* window) {
                return new DocumentSubjectsSheet(&context, window);
            }},
        {"signature",
            [](StoreContext& context, QWidget* window) {
                // Made by hand because invoiceWithClient makes an invoice, and this sheet is
                // opened on a quote.
                auto* quote = context.create<Document>(QStringLiteral("quote"));
                quote->setClient(context.create<Client>(QStringLiteral("Atelier Sud"), true));
                return new SignatureSheet(
                    *quote, [](const QByteArray&, const QString&) {}, window);
            }},
        {"envoi",
            [](StoreContext& context, QWidget* window) {
                // first() on an empty list is not allowed, so the context must already hold a
                // Company. The test creates one before it calls the factory. The file name
                // callback gives one name whatever the language.
                return new SendMailSheet(
                    *invoiceWithClient(context), *context.fetch<Company>().first(), false,
                    [](AppLanguage) { return QStringLiteral("Facture.pdf"); }, window);
            }},
        {"article",
            [](StoreContext& context, QWidget* window) {
                return new CatalogEditor(
                    context, *context.create<CatalogItem>(QStringLiteral("Audit"), 95000), false, window);
            }},
        {"exemples d'articles",
            [](StoreContext& context, QWidget* window) { return new CatalogExamplesSheet(context, window); }},
        {"client",
            [](StoreContext& context, QWidget* window) {
                return new ClientEditor(
                    context, *context.create<Client>(QStringLiteral("Atelier Est"), true), false, window);
            }},
        {"contact",
            [](StoreContext& context, QWidget* window) {
                return new ContactEditor(
                    context, *context.create<Contact>(QStringLiteral("Marie Curie")), false, window);
            }},
        {"remboursement",
            [](StoreContext& context, QWidget* window) {
                // The same class as the payment entry, opened with the refund kind, so that both
                // forms of the sheet are measured.
                return new PaymentSheet(
                    *invoiceWithClient(context), context, window, PaymentEntry::Kind::refund);
            }},
        {"recette",
            [](StoreContext& context, QWidget* window) {
                // The payment is created straight in the context from a time and an amount, with
                // no invoice set on it here.
                return new ReceiptEditor(
                    *context.create<Payment>(Instant::now(), 25000), false, context, window);
            }},
        {"immobilisation",
            [](StoreContext& context, QWidget* window) {
                return new FixedAssetEditor(*context.create<FixedAsset>(QStringLiteral("Ordinateur"), 180000),
                    false, context, window);
            }},
        {"justificatif",
            [](StoreContext&, QWidget* window) {
                // The bytes come from onePagePDF, so the preview has a page to show without
                // reading a file.
                return new AttachmentPreview(onePagePDF(), QStringLiteral("ticket.pdf"), window);
            }},
        {"dépense",
            [](StoreContext& context, QWidget* window) {
                return new ExpenseEditor(
                    *context.create<Expense>(Instant::now(), 250000), false, context, window);
            }},
        {"guide des statuts",
            [](StoreContext& context, QWidget* window) { return new StatusGuideView(&context, window); }},
        {"plan comptable",
            [](StoreContext& context, QWidget* window) {
                // Needs a Company in the context, as the mail sheet does, since first() takes it
                // for granted.
                return new AccountPlanView(*context.fetch<Company>().first(), context, window);
            }},
        {"marque",
            [](StoreContext& context, QWidget* window) {
                return new BrandEditor(
                    context, *context.create<Brand>(QStringLiteral("Studio")), false, window);
            }},
        {"export chiffré",
            [](StoreContext& context, QWidget* window) { return new EncryptedExportSheet(context, window); }},
        {"export à ouvrir",
            [](StoreContext&, QWidget* window) { return new DecryptExportSheet(QByteArray("x"), window); }},
        {"sauvegarde",
            [](StoreContext& context, QWidget* window) { return new BackupSaveSheet(context, window); }},
        {"bienvenue",
            [](StoreContext&, QWidget* window) {
                return new OnboardingDialog(shellStore, defaults, window);
            }},
        {"bienvenue, l'entreprise",
            [](StoreContext&, QWidget* window) {
                // Moved to the company step before it is shown, so the size measured is that of
                // the form. The entry above leaves the dialog on its welcome step.
                auto* sheet = new OnboardingDialog(shellStore, defaults, window);
                sheet->goToCompanyStep();
                return sheet;
            }},
        {"boutique",
            [](StoreContext& context, QWidget* window) {
                return new ShopConnectionSheet(
                    ShopConnection::makeNew(), true, context, [](const ShopConnectionForm::Result&) {},
                    window);
            }},
        {"colonnes du relevé",
            [](StoreContext&, QWidget* window) {
                // The table is empty, so the sheet is opened with no statement columns to choose
                // from and must still fit and keep its buttons in reach.
                return new ColumnMappingSheet(
                    CSVTable{}, [](int, const BankColumnMapping&) {}, window);
            }},
        {"banque",
            [](StoreContext& context, QWidget* window) {
                return new BankAccountSheet(
                    *context.create<BankAccountProfile>(QStringLiteral("Compte pro"), true), std::nullopt,
                    false, context, window);
            }},
        {"temps passé",
            [](StoreContext& context, QWidget* window) {
                return new TimeEntryEditor(
                    context, *context.create<TimeEntry>(QStringLiteral("Réunion")), false, window);
            }},
    };
    // Refers to the static list, so a caller may iterate over it or keep the reference without
    // copying it.
    return kinds;
}

} // namespace tavolin::testing
