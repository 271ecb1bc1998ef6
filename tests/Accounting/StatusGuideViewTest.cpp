/*
 * Builds the status guide sheet on an in-memory store and reads back its card titles, label texts
 * and links. The first test compares the sheet with and without a company, the second shows it in
 * German and clicks a link. A launcher that only records takes the place of the shared one, so the
 * address can be checked without opening it. Both tests save pictures of the sheet.
 */
#include "Accounting/Declarations/views/StatusGuideView.h"

#include "Accounting/Declarations/StatusGuide.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

// The search goes down through nested widgets and also returns hidden labels, so a text found here
// is not necessarily on screen.
QStringList labels(const QWidget* root)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

class Launcher : public DesktopLauncher {
public:
    QStringList opened;
    // Records the last argument, where the test expects the address. With no arguments, value() is
    // asked for index -1 and gives an empty string instead of failing.
    bool run(const QString&, const QStringList& arguments) override
    {
        opened << arguments.value(arguments.size() - 1);
        return true;
    }
    void start(const QString& program, const QStringList& arguments, std::function<void(bool)> done) override
    {
        // Reports the result before returning, so a click has its full effect by the time
        // sendEvent comes back.
        done(run(program, arguments));
    }
};

// The whole column of the sheet, for looking at it.
void grabWhole(StatusGuideView& sheet, const QString& name)
{
    QWidget* content = sheet.content();
    // The content is given its full preferred height first, so the picture also holds what the
    // scroll area would cut off.
    content->resize(content->width(), content->sizeHint().height());
    content->grab().save(galleryPath(name));
}

} // namespace

TEST(StatusGuideView, StartsWithTheCompanysSituationWhenThereIsOne)
{
    const AppLanguage::Override french(AppLanguage::french);
    auto context = StoreContext::inMemory();
    {
        // This sheet is built while the store has no company and is gone before one is created;
        // the sheet built later must have one card more, 10 instead of 9.
        StatusGuideView sheet(context.get());
        EXPECT_EQ(sheet.cardTitles().first(), QStringLiteral("Deux façons d'être chef d'entreprise seul"));
        EXPECT_EQ(sheet.cardTitles().size(), 9);
        // Without a company the rate title speaks of the default activity.
        EXPECT_FALSE(labels(sheet.content())
                         .filter(QStringLiteral("de l'activité « Libéral non réglementé (BNC, SSI) »"))
                         .isEmpty());
    }
    Company* company = context->create<Company>();
    setLegalForm(*company, LegalForm::eiReal);
    setActivityCategory(*company, ActivityCategory::bncSSI);
    // The real regime with VAT charged leaves no threshold to show, so the sheet must say so in a
    // sentence instead.
    company->setVatFranchise(false);
    StatusGuideView sheet(context.get());
    sheet.show();
    QApplication::processEvents();
    ASSERT_EQ(sheet.cardTitles().size(), 10);
    EXPECT_EQ(sheet.cardTitles().first(), QStringLiteral("Votre situation"));
    const QStringList texts = labels(sheet.content());
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Aucun plafond ni seuil de franchise ne s'applique : la TVA est déjà facturée.")));
    EXPECT_TRUE(texts.contains(StatusGuide::situation(*company).headline));
    // Here filter looks for part of a label's text, where contains above needs the whole text.
    EXPECT_FALSE(
        texts.filter(QStringLiteral("Vos factures portent la mention « TVA non applicable, art.")).isEmpty());
    sheet.grab().save(galleryPath(QStringLiteral("status-guide-fr.png")));
    // Comes after the ordinary picture because it changes the size of the content.
    grabWhole(sheet, QStringLiteral("status-guide-whole-fr.png"));
}

TEST(StatusGuideView, SpeaksTheInterfaceLanguageAndOpensItsLinks)
{
    const AppLanguage::Override german(AppLanguage::german);
    auto context = StoreContext::inMemory();
    Company* company = context->create<Company>();
    setLegalForm(*company, LegalForm::ei);
    setActivityCategory(*company, ActivityCategory::bicSales);
    company->setVatFranchise(true);
    const auto launcher = std::make_shared<Launcher>();
    // Has to be in place before the click; the test keeps its own pointer to read what was
    // recorded.
    DesktopLauncher::setShared(launcher);
    StatusGuideView sheet(context.get());
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(sheet.cardTitles().first(), L("Votre situation"));
    // The check above would also pass if the translation were missing and L gave back the French
    // key; this one rules that out.
    EXPECT_NE(sheet.cardTitles().first(), QStringLiteral("Votre situation"));
    // The terms that stay the same in every language.
    const QStringList texts = labels(sheet.content());
    for (const char* term : {"URSSAF", "CFE", "2035", "FEC", "SIREN / SIRET", "BNC", "BIC"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(term))) << term;
    const QList<QWidget*> links = sheet.content()->findChildren<QWidget*>(QStringLiteral("guideLink"));
    ASSERT_EQ(links.size(), 8);
    QWidget* last = links.last();
    // The event carries both the local and the global position. On the press the left button
    // counts as held; on the release below it is already up, hence NoButton.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), last->mapToGlobal(QPointF(10, 10)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), last->mapToGlobal(QPointF(10, 10)),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(last, &press);
    QApplication::sendEvent(last, &release);
    // Taken out before the next ASSERT, which leaves the test when it fails, so that later tests
    // do not get this launcher.
    DesktopLauncher::setShared(nullptr);
    // Press and release together must open the link exactly once.
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_TRUE(launcher->opened.first().startsWith(u"https://"));
    EXPECT_TRUE(launcher->opened.first().endsWith(u"/comparatif-structures-unipersonnelles"));
    sheet.grab().save(galleryPath(QStringLiteral("status-guide-de.png")));
    grabWhole(sheet, QStringLiteral("status-guide-whole-de.png"));
}
