#include "Settings/views/CompanySettingsView.h"

#include "Accounting/Bank/views/BankCompanyRow.h"
#include "Accounting/Export/views/AccountPlanView.h"
#include "Foundation/UserDefaults.h"
#include "Model/Brand.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/views/CompanyForm.h"
#include "Settings/views/LegalFormPicker.h"
#include "SettingsScreenSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tavolin;
using tavolin::testing::settle;
using tavolin::testing::ShellLikeWindow;
using tavolin::testing::type;

namespace {

bool shown(QWidget* widget)
{
    return widget && widget->isVisibleTo(widget->window());
}

struct CompanyScreen : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        SpringValue::setAnimationsEnabled(false);
        company = context->create<Company>();
        ASSERT_TRUE(context->save());
    }
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
};

} // namespace

TEST_F(CompanyScreen, ANewCompanyListsWhatIsMissingUntilItIsTyped)
{
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    CompanyForm* form = view->form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->missingLine()->text(),
        QStringLiteral("À compléter avant d'émettre une facture : nom, SIREN, adresse."));
    EXPECT_EQ(form->card(QStringLiteral("activity"))->sectionTitle()->titleLabel()->text(),
        QStringLiteral("Régime"));
    EXPECT_FALSE(shown(form->card(QStringLiteral("accounting"))));
    EXPECT_EQ(
        qobject_cast<QLineEdit*>(form->control(QStringLiteral("legalSuffix")))->text(), QStringLiteral("EI"));
    EXPECT_EQ(
        qobject_cast<QLineEdit*>(form->control(QStringLiteral("country")))->text(), QStringLiteral("France"));

    type(form->control(QStringLiteral("name")), QStringLiteral("Marie Durand"));
    type(form->control(QStringLiteral("siren")), QStringLiteral("123 456 78"));
    EXPECT_EQ(company->siren(), QStringLiteral("123 456 78")); // stored as typed
    EXPECT_EQ(form->missingLine()->text(),
        QStringLiteral("À compléter avant d'émettre une facture : SIREN, adresse."));
    type(form->control(QStringLiteral("siren")), QStringLiteral("9"));
    type(form->control(QStringLiteral("addressLine1")), QStringLiteral("3 rue des Lilas"));
    type(form->control(QStringLiteral("city")), QStringLiteral("Lille"));
    EXPECT_FALSE(shown(form->missingLine()));
    // The field being typed in keeps the focus while the line goes.
    EXPECT_EQ(QApplication::focusWidget(), form->control(QStringLiteral("city")));
}

TEST_F(CompanyScreen, AChangeOfStatusWaitsForItsConfirmation)
{
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    CompanyForm* form = view->form();
    int saves = 0;
    QObject::connect(context.get(), &StoreContext::saved, [&saves] { ++saves; });

    auto* picker = form->findChild<LegalFormPicker*>();
    ASSERT_NE(picker, nullptr);
    picker->clickCard(LegalForm::ei); // the card in force asks nothing
    EXPECT_EQ(form->pendingLegalForm(), std::nullopt);

    picker->clickCard(LegalForm::sasu);
    ASSERT_EQ(form->pendingLegalForm(), LegalForm::sasu);
    ASSERT_NE(form->statusConfirmation(), nullptr);
    EXPECT_TRUE(form->statusConfirmation()->isPresented());
    EXPECT_EQ(form->statusConfirmation()->request().title, QStringLiteral("Passer en SASU ?"));
    form->statusConfirmation()->setPresented(false); // cancelled
    EXPECT_EQ(form->pendingLegalForm(), std::nullopt);
    EXPECT_EQ(company->legalFormRaw(), QStringLiteral("ei"));
    EXPECT_EQ(saves, 0);

    picker->clickCard(LegalForm::sasu);
    form->statusConfirmation()->request().confirm();
    form->statusConfirmation()->setPresented(false);
    settle();
    EXPECT_EQ(company->legalFormRaw(), QStringLiteral("sasu"));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(form->card(QStringLiteral("activity"))->sectionTitle()->titleLabel()->text(),
        QStringLiteral("Activité et TVA"));
    EXPECT_TRUE(shown(form->card(QStringLiteral("accounting"))));
    EXPECT_TRUE(shown(form->findChild<QWidget*>(QStringLiteral("fiscalYearSection"))));
    EXPECT_NE(form->control(QStringLiteral("shareCapitalCents")), nullptr);
    EXPECT_EQ(form->control(QStringLiteral("legalSuffix")), nullptr);
    EXPECT_EQ(form->missingLine()->text(),
        QStringLiteral("À compléter avant d'émettre une facture : dénomination, SIREN, siège social, capital "
                       "social, immatriculation au RCS."));
    // Only the legal form changed.
    EXPECT_EQ(company->legalSuffix(), QStringLiteral("EI"));
}

TEST_F(CompanyScreen, TheVATRowsFollowTheFranchiseAndKeepTheirValues)
{
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    CompanyForm* form = view->form();
    EXPECT_TRUE(shown(form->findChild<QWidget*>(QStringLiteral("company-caption2027"))));
    type(form->control(QStringLiteral("vatMention")), QStringLiteral(" "));
    EXPECT_FALSE(shown(form->findChild<QWidget*>(QStringLiteral("company-caption2027"))));

    qobject_cast<QCheckBox*>(form->control(QStringLiteral("vatFranchise")))->click();
    settle();
    EXPECT_FALSE(company->vatFranchise());
    // Charging VAT, the business needs its number before it can issue.
    EXPECT_TRUE(form->missingLine()->text().endsWith(QStringLiteral("adresse, n° de TVA.")));
    type(form->control(QStringLiteral("vatNumber")), QStringLiteral("FR12345678901"));
    EXPECT_FALSE(form->missingLine()->text().contains(QStringLiteral("TVA")));
    qobject_cast<QCheckBox*>(form->control(QStringLiteral("vatFranchise")))->click();
    settle();
    EXPECT_EQ(form->control(QStringLiteral("vatNumber")), nullptr);
    qobject_cast<QCheckBox*>(form->control(QStringLiteral("vatFranchise")))->click();
    settle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(form->control(QStringLiteral("vatNumber")))->text(),
        QStringLiteral("FR12345678901"));

    // The IBAN is stored as typed and its key is checked.
    type(form->control(QStringLiteral("iban")), QStringLiteral("fr76 3000 6000 0112 3456 7890 188"));
    EXPECT_EQ(company->iban(), QStringLiteral("fr76 3000 6000 0112 3456 7890 188"));
    EXPECT_TRUE(shown(form->findChild<QWidget*>(QStringLiteral("company-ibanWarning"))));
    QTest::keyClick(form->control(QStringLiteral("iban")), Qt::Key_Backspace);
    QTest::keyClicks(form->control(QStringLiteral("iban")), QStringLiteral("9"));
    settle();
    EXPECT_FALSE(shown(form->findChild<QWidget*>(QStringLiteral("company-ibanWarning"))));
    // The bank row follows the IBAN as it is typed.
    auto* bankRow = form->findChild<CompanyBankRow*>(QStringLiteral("company-bankRow"));
    ASSERT_NE(bankRow, nullptr);
    EXPECT_EQ(bankRow->shown(), CompanyBankRow::texts(company->iban(), {}));
    EXPECT_NE(bankRow->shown(), CompanyBankRow::texts(QString(), {}));
}

TEST_F(CompanyScreen, ARefusedLogoIsSaidAndAReadableOneIsShown)
{
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    CompanyForm* form = view->form();
    EXPECT_FALSE(form->importLogoBytes(QByteArray("pas une image")));
    settle();
    EXPECT_FALSE(company->logoData());
    EXPECT_TRUE(shown(form->findChild<QWidget*>(QStringLiteral("company-logoError"))));
    EXPECT_TRUE(form->importLogoBytes(tavolin::testing::pngBytes(QSize(200, 80), Qt::darkBlue)));
    settle();
    EXPECT_TRUE(company->logoData());
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("company-logoError")), nullptr);
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("company-logoPreview")), nullptr);
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("company-removeLogo")), nullptr);
}

TEST_F(CompanyScreen, ARequestToCompleteAFieldBringsItForward)
{
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    // Raised before the screen exists, as a message in another section does.
    navigation.openCompanyField(CompanyField::siren);
    EXPECT_EQ(navigation.section(), AppSection::settings);
    ShellLikeWindow window(QSize(1100, 700));
    auto* view = new CompanySettingsView(*context, &navigation);
    window.place(view);
    settle();
    EXPECT_EQ(navigation.pendingCompanyField(), std::nullopt);
    EXPECT_EQ(QApplication::focusWidget(), view->form()->control(QStringLiteral("siren")));

    // While the screen is shown; a VAT number hidden under the franchise leads to the switch.
    navigation.openCompanyField(CompanyField::vatNumber);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), view->form()->control(QStringLiteral("vatFranchise")));
    navigation.openCompanyField(CompanyField::address);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), view->form()->control(QStringLiteral("addressLine1")));
    navigation.openCompanyField(CompanyField::registration);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), view->form()->control(QStringLiteral("registrationMention")));
}

TEST(CompanyScreenOnDisk, LeavingSavesAndAFailedSaveIsShownWithTheInputKept)
{
    registerApplicationFonts();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    auto context = std::move(*StoreContext::open(path));
    Company* company = context->create<Company>();
    ASSERT_TRUE(context->save());

    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    type(view->form()->control(QStringLiteral("name")), QStringLiteral("Atelier Lumiere"));
    view->hide(); // the section is left
    EXPECT_FALSE(context->hasChanges());

    // The disk refuses the next write of the company.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
            "CREATE TRIGGER refuse BEFORE UPDATE ON \"Company\" BEGIN SELECT RAISE(ABORT, 'plein'); END;",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);

    view->show();
    settle();
    type(view->form()->control(QStringLiteral("siren")), QStringLiteral("123456789"));
    view->hide();
    settle();
    EXPECT_TRUE(context->hasChanges());
    EXPECT_EQ(company->siren(), QStringLiteral("123456789")); // the input stays
    bool failureShown = false;
    for (PremiumAlertCard* card : window.window.findChildren<PremiumAlertCard*>())
        failureShown
            = failureShown || card->request().title.contains(QStringLiteral("n'ont pas pu être enregistrés"));
    EXPECT_TRUE(failureShown);
}

// The accounting card opens the chart of accounts over the window; once it is closed, saved, the
// card counts the replacement.
namespace {
// The cards' places and the column's height as the first paint of the screen finds them.
struct FirstFrame : QObject {
    FirstFrame() { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || geometries) return false;
        for (QWidget* up = static_cast<QWidget*>(watched); up; up = up->parentWidget())
            if (auto* view = qobject_cast<CompanySettingsView*>(up)) geometries = of(*view);
        return false;
    }
    static QList<QRect> of(const CompanySettingsView& view)
    {
        QList<QRect> places{view.scrollArea()->widget()->rect()};
        if (view.form())
            for (const CompanyFormCard* card : view.form()->cards())
                places.append(card->geometry());
        return places;
    }
    std::optional<QList<QRect>> geometries;
};
} // namespace

// A screen put in a window already on screen (as the sections are) paints its cards where they stay,
// never first squeezed into the window's height.
TEST_F(CompanyScreen, TheFirstFrameIsAlreadyLaidOut)
{
    setLegalForm(*company, LegalForm::sasu);
    ASSERT_TRUE(context->save());
    ShellLikeWindow window(QSize(1100, 800));
    auto* before = new QLabel(QStringLiteral("Tableau de bord"));
    window.place(before);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window));
    settle();
    // As the window changes section: the screen before goes, which asks for a repaint at once.
    FirstFrame first;
    before->hide();
    before->deleteLater();
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    ASSERT_TRUE(first.geometries);
    const QList<QRect> settled = FirstFrame::of(*view);
    EXPECT_GT(settled.first().height(), view->scrollArea()->viewport()->height());
    EXPECT_EQ(*first.geometries, settled);
}

TEST_F(CompanyScreen, TheAccountingCardOpensTheChartOfAccounts)
{
    setLegalForm(*company, LegalForm::sasu);
    ASSERT_TRUE(context->save());
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    settle();
    CompanyForm* form = view->form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("company-replacedAccounts")), nullptr);
    auto* open = form->findChild<QPushButton*>(QStringLiteral("company-accountPlan"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(shown(open));
    open->click();
    settle();
    auto* sheet = window.window.findChild<AccountPlanView*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    sheet->makeAllRows();
    AccountRow* bank = nullptr;
    for (AccountRow* row : sheet->rows())
        if (row->key() == AccountKey::bank) bank = row;
    ASSERT_NE(bank, nullptr);
    bank->field()->setText(QStringLiteral("512100"));
    bank->commit();
    sheet->close();
    settle();
    EXPECT_FALSE(context->hasChanges());
    auto* count = form->findChild<QLabel*>(QStringLiteral("company-replacedAccounts"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("1 compte(s) remplacé(s)."));
}

TEST_F(CompanyScreen, GalleryInEveryLanguageAtTheNarrowAndTheWideWidth)
{
    // A company under the real regime that charges VAT, with a logo and a replaced account: every card shows.
    setLegalForm(*company, LegalForm::sasu);
    company->setName(QStringLiteral("Norvane SAS"));
    company->setShareCapitalCents(100000);
    company->setSiren(QStringLiteral("123 456 789"));
    company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company->setPostalCode(QStringLiteral("69001"));
    company->setCity(QStringLiteral("Lyon"));
    company->setRegistrationMention(QStringLiteral("RCS Lyon"));
    company->setVatFranchise(false);
    company->setVatNumber(QStringLiteral("FR12123456789"));
    company->setIban(QStringLiteral("FR76 3000 6000 0112 3456 7890 189"));
    company->setLogoData(tavolin::testing::pngBytes(QSize(240, 80), QColor(60, 70, 200)));
    company->setActivityStart(Calendar::current().startOfDay(QDate(2025, 3, 15)));
    Brand* brand = context->create<Brand>(QStringLiteral("Studio Pollen"));
    brand->setWebsite(QStringLiteral("pollen.fr"));
    ASSERT_TRUE(context->save());

    for (AppLanguage language : AppLanguage::allCases()) {
        const AppLanguage::Override bound(language);
        for (int width : {820, 1400}) {
            ShellLikeWindow window(QSize(width, 900));
            auto* view = new CompanySettingsView(*context);
            window.place(view);
            settle();
            CompanyForm* form = view->form();
            ASSERT_NE(form, nullptr);
            // Nothing is cut: the form is no wider than the screen.
            EXPECT_LE(form->width(), width) << language.rawValue().toStdString();
            // The capital is written as the language writes large amounts.
            const QHash<QString, QString> capitals{{QStringLiteral("fr"), QStringLiteral("1\u202F000,00")},
                {QStringLiteral("en"), QStringLiteral("1,000.00")}, {QStringLiteral("es"), QStringLiteral("1000,00")},
                {QStringLiteral("de"), QStringLiteral("1.000,00")}};
            EXPECT_EQ(qobject_cast<QLineEdit*>(form->control(QStringLiteral("shareCapitalCents")))->text(),
                capitals.value(language.rawValue()));
            if (language == AppLanguage::french)
                window.window.grab().save(tavolin::testing::galleryPath(
                    QStringLiteral("settings-company-window-%1.png").arg(width)));
            form->grab().save(tavolin::testing::galleryPath(
                QStringLiteral("settings-company-%1-%2.png").arg(language.rawValue()).arg(width)));
        }
    }
}

TEST_F(CompanyScreen, GalleryOfAMicroEntrepreneurWithItsContributionRows)
{
    // A micro-entrepreneur with ACRE and a rate of its own: the rows only a sole trader sees.
    company->setName(QStringLiteral("Marie Durand"));
    company->setActivityStart(Calendar::current().startOfDay(QDate(2025, 3, 15)));
    company->setAcreEnd(Calendar::current().startOfDay(QDate(2026, 3, 15)));
    company->setCustomContributionRateBP(2460);
    ASSERT_TRUE(context->save());
    const AppLanguage::Override french(AppLanguage::french);
    for (int width : {820, 1400}) {
        ShellLikeWindow window(QSize(width, 900));
        auto* view = new CompanySettingsView(*context);
        window.place(view);
        settle();
        ASSERT_NE(view->form(), nullptr);
        view->form()->grab().save(
            tavolin::testing::galleryPath(QStringLiteral("settings-company-micro-%1.png").arg(width)));
    }
}
