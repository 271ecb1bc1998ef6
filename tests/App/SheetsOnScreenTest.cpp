// Every sheet and dialog fits the screen's free area: on a 1366 × 768 screen and on one the size of
// the window at its smallest, none is taller or wider than the room, and every button outside the part
// that scrolls lies whole inside the sheet, so that all of them can be reached.
#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankColumnMappingSheet.h"
#include "Accounting/Declarations/views/StatusGuideView.h"
#include "Accounting/Export/views/AccountPlanView.h"
#include "Accounting/views/AttachmentPreview.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/ReceiptEditor.h"
#include "App/MainWindow.h"
#include "App/OnboardingDialog.h"
#include "App/ShellStore.h"
#include "Data/views/BackupSheets.h"
#include "Data/views/ExportSheets.h"
#include "Documents/views/CatalogSheets.h"
#include "Documents/views/DepositSheet.h"
#include "Documents/views/DocumentSubjects.h"
#include "Documents/views/PDFExportSheet.h"
#include "Documents/views/RecurringSheet.h"
#include "Documents/views/SendMailSheet.h"
#include "Documents/views/SignatureSheet.h"
#include "Foundation/AppLanguage.h"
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
#include "Parties/views/ContactsView.h"
#include "Settings/views/BrandEditor.h"
#include "Shop/views/ShopConnectionSheet.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/Sheets.h"
#include "UI/SpringValue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;

namespace {

struct SheetKind {
    const char* name;
    std::function<QDialog*(StoreContext&, QWidget* window)> open;
};

// A PDF of one page, enough for the preview to show something.
QByteArray onePagePDF()
{
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                             "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                             "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
                             "trailer<</Root 1 0 R>>\n%%EOF\n");
}

Document* invoiceWithClient(StoreContext& context)
{
    auto* document = context.create<Document>(QStringLiteral("invoice"));
    document->setClient(context.create<Client>(QStringLiteral("Atelier Nord"), true));
    document->setTitle(QStringLiteral("Refonte du site"));
    return document;
}

const QList<SheetKind>& sheetKinds()
{
    static MemoryShellStore shellStore;
    static MemoryDefaults defaults;
    static const QList<SheetKind> kinds{
        {"aperçu PDF",
            [](StoreContext&, QWidget* window) {
                return new PDFExportSheet(
                    PDFExport{QUuid::createUuid(), onePagePDF(), QStringLiteral("Déclaration.pdf")}, window);
            }},
        {"acompte", [](StoreContext&, QWidget* window) { return new DepositSheet([](int) {}, window); }},
        {"facture récurrente",
            [](StoreContext& context, QWidget* window) {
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
                auto* quote = context.create<Document>(QStringLiteral("quote"));
                quote->setClient(context.create<Client>(QStringLiteral("Atelier Sud"), true));
                return new SignatureSheet(
                    *quote, [](const QByteArray&, const QString&) {}, window);
            }},
        {"envoi",
            [](StoreContext& context, QWidget* window) {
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
        {"recette",
            [](StoreContext& context, QWidget* window) {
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
        {"boutique",
            [](StoreContext& context, QWidget* window) {
                return new ShopConnectionSheet(
                    ShopConnection::makeNew(), true, context, [](const ShopConnectionForm::Result&) {},
                    window);
            }},
        {"colonnes du relevé",
            [](StoreContext&, QWidget* window) {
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
    return kinds;
}

bool insideScrollArea(const QWidget* widget, const QWidget* sheet)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != sheet;
         parent = parent->parentWidget())
        if (qobject_cast<const QScrollArea*>(parent)) return true;
    return false;
}

} // namespace

TEST(SheetsOnScreen, EverySheetFitsTheScreenWithEveryButtonInReach)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    const QRect screens[] = {QRect(0, 0, 1366, 768), QRect(QPoint(0, 0), MainWindow::minimumWithStore)};
    for (const QRect& area : screens) {
        setSheetArea(area);
        for (const SheetKind& kind : sheetKinds()) {
            SCOPED_TRACE(std::string(kind.name) + " on " + std::to_string(area.width()) + "×"
                + std::to_string(area.height()));
            auto context = tavolin::testing::storeFile();
            context->create<Company>();
            QWidget window;
            window.resize(area.size());
            window.show();
            std::unique_ptr<QDialog> sheet(kind.open(*context, &window));
            sheet->show();
            QApplication::processEvents();
            EXPECT_LE(sheet->width(), area.width());
            EXPECT_LE(sheet->height(), area.height());
            int buttons = 0;
            for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || insideScrollArea(button, sheet.get())) continue;
                ++buttons;
                const QRect inSheet(button->mapTo(sheet.get(), QPoint()), button->size());
                EXPECT_TRUE(sheet->rect().contains(inSheet))
                    << button->objectName().toStdString() << " " << button->text().toStdString() << " at "
                    << inSheet.y() << "+" << inSheet.height() << " in " << sheet->height();
                // Nothing covers or cuts it.
                EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                    << button->objectName().toStdString() << " " << button->text().toStdString();
            }
            EXPECT_GT(buttons, 0);
            sheet->reject();
            context->rollback();
        }
    }
    setSheetArea(std::nullopt);
}
