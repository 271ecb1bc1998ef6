// The main road of a new user, through the real main window: the company set up on first run, a
// client, a quote turned into an invoice, issued and exported, its payment, the receipts book, the
// declarations and the accountant's export. Each screen is kept in the gallery to be looked at.
#include "Accounting/Export/AccountantExport.h"
#include "App/MainWindow.h"
#include "App/OnboardingDialog.h"
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "Documents/Detail/DocumentDetail.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/FiscalYear.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Settings/views/LegalFormPicker.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;
using tavolin::testing::waitUntil;

namespace {

// The whole program on a temporary store, with its window shown, ready to be driven and
// photographed.
struct WalkThrough : ::testing::Test {
    WalkThrough()
    {
        // Without animations a screen is in its final state when its picture is taken, not halfway
        // through a transition. The sections have a switch of their own, turned off below.
        SpringValue::setAnimationsEnabled(false);
        app.showMainWindow();
        app.window()->rootView()->animateSections = false;
        // One fixed size, so that pictures from different runs can be compared.
        app.window()->resize(1440, 920);
        QApplication::processEvents();
    }

    // The section on screen, saved as `name` in the gallery.
    void visit(AppSection section, const QString& name)
    {
        app.navigation()->setSection(section);
        // Long screens lay their cards out over a few passes: the picture waits for the last one.
        EXPECT_TRUE(tavolin::testing::screensSettle());
        // Without a screen there is nothing to keep. The assertion leaves visit() only; the test
        // that called it goes on, marked as failed, with the name to tell which step it was.
        ASSERT_NE(app.window()->rootView()->currentScreen(), nullptr) << qPrintable(name);
        app.window()->grab().save(galleryPath(QStringLiteral("walk-%1.png").arg(name)));
    }

    StoreContext& context() { return program.context(); }

    // Declared first because members are built in this order: the language is set before the
    // program makes any text. They are destroyed in reverse, so the override also outlasts the
    // program, and app refers to an object that program holds.
    AppLanguage::Override french{AppLanguage::french};
    tavolin::testing::ProgramOnFile program;
    TavolinApp& app = *program.app;
};

} // namespace

// One long test on purpose of order: each step works on what the one before it left in the store,
// and the pictures are numbered in the same sequence.
TEST_F(WalkThrough, FromTheFirstRunToTheAccountantsExport)
{
    // First run: the wizard asks for the company.
    RootView& root = *app.window()->rootView();
    // With the key gone the switch reads as not done, which makes this program look like one
    // started for the first time.
    program.defaults.remove(QStringLiteral("onboardingDone"));
    app.maintenance()->startOnboardingCheck();
    ASSERT_TRUE(waitUntil([&] { return root.onboarding() != nullptr; }, 5000));
    OnboardingDialog& wizard = *root.onboarding();
    wizard.goToCompanyStep();
    // Sent as key presses, so the field goes through the input path of a real user; setText would
    // skip the textEdited signal.
    QTest::keyClicks(
        wizard.findChild<QLineEdit*>(QStringLiteral("nameField")), QStringLiteral("Atelier Lumen"));
    QTest::keyClicks(wizard.findChild<QLineEdit*>(QStringLiteral("sirenField")), QStringLiteral("732829320"));
    wizard.findChild<LegalFormPicker*>(QStringLiteral("legalFormPicker"))->clickCard(LegalForm::sasu);
    QApplication::processEvents();
    wizard.grab().save(galleryPath(QStringLiteral("walk-01-onboarding.png")));
    // In the narrow sheet no word of a status is cut.
    for (QLabel* title : wizard.findChildren<QLabel*>()) {
        // Only visible labels that wrap and hold a bracket are looked at. A wrapping label breaks
        // between words, so the widest single word is what must fit in its width.
        if (!title->wordWrap() || !title->isVisible() || !title->text().contains(u'(')) continue;
        for (const QString& word : title->text().split(u' '))
            EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(word)) << qPrintable(word);
    }
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    // The company is read only once the wizard has closed, when what was typed has been handed
    // over.
    ASSERT_TRUE(waitUntil([&] { return root.onboarding() == nullptr; }));

    Company* company = DocumentWorkflow::currentCompany(context());
    ASSERT_EQ(company->name(), QStringLiteral("Atelier Lumen"));
    company->setAddressLine1(QStringLiteral("12 rue des Tanneurs"));
    company->setPostalCode(QStringLiteral("69002"));
    company->setCity(QStringLiteral("Lyon"));
    company->setRegistrationMention(QStringLiteral("RCS Lyon"));
    company->setVatNumber(QStringLiteral("FR44732829320"));
    // VAT has to be charged for the totals further down: 2000 basis points are 20 %, and the
    // invoice copies nothing from the wizard in this respect.
    company->setVatFranchise(false);
    company->setDefaultVATRateBP(2000);
    company->setShareCapitalCents(100000);
    const Calendar& calendar = Calendar::current();
    const Instant today = calendar.startOfDay(Instant::now());
    // Starting on 1 January of the current year puts the documents made today inside the activity,
    // whatever the day the test runs.
    company->setActivityStart(calendar.startOfDay(QDate(calendar.day(today).year(), 1, 1)));
    ASSERT_TRUE(context().save());
    visit(AppSection::dashboard, QStringLiteral("02-dashboard"));
    visit(AppSection::settings, QStringLiteral("03-settings"));

    // A client, and a quote for it.
    auto* client = context().create<Client>(QStringLiteral("Boulangerie Martin"), true);
    client->setAddressLine1(QStringLiteral("4 place Bellecour"));
    client->setPostalCode(QStringLiteral("69002"));
    client->setCity(QStringLiteral("Lyon"));
    client->setCountry(QStringLiteral("France"));
    client->setEmail(QStringLiteral("contact@boulangerie-martin.fr"));
    ASSERT_TRUE(context().save());
    visit(AppSection::clients, QStringLiteral("04-clients"));

    Document* quote
        = DocumentWorkflow::make(DocumentKind::quote, client, std::nullopt, std::nullopt, context());
    quote->setTitle(QStringLiteral("Vitrine et enseigne"));
    // The quantity is left at its default, which the total below shows to be one unit: 85000
    // cents. The second line is a copy, to keep the VAT rate, with 6000 thousandths at 4500 cents,
    // so 27000. Together 112000 before tax, plus 22400 of VAT, makes 134400.
    DocumentLine design;
    design.label = QStringLiteral("Conception de l'enseigne");
    design.unitPriceCents = 85000;
    design.vatRateBP = 2000;
    DocumentLine fitting = design;
    fitting.label = QStringLiteral("Pose (heures)");
    fitting.quantityMilli = 6000;
    fitting.unitPriceCents = 4500;
    quote->setLines({design, fitting});
    ASSERT_TRUE(context().save());
    // Issuing can be refused, so the result is checked before going on, and the list of missing
    // items is printed to show which detail of the company or client was lacking.
    const auto quoted = DocumentWorkflow::issue(*quote, Instant::now(), context());
    ASSERT_TRUE(quoted) << int(quoted.error().kind) << " "
                        << qPrintable(quoted.error().missingItems.join(u','))
                        << qPrintable(quoted.error().message());
    // Selected before the section is shown, so that the picture has the document in it and not
    // just the list.
    app.navigation()->setSelectedDocumentID(quote->id());
    visit(AppSection::quotes, QStringLiteral("05-quote"));

    // Accepted, turned into an invoice, issued.
    ASSERT_TRUE(
        DocumentWorkflow::setQuoteStatus(*quote, DocumentStatus::accepted, Instant::now(), context()));
    // The result wraps a pointer to a new document: one star opens the result, the second reaches
    // the invoice. The quote stays in the store and only changes status, while the invoice is a
    // draft that must be issued in its own right.
    auto invoice = DocumentWorkflow::convertToInvoice(*quote, context());
    ASSERT_TRUE(invoice) << qPrintable(invoice.error().message());
    EXPECT_EQ(status(*quote), DocumentStatus::invoiced);
    visit(AppSection::quotes, QStringLiteral("06-quote-invoiced"));
    app.navigation()->setSelectedDocumentID((*invoice)->id());
    visit(AppSection::invoices, QStringLiteral("06-invoice-draft"));
    const auto issued = DocumentWorkflow::issue(**invoice, Instant::now(), context());
    ASSERT_TRUE(issued) << qPrintable(issued.error().message());
    EXPECT_EQ(totalCents(**invoice), 134400); // (850 + 6 × 45) € + 20 % VAT
    visit(AppSection::invoices, QStringLiteral("07-invoice-issued"));

    // Its PDF and its Factur-X.
    const auto pdf = DocumentDetail::pdfExport(**invoice, *company);
    ASSERT_TRUE(pdf) << qPrintable(message(pdf.error()));
    const auto facturX = DocumentDetail::facturXExport(**invoice, *company);
    ASSERT_TRUE(facturX) << qPrintable(message(facturX.error()));
    // The name of the attached file can be read as plain bytes in the PDF, so a search in the raw
    // data is enough to know it is there.
    EXPECT_TRUE(facturX->data.contains("factur-x.xml"));
    // Pointers, so that the loop does not copy the bytes of either file.
    for (const DocumentDetail::ExportFile* file : {&*pdf, &*facturX}) {
        QFile out(galleryPath(QStringLiteral("walk-") + file->fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file->data);
    }

    // Paid in full.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(**invoice, 134400, Instant::now(), PaymentMethod::transfer,
        QStringLiteral("VIR 0042"), {}, context()));
    EXPECT_EQ(status(**invoice), DocumentStatus::paid);
    visit(AppSection::invoices, QStringLiteral("08-invoice-paid"));
    visit(AppSection::receipts, QStringLiteral("09-receipts"));
    visit(AppSection::declarations, QStringLiteral("10-declarations"));

    // The accountant's export of the year holds the invoice.
    const FiscalYear year = fiscalYears(fiscalYearSettings(*company), Instant::now(), calendar).last();
    const auto fec = AccountantExport::build(context(), *company, year);
    ASSERT_TRUE(fec) << qPrintable(fec.error().text());
    EXPECT_TRUE(fec->data.contains((*invoice)->number().value_or(QString()).toLatin1()));
    QFile out(galleryPath(QStringLiteral("walk-") + fec->fileName));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(fec->data);
}
