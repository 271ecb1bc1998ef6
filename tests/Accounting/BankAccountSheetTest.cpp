/*
 * Drives the bank account sheet and the company's bank row through their public calls and checks
 * the profile left behind: which bank it has, where its logo comes from and whether it survives
 * closing. Each sheet works on a profile created in an in-memory store, and the sheets opened by
 * the fixture ask a canned loader for site logos. Answers arrive through the event loop, so a logo
 * test starts a request, sees the sheet fetching, then waits before it reads the result. The
 * screenshots saved along the way are for looking at and are not compared.
 */
#include "Accounting/Bank/views/BankAccountSheet.h"

#include "Accounting/Bank/BankIconLoader.h"
#include "Accounting/Bank/BankSiteIcon.h"
#include "Accounting/Bank/views/BankCompanyRow.h"
#include "Foundation/HeifImages.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Model/BankAccountProfile.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::fixturePath;
using tavolin::testing::galleryPath;

namespace {

// The bank sites of the directory are on the real web: this answers in their place.
struct CannedSite final : BankIconLoading {
    // The root path gets an empty page and any other address gets the icon bytes, both with status
    // 200. The timer callback holds `this`, so the site must outlive the requests still waiting.
    void fetch(const QUrl& url, const QString&, qint64, Done done) override
    {
        // Counted on the call itself, before any answer, so a count of zero proves that nothing
        // was asked.
        ++requests;
        BankIconResponse response{
            url.path() == u"/" ? QByteArray() : icon, url, QStringLiteral("image/png"), 200};
        // Answering on the next turn of the event loop leaves the sheet in its fetching state when
        // the call returns, which the tests check.
        QTimer::singleShot(0, [this, done, response] {
            done(response);
            // Counted after `done` has returned: a test that sees the new count knows the callback
            // has already run.
            ++answered;
        });
    }
    QByteArray icon;
    int requests = 0;
    int answered = 0;
};

// A blue square with a checkerboard of 20-pixel cells in its middle. At (60, 60) the cell indexes
// 3 + 3 are even and the pixel turns white; at (40, 60) 2 + 3 is odd and it stays blue.
QByteArray logoPicture()
{
    QImage image(180, 180, QImage::Format_ARGB32);
    image.fill(QColor(0x1A, 0x3F, 0x8F));
    for (int y = 50; y < 130; ++y)
        for (int x = 40; x < 140; ++x)
            if ((x / 20 + y / 20) % 2 == 0) image.setPixelColor(x, y, Qt::white);
    return tavolin::testing::pngBytes(image);
}

class BankAccountSheetTest : public ::testing::Test {
protected:
    // The user has switched the banks' site logos off in the preferences: a test that wants them lets
    // its sheet ask the canned site.
    void SetUp() override
    {
        SpringValue::setAnimationsEnabled(false);
        // The defaults are shared beyond this fixture, so TearDown removes the key again.
        UserDefaults::standard().setValue(QStringLiteral("bankSiteLogos"), false);
    }
    void TearDown() override { UserDefaults::standard().remove(QStringLiteral("bankSiteLogos")); }

    // `createdHere` tells the sheet that the profile was made for it, which lets it remove the
    // profile if it closes blank. The sheet keeps a plain pointer to the fixture's site, so it
    // must not outlive the test.
    std::unique_ptr<BankAccountSheet> open(
        BankAccountProfile& profile, std::optional<QString> companyIBAN = {}, bool createdHere = true)
    {
        auto sheet = std::make_unique<BankAccountSheet>(profile, companyIBAN, createdHere, *context);
        sheet->loader = &site;
        sheet->show();
        QApplication::processEvents();
        return sheet;
    }

    // Nothing is saved here; a test that needs a profile already in the store saves the context
    // itself.
    BankAccountProfile* profile(const char* name, bool company = false)
    {
        return context->create<BankAccountProfile>(QString::fromUtf8(name), company);
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    CannedSite site;
};

} // namespace

// The bank read from the IBAN fills the profile only while it has none. Once BNP is set, later
// IBANs change the status texts but leave the key alone.
TEST_F(BankAccountSheetTest, TheIBANNamesTheBankWhichIsChosenWhileNoneIs)
{
    BankAccountProfile* account = profile("Compte courant");
    auto sheet = open(*account);
    EXPECT_FALSE(sheet->toolbar()->saveButton()->isEnabled());
    EXPECT_EQ(sheet->logoStatus(), QStringLiteral("Choisissez la banque du compte dans la liste."));
    sheet->typeIBAN(QStringLiteral("fr76 3000"));
    EXPECT_EQ(account->bankKey(), QString()); // eight characters: nothing yet
    EXPECT_TRUE(sheet->ibanStatusTexts().isEmpty());
    // The ninth character completes the five-digit bank code, 30004, which follows the country and
    // the two check digits. That is enough to name the bank, in lower case too, while the check of
    // the whole IBAN still fails, hence two texts.
    sheet->typeIBAN(QStringLiteral("fr76 3000 4"));
    EXPECT_EQ(account->bankKey(), QStringLiteral("bnp-paribas"));
    EXPECT_EQ(sheet->ibanStatusTexts(),
        (QStringList{QStringLiteral("Banque reconnue d'après l'IBAN"),
            QStringLiteral("IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).")}));
    sheet->typeIBAN(QStringLiteral("FR76 3000 4000 0312 3456 7890 143"));
    EXPECT_EQ(sheet->ibanStatusTexts(), QStringList{QStringLiteral("Banque reconnue d'après l'IBAN")});
    EXPECT_TRUE(sheet->toolbar()->saveButton()->isEnabled());
    EXPECT_EQ(sheet->logoStatus(),
        QStringLiteral("Pastille aux couleurs de la banque (logo du site désactivé dans les Réglages)"));
    // The bank was set with site logos switched off, so no request left; the site button stays
    // visible but disabled.
    EXPECT_EQ(site.requests, 0);
    auto* siteButton = sheet->findChild<QPushButton*>(QStringLiteral("siteLogo"));
    ASSERT_TRUE(siteButton);
    EXPECT_TRUE(siteButton->isVisible());
    EXPECT_FALSE(siteButton->isEnabled());
    sheet->grab().save(galleryPath(QStringLiteral("bank-account-sheet.png")));

    // Another bank's IBAN only suggests it.
    sheet->typeIBAN(QStringLiteral("FR8516958000011234567890112"));
    // Bank code 16958 is recognised as another bank, yet the key set earlier stays.
    EXPECT_EQ(account->bankKey(), QStringLiteral("bnp-paribas"));
    EXPECT_EQ(sheet->ibanStatusTexts(), QStringList{QStringLiteral("IBAN de Qonto")});
    sheet->typeIBAN(QStringLiteral("FR8999999000011234567890112"));
    EXPECT_EQ(sheet->ibanStatusTexts(),
        QStringList{
            QStringLiteral("Code banque 99999 : banque absente de la liste, choisissez « Autre banque… ».")});
    sheet->typeIBAN(QStringLiteral("DE89 3704 0044 0532 0130 00"));
    EXPECT_EQ(sheet->ibanStatusTexts(),
        QStringList{QStringLiteral("IBAN hors de France : choisissez la banque dans la liste.")});
    // Outer blanks and the line break are dropped on the way to the store, while the spaces
    // between groups are kept.
    sheet->typeIBAN(QStringLiteral("  FR76 3000 4000 0312 3456 7890 143 \n"));
    sheet->saveAndClose();
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(account->iban(), QStringLiteral("FR76 3000 4000 0312 3456 7890 143"));
}

TEST_F(BankAccountSheetTest, LogosComeFromAPictureTheSiteOrTheMonogram)
{
    BankAccountProfile* account = profile("Compte LCL");
    auto sheet = open(*account);
    // Overrides the preference switched off in SetUp. It has to come before `choose`, which starts
    // the request at once.
    sheet->siteIconsPermitted = [] { return true; };
    site.icon = logoPicture();
    sheet->choose(*FrenchBank::bank(QStringLiteral("lcl")));
    EXPECT_TRUE(sheet->isFetching());
    EXPECT_EQ(sheet->logoStatus(), QStringLiteral("Logo demandé au site lcl.fr…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->isFetching(); }, 5000));
    EXPECT_EQ(BankProfiles::logoOrigin(*account), BankLogoOrigin::site);
    EXPECT_EQ(sheet->logoStatus(), QStringLiteral("Logo du site lcl.fr"));
    EXPECT_EQ(BankProfiles::badge(*account).kind, BankBadge::Kind::logo);
    sheet->grab().save(galleryPath(QStringLiteral("bank-account-site-logo.png")));

    // A picture that cannot be read changes nothing; a good one is stored small.
    sheet->applyImportedImage(QByteArray("pas une image"));
    EXPECT_EQ(sheet->note(), QStringLiteral("Image illisible : choisissez un fichier PNG, JPEG ou HEIC."));
    QFile heic(fixturePath(QStringLiteral("heic/photo.heic")));
    ASSERT_TRUE(heic.open(QIODevice::ReadOnly));
    const QByteArray photo = heic.readAll();
    // A third of the file is still recognised as a HEIC picture, so the message is the one for
    // damaged files and not the one for unreadable ones.
    sheet->applyImportedImage(photo.left(photo.size() / 3)); // cut short in its boxes
    EXPECT_EQ(sheet->note(), HeifImages::damagedMessage());
    EXPECT_EQ(BankProfiles::logoOrigin(*account), BankLogoOrigin::site);
    sheet->importFile(fixturePath(QStringLiteral("heic/taller-header.heic"))); // more rows claimed than coded
    EXPECT_EQ(sheet->note(), HeifImages::damagedMessage());
    EXPECT_EQ(BankProfiles::logoOrigin(*account), BankLogoOrigin::site);
    sheet->applyImportedImage(photo); // a phone's photo of the bank's sign
    EXPECT_FALSE(sheet->note());
    EXPECT_EQ(QImage::fromData(*account->logoData()).size(), QSize(96, 64));
    QImage wide(2000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(wide);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logo.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    // Closed before the import so that all the bytes are on disk when the sheet reads the path.
    file.close();
    sheet->importFile(path);
    EXPECT_FALSE(sheet->note());
    EXPECT_EQ(sheet->logoStatus(), QStringLiteral("Logo importé"));
    // Both sides shrink by the same factor: 2000 × 0.128 = 256 and 1000 × 0.128 = 128.
    EXPECT_EQ(QImage::fromData(*account->logoData()).size(), QSize(256, 128));
    sheet->useMonogram();
    EXPECT_EQ(sheet->logoStatus(), QStringLiteral("Pastille aux couleurs de la banque"));
    EXPECT_EQ(BankProfiles::badge(*account), BankBadge::monogramOf(QStringLiteral("LCL"), 0x1A3F8F));

    // A request overtaken by an import leaves the imported picture, once its answers are all in: the
    // site's page and its icon, decoded on a worker and handed back.
    const int answered = site.answered;
    sheet->useSiteLogo();
    EXPECT_TRUE(sheet->isFetching());
    sheet->applyImportedImage(logoPicture());
    // The import ends the fetching state at once, although the answers are still to come.
    EXPECT_FALSE(sheet->isFetching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.answered == answered + 2; }, 5000));
    // The order matters: once the answers are in, the workers finish decoding, then the event loop
    // delivers what they handed back. Checking earlier could pass before the late icon had its
    // chance to replace the import.
    ASSERT_TRUE(waitForWorkersToEnd(5000));
    QApplication::processEvents();
    EXPECT_EQ(BankProfiles::logoOrigin(*account), BankLogoOrigin::imported);
    EXPECT_FALSE(sheet->note());
}

TEST_F(BankAccountSheetTest, AnotherBankIsTypedFreelyAndABlankNewProfileGoesAgain)
{
    BankAccountProfile* account = profile("Compte local");
    auto sheet = open(*account);
    sheet->chooseOtherBank();
    EXPECT_TRUE(sheet->showsCustom());
    // The initials come from "Banque" and "Ouest"; "de", "l'" and the trailing space add nothing.
    sheet->typeCustomName(QStringLiteral("Banque de l'Ouest "));
    EXPECT_EQ(BankProfiles::badge(*account).text, QStringLiteral("BO"));
    EXPECT_TRUE(sheet->toolbar()->saveButton()->isEnabled());
    sheet->typeCustomName(QString());
    EXPECT_FALSE(sheet->toolbar()->saveButton()->isEnabled());
    sheet->setQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(sheet->matches().isEmpty());
    sheet->grab().save(galleryPath(QStringLiteral("bank-account-other.png")));
    sheet->saveAndClose();
    // Emptying the name left the profile blank, so closing removed it. The "Compte local" it was
    // created with does not count as content.
    EXPECT_EQ(context->count<BankAccountProfile>(), 0);

    // A profile that existed before the sheet opened is never removed by it.
    BankAccountProfile* existing = profile("Ancien compte");
    ASSERT_TRUE(context->save());
    // The third argument says the profile was not created for this sheet, so it stays although it
    // is just as blank.
    open(*existing, std::nullopt, false)->saveAndClose();
    EXPECT_EQ(context->count<BankAccountProfile>(), 1);

    // The monogram chosen for a blank profile keeps it.
    BankAccountProfile* monogram = profile("Compte pastille");
    auto kept = open(*monogram);
    kept->useMonogram();
    kept->saveAndClose();
    // The existing profile and the one kept by its monogram.
    EXPECT_EQ(context->count<BankAccountProfile>(), 2);
}

// A bank chosen on the company's account comes before the one read from the invoicing IBAN, and
// with neither the row asks for a choice.
TEST_F(BankAccountSheetTest, TheCompanyRowShowsTheInvoicingAccountsBank)
{
    const QString bnp = QStringLiteral("FR76 3000 4000 0312 3456 7890 143");
    EXPECT_EQ(CompanyBankRow::texts(bnp, {}),
        (CompanyBankRow::Texts{BankBadge::monogramOf(QStringLiteral("BNP"), 0x00915A),
            QStringLiteral("BNP Paribas"), QStringLiteral("Reconnue d'après l'IBAN")}));
    EXPECT_EQ(CompanyBankRow::texts(QString(), {}),
        (CompanyBankRow::Texts{BankBadge::unknown(), QStringLiteral("Banque non renseignée"),
            QStringLiteral("Choisissez la banque pour afficher son logo")}));
    // Built outside the store: `texts` works from the list it is given. Its LCL key wins although
    // the IBAN names BNP.
    BankAccountProfile chosen(QString(), true);
    chosen.setBankKey(QStringLiteral("lcl"));
    EXPECT_EQ(CompanyBankRow::texts(bnp, {&chosen}).origin, QStringLiteral("Banque du compte des factures"));
    EXPECT_EQ(CompanyBankRow::texts(bnp, {&chosen}).bankName, QStringLiteral("LCL"));

    // The row opens the company's account on the form's IBAN, whose bank is taken at once.
    CompanyBankRow row(bnp, *context);
    // Stands in for running the dialog, so the test acts on the sheet and closes it before
    // `openBankSheet` returns. The cast holds because the row opens a BankAccountSheet here.
    row.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<BankAccountSheet&>(dialog);
        sheet.show();
        QApplication::processEvents();
        EXPECT_EQ(sheet.profile().bankKey(), QStringLiteral("bnp-paribas"));
        EXPECT_TRUE(sheet.toolbar()->saveButton()->isEnabled());
        EXPECT_EQ(sheet.ibanStatusTexts(), QStringList{QStringLiteral("Banque reconnue d'après l'IBAN")});
        sheet.grab().save(galleryPath(QStringLiteral("bank-company-sheet.png")));
        sheet.saveAndClose();
    };
    row.openBankSheet();
    const QList<BankAccountProfile*> profiles = context->fetch<BankAccountProfile>();
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_TRUE(profiles.first()->isCompanyAccount());
    // The saved profile now supplies the bank, so the origin is no longer the IBAN.
    EXPECT_EQ(row.shown().origin, QStringLiteral("Banque du compte des factures"));
    // The row is never shown, so it needs an explicit size before it is drawn.
    row.resize(560, row.sizeHint().height());
    row.grab().save(galleryPath(QStringLiteral("bank-company-row.png")));
}
