#include "Settings/views/CompanySettingsView.h"

#include "Accounting/Bank/views/BankCompanyRow.h"
#include "Accounting/Export/views/AccountPlanView.h"
#include "Foundation/UserDefaults.h"
#include "Model/Brand.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/LogoImport.h"
#include "Settings/views/CompanyForm.h"
#include "Settings/views/LegalFormPicker.h"
#include "SettingsScreenSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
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
    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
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
    tavolin::testing::settleWhole(*view);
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

    // A JPEG cut short, chosen as a file: refused in words, the logo kept; its decoder alone would
    // fill the missing part with grey.
    const std::optional<QByteArray> kept = company->logoData();
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    QTemporaryDir folder;
    const QString cut = folder.filePath(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(photo.save(cut, "JPEG"));
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(file.size() * 9 / 10));
    file.close();
    EXPECT_FALSE(form->importLogoFile(cut));
    settle();
    EXPECT_EQ(company->logoData(), kept);
    auto* refusal = form->findChild<QWidget*>(QStringLiteral("company-logoError"));
    ASSERT_TRUE(shown(refusal));
    EXPECT_EQ(
        refusal->findChild<QLabel*>(QStringLiteral("text"))->text(), message(LogoImportError::notAnImage));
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

// A screen put in a window already on screen (as the sections are) paints its cards where they stay:
// the first frame fills the window's height, the cards below come a moment later under them, and no
// frame ever shows a card squeezed or moved. The pictures in between are kept.
TEST_F(CompanyScreen, EveryFrameShowsItsCardsWhereTheyStay)
{
    // A company that charges VAT: every card shows, with the rows of the VAT.
    setLegalForm(*company, LegalForm::sasu);
    company->setVatFranchise(false);
    ASSERT_TRUE(context->save());
    // Narrow and wide, after another screen or as the window comes up; the tall window's first
    // screenful takes more cards than the form built at once.
    const struct {
        QSize size;
        bool afterAnotherScreen;
    } cases[] = {{{820, 800}, true}, {{1400, 800}, true}, {{820, 1300}, true}, {{820, 900}, false}};
    for (const auto& [size, afterAnotherScreen] : cases) {
        const int width = size.width();
        const QString name = QStringLiteral("%1x%2").arg(width).arg(size.height());
        ShellLikeWindow window(size);
        if (afterAnotherScreen) {
            ASSERT_NO_FATAL_FAILURE(tavolin::testing::showAScreenThatGoes(window));
        }
        auto* view = new CompanySettingsView(*context);
        tavolin::testing::CardFrames frames(*view);
        window.place(view);
        tavolin::testing::keepPicturesAsCardsCome(
            window.window, *view, frames, QStringLiteral("settings-company-opening-") + name);
        tavolin::testing::settleWhole(*view);
        view->scrollArea()->widget()->grab().save(
            tavolin::testing::galleryPath(QStringLiteral("settings-company-opening-%1-whole.png").arg(name)));
        EXPECT_GT(frames.frames.size(), 1) << "the cards below the first screenful came with it";
        EXPECT_EQ(tavolin::testing::cardPlaces(*view).size(), 8); // with the missing line and the brands
        frames.expectEveryFrameInPlace();

        // The same screen with every card built before it shows, as a request for a field builds it.
        ShellLikeWindow other(size);
        auto* whole = new CompanySettingsView(*context);
        whole->form()->buildAllCards();
        other.place(whole);
        tavolin::testing::settleWhole(*whole);
        EXPECT_EQ(tavolin::testing::cardPlacesInOrder(*whole), tavolin::testing::cardPlacesInOrder(*view));
    }
}

TEST_F(CompanyScreen, TheAccountingCardOpensTheChartOfAccounts)
{
    setLegalForm(*company, LegalForm::sasu);
    ASSERT_TRUE(context->save());
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    tavolin::testing::settleWhole(*view);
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
            tavolin::testing::settleWhole(*view);
            CompanyForm* form = view->form();
            ASSERT_NE(form, nullptr);
            // Nothing is cut: the form is no wider than the screen.
            EXPECT_LE(form->width(), width) << language.rawValue().toStdString();
            // The capital is written as the language writes large amounts.
            const QHash<QString, QString> capitals{{QStringLiteral("fr"), QStringLiteral("1\u202F000,00")},
                {QStringLiteral("en"), QStringLiteral("1,000.00")},
                {QStringLiteral("es"), QStringLiteral("1000,00")},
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
        tavolin::testing::settleWhole(*view);
        ASSERT_NE(view->form(), nullptr);
        view->form()->grab().save(
            tavolin::testing::galleryPath(QStringLiteral("settings-company-micro-%1.png").arg(width)));
    }
}

// The screen as it opens: the first screenful painted, the cards below not built yet.
namespace {
CompanySettingsView* openedWithCardsWaiting(ShellLikeWindow& window, StoreContext& context)
{
    auto* view = new CompanySettingsView(context);
    window.place(view);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window.window));
    // Shown and painted, not one turn further.
    for (int turn = 0; turn < 20 && !view->isVisible(); ++turn)
        QApplication::processEvents();
    view->repaint();
    EXPECT_TRUE(view->cardsWaiting());
    EXPECT_FALSE(view->form()->findChild<QWidget*>(QStringLiteral("company-country")));
    return view;
}
} // namespace

// A message that leads to a field of a card not built yet (the address, the IBAN, the VAT number)
// finds it there, in its place and focused, without waiting for the cards to come.
TEST_F(CompanyScreen, AFieldAskedForBeforeItsCardIsBuiltIsThereInItsPlaceAndFocused)
{
    company->setVatFranchise(false);
    ASSERT_TRUE(context->save());
    const std::pair<CompanyField, const char*> requests[] = {{CompanyField::address, "addressLine1"},
        {CompanyField::iban, "iban"}, {CompanyField::vatNumber, "vatNumber"}, {CompanyField::email, "email"}};
    for (const auto& [field, control] : requests) {
        ShellLikeWindow window(QSize(1100, 800));
        CompanySettingsView* view = openedWithCardsWaiting(window, *context);
        tavolin::testing::CardFrames frames(*view);
        EXPECT_TRUE(view->focusField(field)) << control;
        auto* target = view->form()->findChild<QWidget*>(QStringLiteral("company-") + QLatin1String(control));
        ASSERT_NE(target, nullptr) << control;
        EXPECT_EQ(QApplication::focusWidget(), target) << control;
        settle();
        // Scrolled into view, and every frame painted meanwhile showed the cards in their places.
        const QRect shown(target->mapTo(view->scrollArea()->viewport(), QPoint()), target->size());
        EXPECT_TRUE(view->scrollArea()->viewport()->rect().contains(shown)) << control;
        tavolin::testing::settleWhole(*view);
        frames.expectEveryFrameInPlace();
    }
}

// What changes in the company while the cards below wait is what they show once built: a value set
// elsewhere, a name typed into the identity card, a new legal form.
TEST_F(CompanyScreen, ACardBuiltLaterShowsTheCompanyAsItIsThen)
{
    ShellLikeWindow window(QSize(1100, 800));
    CompanySettingsView* view = openedWithCardsWaiting(window, *context);
    CompanyForm* form = view->form();
    company->setCountry(QStringLiteral("Belgique"));
    auto* name = qobject_cast<QLineEdit*>(form->findChild<QWidget*>(QStringLiteral("company-name")));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Marie Durand"));
    ASSERT_TRUE(view->cardsWaiting());
    // The field being typed in keeps the focus while the cards come.
    while (view->cardsWaiting() && form->waitingCards() > 2)
        QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(company->name(), QStringLiteral("Marie Durand"));
    // The legal form changed, as its confirmation changes it, before the last cards are built.
    setLegalForm(*company, LegalForm::sasu);
    form->edited();
    ASSERT_TRUE(view->cardsWaiting());

    tavolin::testing::settleWhole(*view);
    EXPECT_EQ(qobject_cast<QLineEdit*>(form->control(QStringLiteral("country")))->text(),
        QStringLiteral("Belgique"));
    EXPECT_EQ(form->card(QStringLiteral("activity"))->sectionTitle()->titleLabel()->text(),
        QStringLiteral("Activité et TVA"));
    EXPECT_TRUE(shown(form->card(QStringLiteral("accounting"))));
    EXPECT_TRUE(shown(form->findChild<QWidget*>(QStringLiteral("fiscalYearSection"))));
    EXPECT_NE(form->control(QStringLiteral("shareCapitalCents")), nullptr);
}

// The company's country shows in the interface language and is stored as typed.
TEST_F(CompanyScreen, TheCountryShowsInTheInterfaceLanguageAndIsStoredAsTyped)
{
    const AppLanguage::Override german(AppLanguage::german);
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new CompanySettingsView(*context);
    window.place(view);
    tavolin::testing::settleWhole(*view);
    auto* country = qobject_cast<QLineEdit*>(view->form()->control(QStringLiteral("country")));
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(company->country(), QStringLiteral("France"));
    EXPECT_EQ(country->text(), QStringLiteral("Frankreich"));
    country->setFocus();
    country->selectAll();
    type(country, QStringLiteral("Belgique"));
    view->form()->control(QStringLiteral("name"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(company->country(), QStringLiteral("Belgique"));
    EXPECT_EQ(country->text(), QStringLiteral("Belgien"));
}

// The cards made after the screen opened speak the language it opened in, whatever the language
// bound when they come (a new interface language remakes every screen).
TEST_F(CompanyScreen, TheCardsBuiltLaterKeepTheScreensLanguage)
{
    std::optional<AppLanguage::Override> language(std::in_place, AppLanguage::french);
    ShellLikeWindow window(QSize(1100, 800));
    CompanySettingsView* view = openedWithCardsWaiting(window, *context);
    language.reset();
    const AppLanguage::Override english(AppLanguage::english);
    tavolin::testing::settleWhole(*view);
    EXPECT_EQ(view->form()->card(QStringLiteral("contact"))->sectionTitle()->titleLabel()->text(),
        QStringLiteral("Coordonnées"));
    EXPECT_EQ(view->form()->card(QStringLiteral("conditions"))->sectionTitle()->titleLabel()->text(),
        QStringLiteral("Conditions par défaut"));
}

// A screen left before its cards came builds no more while it is away, and goes on once it shows
// again; one closed (the window changed section, or remade its screens) builds nothing once gone.
TEST_F(CompanyScreen, AScreenLeftOrClosedBeforeItsCardsCameBuildsNoMore)
{
    ShellLikeWindow window(QSize(1100, 800));
    CompanySettingsView* view = openedWithCardsWaiting(window, *context);
    const int waiting = view->form()->waitingCards();
    view->hide();
    // The piece planned while it showed has had its turn, and planned none after it.
    EXPECT_TRUE(QTest::qWaitFor([] { return !TurnByTurn::anyWaiting(); }, 10000));
    EXPECT_EQ(view->form()->waitingCards(), waiting);
    view->show();
    tavolin::testing::settleWhole(*view);
    EXPECT_EQ(view->form()->waitingCards(), 0);

    QPointer<CompanySettingsView> closed = openedWithCardsWaiting(window, *context);
    closed->hide();
    closed->deleteLater();
    // The records it showed go with the store's reload.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
}
