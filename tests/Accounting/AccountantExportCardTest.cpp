#include "Accounting/Export/views/AccountantExportCard.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"

#include "BooksFixture.h"

#include <QApplication>

using namespace tavolin;
using namespace tavolin::testing::books;
using tavolin::testing::galleryPath;

namespace {

class Launcher : public DesktopLauncher {
public:
    QList<QStringList> drafts;
    bool run(const QString& program, const QStringList& arguments) override
    {
        if (program == u"xdg-email") drafts << arguments;
        return program == u"xdg-email";
    }
};

class AccountantExportCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Lumière"));
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        company->setVatFranchise(false);
        company->setSiren(QStringLiteral("732 829 320"));
        const int lastYear = QDate::currentDate().year() - 1;
        company->setActivityStart(day(lastYear - 1, 1, 1));
        Document* invoice = context->create<Document>(QStringLiteral("invoice"));
        invoice->setStatusRaw(QStringLiteral("paid"));
        invoice->setNumber(QStringLiteral("F-%1-0001").arg(lastYear));
        invoice->setIssueDate(day(lastYear, 3, 10));
        invoice->setIssuedAt(day(lastYear, 3, 10));
        invoice->setLines({documentLine(100000)});
        invoice->setVatEnabled(true);
        invoice->setCurrencyCode(QStringLiteral("EUR"));
        context->create<Payment>(day(lastYear, 4, 2), 120000)->setDocument(invoice);
        ExportCenter::shared().setPending(std::nullopt);
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
    const AppLanguage::Override french {AppLanguage::french};
};

} // namespace

TEST_F(AccountantExportCardTest, LastYearExportsItsFECAndMailsItsPackage)
{
    AccountantExportCard card(*company, *context);
    card.resize(760, card.sizeHint().height());
    card.show();
    QApplication::processEvents();
    EXPECT_EQ(card.year(), card.years().value(card.years().size() - 2));
    EXPECT_TRUE(card.blockingTexts().isEmpty()) << qPrintable(card.blockingTexts().join(u'\n'));
    ASSERT_FALSE(card.warningTexts().isEmpty());
    EXPECT_TRUE(card.warningTexts().last().startsWith(u"Exercice pas encore clos"));
    card.grab().save(galleryPath(QStringLiteral("accountant-export-card.png")));

    card.exportFEC();
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->name.startsWith(u"732829320FEC")) << qPrintable(pending->name);
    EXPECT_TRUE(pending->file.contents.startsWith("JournalCode\tJournalLib"));
    EXPECT_TRUE(pending->file.contents.contains("\tF-") && pending->file.contents.contains("\r\n"));

    Launcher launcher;
    card.mailPackage(launcher);
    ASSERT_EQ(launcher.drafts.size(), 1);
    const QStringList& arguments = launcher.drafts.first();
    EXPECT_TRUE(arguments.value(arguments.indexOf(QStringLiteral("--subject")) + 1).endsWith(u"FEC et pièces"));
    EXPECT_TRUE(arguments.value(arguments.indexOf(QStringLiteral("--attach")) + 1).endsWith(u"pour l'expert-comptable.zip"));
    EXPECT_FALSE(card.statusText().isEmpty());

    card.setScope(PackageScope::quarter);
    EXPECT_EQ(card.period().scope, PackageScope::quarter);
}

TEST_F(AccountantExportCardTest, ABadSirenBlocksTheActions)
{
    company->setSiren(QStringLiteral("123"));
    AccountantExportCard card(*company, *context);
    ASSERT_EQ(card.blockingTexts().size(), 1);
    EXPECT_TRUE(card.blockingTexts().first().startsWith(u"SIREN absent ou invalide"));
}
