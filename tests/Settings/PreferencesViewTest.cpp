// The preferences section as the user sees it: switches that write their settings, reminders that
// wait for the notifications, mail templates that the send-mail sheet then uses, the copy of the
// store and the data check.
#include "Settings/views/PreferencesView.h"

#include "Documents/views/SendMailSheet.h"
#include "Documents/views/TemplateViews.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Settings/views/DataBackupCard.h"
#include "Settings/views/DataCheckCard.h"
#include "Settings/views/EmailTemplatesCard.h"
#include "Settings/views/LanguageSettingsCard.h"
#include "SettingsScreenSupport.h"
#include "Store/StoreContext.h"
#include "Store/SyncService.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/SpringValue.h"
#include "UI/SwitchToggle.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::settle;
using tavolin::testing::ShellLikeWindow;

namespace {

// Opens the preferences screen over a store in a temporary folder, works its controls, then reads
// the settings, labels and counters that result. The fixture stands in for the rest of the
// program: settings live in memory, and the services are lambdas that count their calls or answer
// at once. A test sets up `services` and the stored settings first, then calls `open`, which waits
// until the screen has all its cards. A second screen opened on the same fixture shows what was
// really stored. The last two tests skip `open`, because they look at the screen while its cards
// are still coming.
bool shown(QWidget* widget)
{
    // `isVisibleTo` tells whether the widget would show if its window did. A hidden card around it
    // therefore counts as hidden, while the state of the window itself has no effect. Null reads
    // as not shown.
    return widget && widget->isVisibleTo(widget->window());
}

struct PreferencesScreen : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        // With animations off, what is read or pictured right after a click is the final state,
        // not one on the way there.
        SpringValue::setAnimationsEnabled(false);
        // The store is a real file because the data card copies it; the copy is later looked for
        // in a folder beside it.
        auto opened = StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store")));
        // A fatal failure in `SetUp` keeps the test body from running, so no test goes on with a
        // null `context`.
        ASSERT_TRUE(opened);
        context = std::move(*opened);
        company = context->create<Company>();
        company->setName(QStringLiteral("Studio Lune"));
        // Saved here so that `hasChanges` later answers for the test's own edits, not for this
        // company.
        ASSERT_TRUE(context->save());
        services.defaults = &defaults;
        services.syncMonitor = &monitor;
        services.rescheduleReminders = [this] { ++reschedules; };
        services.refreshSearchIndex = [this] { ++reindexes; };
        // The answer comes before the call returns, so a test can read the switch right after the
        // click. The flag is read at each request, which lets a test change it between two clicks.
        services.requestNotifications = [this](std::function<void(bool)> answer) {
            ++requests;
            answer(notificationsAvailable);
        };
    }
    PreferencesView* open(ShellLikeWindow& window)
    {
        auto* view = new PreferencesView(*context, nullptr, services);
        window.place(view);
        // The cards below the first screenful come one per turn of the event loop. Without this
        // wait, a search among the children could miss some of them.
        tavolin::testing::settleWhole(*view);
        return view;
    }

    // Members are destroyed in reverse order, so the context lets go of its file before the folder
    // is removed. For the same reason `backend` stands before the `monitor` built on it.
    QTemporaryDir folder;
    std::unique_ptr<StoreContext> context;
    // Made by `context` and never deleted here; it must not be used once the context is gone.
    Company* company = nullptr;
    MemoryDefaults defaults;
    LocalOnlySyncBackend backend;
    SyncMonitor monitor{backend};
    PreferencesServices services;
    bool notificationsAvailable = true;
    int requests = 0;
    int reschedules = 0;
    int reindexes = 0;
};

} // namespace

TEST_F(PreferencesScreen, AFreshAccountShowsTheDefaultsAndEachSwitchWritesItsSetting)
{
    ShellLikeWindow window(QSize(1100, 900));
    PreferencesView* view = open(window);
    QStringList cards;
    // Only direct children are taken, so a card nested in another would not be listed. They come
    // in the order of the parent's child list, which is the order this comparison fixes.
    for (QWidget* card :
        view->column()->parentWidget()->findChildren<SettingsCard*>(Qt::FindDirectChildrenOnly))
        cards.append(card->objectName());
    EXPECT_EQ(cards,
        (QStringList{QStringLiteral("updates"), QStringLiteral("language"), QStringLiteral("dataCheck"),
            QStringLiteral("backup"), QStringLiteral("reminders"), QStringLiteral("presentation"),
            QStringLiteral("emailTemplates"), QStringLiteral("privacy")}));
    // Nothing has been stored yet, so these are the values the screen takes for absent settings:
    // reminders and lock off, sounds, logos and search index on.
    EXPECT_FALSE(view->remindersToggle()->isOn());
    EXPECT_TRUE(view->introSoundsToggle()->isOn());
    EXPECT_FALSE(view->lockToggle()->isOn());
    EXPECT_FALSE(view->lockToggle()->isEnabled()); // no lock was given
    EXPECT_FALSE(shown(view->lockRows()));
    EXPECT_TRUE(view->bankLogosToggle()->isOn());
    EXPECT_TRUE(view->searchIndexToggle()->isOn());
    EXPECT_TRUE(
        view->remindersToggle()->helpLabel()->text().startsWith(QStringLiteral("Déclarations URSSAF")));

    // All three were on, so one click each must store false.
    view->introSoundsToggle()->button()->click();
    view->bankLogosToggle()->button()->click();
    view->searchIndexToggle()->button()->click();
    EXPECT_EQ(defaults.value(QStringLiteral("introSounds")), QVariant(false));
    EXPECT_EQ(defaults.value(QStringLiteral("bankSiteLogos")), QVariant(false));
    EXPECT_EQ(defaults.value(QStringLiteral("spotlightEnabled")), QVariant(false));
    // One refresh for the opening and three clicks together: a refresh asked for by the opening or
    // by another switch would raise this count.
    EXPECT_EQ(reindexes, 1);
    // The next opening reads them back.
    ShellLikeWindow again(QSize(1100, 900));
    PreferencesView* reopened = open(again);
    EXPECT_FALSE(reopened->introSoundsToggle()->isOn());
    EXPECT_FALSE(reopened->bankLogosToggle()->isOn());
    EXPECT_FALSE(reopened->searchIndexToggle()->isOn());
}

TEST_F(PreferencesScreen, RemindersTurnOnOnlyOnceNotificationsCanBeShown)
{
    ShellLikeWindow window(QSize(1100, 900));
    // Read when the switch is clicked, not when the screen opens.
    notificationsAvailable = false;
    PreferencesView* view = open(window);
    view->remindersToggle()->button()->click();
    EXPECT_EQ(requests, 1);
    // The refusal has already arrived by now, so the switch must be back at off.
    EXPECT_FALSE(view->remindersToggle()->isOn());
    EXPECT_TRUE(shown(view->remindersDeniedNotice()));
    // A refusal must leave the setting absent, which is not the same as storing false.
    EXPECT_FALSE(defaults.contains(QStringLiteral("remindersEnabled")));
    EXPECT_EQ(reschedules, 0);

    // Asked again: the notice goes at the start of the change.
    notificationsAvailable = true;
    view->remindersToggle()->button()->click();
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(view->remindersToggle()->isOn());
    EXPECT_FALSE(shown(view->remindersDeniedNotice()));
    EXPECT_EQ(defaults.value(QStringLiteral("remindersEnabled")), QVariant(true));
    EXPECT_EQ(reschedules, 1);

    // Off asks nothing, stores false and plans again (which removes the pending reminders).
    view->remindersToggle()->button()->click();
    // Still 2: only turning on asks for the notifications.
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(view->remindersToggle()->isOn());
    EXPECT_EQ(defaults.value(QStringLiteral("remindersEnabled")), QVariant(false));
    // One for turning on and one for turning off; the refused attempt added none.
    EXPECT_EQ(reschedules, 2);
}

// Where the user's systemd cannot run the timer, the switch says what happens instead, while it is on;
// the settings' reading at the next opening says it again.
TEST_F(PreferencesScreen, RemindersSayTheyWaitForTheNextStartWhereTheyCannotRunWhileClosed)
{
    // Captured by reference, so changing it further down alters what the open screen is told at
    // its next click.
    bool whileClosed = false;
    services.remindersWhileClosed = [&whileClosed] { return whileClosed; };
    ShellLikeWindow window(QSize(1100, 900));
    PreferencesView* view = open(window);
    EXPECT_FALSE(shown(view->remindersAtNextStartNotice())) << "the switch is off";
    view->remindersToggle()->button()->click();
    ASSERT_TRUE(view->remindersToggle()->isOn());
    EXPECT_TRUE(shown(view->remindersAtNextStartNotice()));
    EXPECT_EQ(view->remindersAtNextStartNotice()->text(),
        QStringLiteral(
            "Les rappels ne peuvent pas être programmés sur cet ordinateur quand Tavolin est fermé : "
            "ils s'afficheront au prochain lancement de Tavolin."));
    window.window.grab().save(
        tavolin::testing::galleryPath(QStringLiteral("preferences-reminders-next-start.png")));

    // This screen gets no click: it finds the reminders stored as on, and that alone must bring
    // the notice.
    ShellLikeWindow again(QSize(1100, 900));
    EXPECT_TRUE(shown(open(again)->remindersAtNextStartNotice()));
    view->remindersToggle()->button()->click();
    EXPECT_FALSE(shown(view->remindersAtNextStartNotice()));

    // The question is put again each time the switch goes on, so the same screen now turns on
    // without the notice.
    whileClosed = true;
    view->remindersToggle()->button()->click();
    EXPECT_TRUE(view->remindersToggle()->isOn());
    EXPECT_FALSE(shown(view->remindersAtNextStartNotice()));
}

// Without Qt's catalogue of the interface language, the language card says its standard buttons and
// dialogs stay in English.
TEST_F(PreferencesScreen, TheLanguageCardSaysWhenQtsOwnTextsStayInEnglish)
{
    // Stored before the screen opens, so the card starts out in German, the one language the next
    // lambda reports as untranslated.
    defaults.setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
    services.qtTranslated = [](AppLanguage language) { return language != AppLanguage::german; };
    ShellLikeWindow window(QSize(1100, 900));
    EXPECT_TRUE(
        open(window)->languageCard()->qtTranslationsNote().contains(QStringLiteral("qt6-translations-l10n")));
    // For Spanish the lambda answers true, so the note must be empty.
    defaults.setValue(QStringLiteral("appLanguage"), QStringLiteral("es"));
    ShellLikeWindow again(QSize(1100, 900));
    EXPECT_TRUE(open(again)->languageCard()->qtTranslationsNote().isEmpty());
}

TEST_F(PreferencesScreen, AnEditedMailTemplateIsTheOneTheSendMailSheetWrites)
{
    ShellLikeWindow window(QSize(1100, 900));
    PreferencesView* view = open(window);
    EmailTemplatesCard* card = view->emailCard();
    ASSERT_NE(card, nullptr);
    // The selection a new card starts with: the quote mail in French.
    EXPECT_EQ(card->kind(), CompanyTextKind::quoteEmail);
    EXPECT_EQ(card->language(), AppLanguage::french);
    EXPECT_TRUE(card->editor()->toPlainText().startsWith(QStringLiteral("Bonjour,")));

    // English invoice: the built-in text shows until the user writes one.
    card->select(CompanyTextKind::invoiceEmail, AppLanguage::english);
    EXPECT_TRUE(card->editor()->toPlainText().startsWith(QStringLiteral("Hello,")));
    // Showing the built-in text must not write it into the company; only an edit does.
    EXPECT_FALSE(company->languageTexts().size() > 0);
    // `setPlainText` signals a change as typing does. Of the three marks, only {nom} is one the
    // card doesn't know.
    card->editor()->setPlainText(QStringLiteral("Dear {client}, invoice {numero} for {nom}."));
    EXPECT_TRUE(shown(card->unknownNotice()));
    EXPECT_EQ(card->unknownNotice()->text(), QStringLiteral("Repère inconnu, envoyé tel quel : {nom}"));

    // Both live on the stack, outside the store. The client is declared first so that it outlives
    // the invoice pointing to it.
    Client client(QStringLiteral("Atelier Nord"), true);
    Document invoice(QStringLiteral("invoice"));
    invoice.setClient(&client);
    invoice.setNumber(QStringLiteral("F-2026-0007"));
    invoice.setCurrencyCode(QStringLiteral("EUR"));
    // The document's language picks the template: "en" leads to the English invoice text just
    // written, whatever language the interface has.
    invoice.setLanguageCode(QStringLiteral("en"));
    // The sheet reads the company in memory, so the edit counts before anything is saved.
    SendMailSheet sheet(
        invoice, *company, false, [](AppLanguage) { return QStringLiteral("F-2026-0007.pdf"); });
    // {client} becomes "Atelier Nord" and {numero} becomes "F-2026-0007", while the unknown {nom}
    // stays as typed.
    EXPECT_EQ(sheet.bodyText(), QStringLiteral("Dear Atelier Nord, invoice F-2026-0007 for {nom}."));

    // Switching away and back keeps the text; "Rétablir" brings the built-in one back.
    card->select(CompanyTextKind::reminderEmail, AppLanguage::french);
    card->select(CompanyTextKind::invoiceEmail, AppLanguage::english);
    EXPECT_EQ(card->editor()->toPlainText(), QStringLiteral("Dear {client}, invoice {numero} for {nom}."));
    card->resetButton()->click();
    EXPECT_TRUE(card->editor()->toPlainText().startsWith(QStringLiteral("Hello,")));
    EXPECT_FALSE(shown(card->unknownNotice()));
    // Resetting removes the user's entry instead of storing a copy of the built-in text.
    EXPECT_TRUE(company->languageTexts().isEmpty());

    // An empty French text stays empty.
    card->select(CompanyTextKind::quoteEmail, AppLanguage::french);
    card->editor()->clear();
    // Going to another template and back makes the editor load the stored text again. Without it,
    // the check would only read what `clear` left in the editor.
    card->select(CompanyTextKind::invoiceEmail, AppLanguage::french);
    card->select(CompanyTextKind::quoteEmail, AppLanguage::french);
    EXPECT_EQ(card->editor()->toPlainText(), QString());
    // Leaving the section saves the company.
    EXPECT_TRUE(context->hasChanges());
    // Hiding the view is what leaving the section amounts to; the edits made above are still
    // unsaved until then.
    view->hide();
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(PreferencesScreen, TheDataCardCopiesTheStoreAndTheCheckCountsIt)
{
    ShellLikeWindow window(QSize(1100, 900));
    PreferencesView* view = open(window);
    DataBackupCard* card = view->dataCard();
    // A fixed clock gives the copies a known name. 10:00 UTC falls on 5 March in every zone from
    // UTC−10 to UTC+13, so the day doesn't depend on the machine.
    card->now = [] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc()); };
    EXPECT_FALSE(shown(card->statusLine()));
    // With the company from `SetUp`, this makes the two records the check counts below.
    context->create<Client>(QStringLiteral("Atelier Nord"), true);
    card->button(QStringLiteral("backupNow"))->click();
    EXPECT_EQ(card->statusLine()->text(), QStringLiteral("Sauvegarde créée : 2026-03-05-manuelle"));
    // A second copy on the same day gets the suffix "-2" and leaves the first one alone.
    card->button(QStringLiteral("backupNow"))->click();
    EXPECT_EQ(card->statusLine()->text(), QStringLiteral("Sauvegarde créée : 2026-03-05-manuelle-2"));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(folder.path()).filePath(QStringLiteral("Sauvegardes/2026-03-05-manuelle-2/Zurevi.store"))));

    auto* check = view->findChild<DataCheckCard*>();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(shown(check->resultBox()));
    check->checkButton()->click();
    // The result is filled in by queued work, so it is read only once that has run.
    settle();
    const QStringList texts = check->resultTexts();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("2 éléments enregistrés sur cet ordinateur."));
    // The company is part of the total of 2 but has no entry of its own here.
    EXPECT_EQ(texts[1], QStringLiteral("Sur cet ordinateur : 1 client."));
    // Only the start is compared, since the time of the check follows it.
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Vérifié à ")));
}

TEST_F(PreferencesScreen, TheLanguageCardStoresBothLanguagesAndHandsTheInterfaceOneToTheProgram)
{
    ShellLikeWindow window(QSize(1100, 900));
    std::optional<AppLanguage> applied;
    // Set before the screen opens, because the screen is given `services` when it is built.
    services.changeLanguage = [&applied](AppLanguage language) { applied = language; };
    PreferencesView* view = open(window);
    LanguageSettingsCard* card = view->languageCard();
    EXPECT_EQ(card->appLanguagePicker()->label(), QStringLiteral("🇫🇷 Français"));
    card->chooseAppLanguage(AppLanguage::english);
    // An optional that was never filled is unequal to any language, so this also proves the
    // callback ran.
    EXPECT_EQ(applied, AppLanguage::english);
    card->chooseDocumentLanguage(AppLanguage::spanish);
    EXPECT_EQ(defaults.value(QStringLiteral("defaultDocumentLanguage")), QVariant(QStringLiteral("es")));
    // The setting holds the code "es" while the label is in French: the callback above only
    // records the choice, so the interface hasn't changed language.
    EXPECT_EQ(card->documentLanguagePicker()->label(), QStringLiteral("🇪🇸 Espagnol"));

    // Without the program the choice is stored; a code such as "EN_us" reads as English.
    services.changeLanguage = {};
    ShellLikeWindow again(QSize(1100, 900));
    PreferencesView* reopened = open(again);
    EXPECT_EQ(reopened->languageCard()->documentLanguagePicker()->label(), QStringLiteral("🇪🇸 Espagnol"));
    reopened->languageCard()->chooseAppLanguage(AppLanguage::german);
    EXPECT_EQ(defaults.value(QStringLiteral("appLanguage")), QVariant(QStringLiteral("de")));
    // Case, region and either separator make no difference, and a language the program doesn't
    // offer, such as "pt", falls back to French.
    const std::pair<const char*, AppLanguage> codes[]
        = {{"en-GB", AppLanguage::english}, {"EN_us", AppLanguage::english}, {"es", AppLanguage::spanish},
            {"pt", AppLanguage::french}, {"", AppLanguage::french}};
    for (const auto& [code, language] : codes) {
        defaults.setValue(QStringLiteral("appLanguage"), QString::fromLatin1(code));
        // The card stays open while the setting changes under it, so `appLanguage` has to follow
        // the stored value each time.
        EXPECT_EQ(reopened->languageCard()->appLanguage(), language) << code;
    }
}

TEST_F(PreferencesScreen, GalleryInFrenchAndEnglish)
{
    company->setLegalFormRaw(QStringLiteral("eiReal"));
    ASSERT_TRUE(context->save());
    monitor.runCheck(*context);
    for (AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        // The language holds for this pass of the loop. The windows are made and destroyed within
        // it, so each screen is built and drawn in that language.
        const AppLanguage::Override bound(language);
        for (int width : {640, 1000}) {
            // Tall enough for the picture to take in the cards that a normal window would leave to
            // scrolling.
            ShellLikeWindow window(QSize(width, 3200));
            PreferencesView* view = open(window);
            // Written by hand instead of making a copy, so the picture always shows the same line.
            view->dataCard()->statusLine()->setText(QStringLiteral("Sauvegarde créée : 2026-03-05-manuelle"));
            view->dataCard()->statusLine()->show();
            // The miniatures of the templates, drawn one by one after the screen opens.
            const QList<TemplateThumbnail*> miniatures = view->findChildren<TemplateThumbnail*>();
            EXPECT_EQ(miniatures.size(), 7);
            // A picture taken earlier could show miniatures that are still blank; the wait ends
            // once none is waiting.
            EXPECT_TRUE(QTest::qWaitFor([&miniatures] {
                return std::none_of(miniatures.begin(), miniatures.end(),
                    [](const TemplateThumbnail* miniature) { return miniature->isWaiting(); });
            }));
            settle();
            // Nothing is cut: every card fits the screen.
            EXPECT_LE(view->dataCard()->width(), width);
            window.window.grab().save(tavolin::testing::galleryPath(
                QStringLiteral("preferences-%1-%2.png").arg(language.rawValue()).arg(width)));
        }
    }
}

// The screen opens on the cards that fill the window; the others come one by one under them, and no
// frame shows a card squeezed or moved. The screen that came so is the one made whole at once.
TEST_F(PreferencesScreen, EveryFrameShowsItsCardsWhereTheyStay)
{
    for (const QSize size : {QSize(820, 800), QSize(1400, 800)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        ShellLikeWindow window(size);
        // The helper's own assertions only leave the helper, so this wrapper is needed to end the
        // test when one fails.
        ASSERT_NO_FATAL_FAILURE(tavolin::testing::showAScreenThatGoes(window));
        // Built without `open`, which would wait for all the cards before any frame could be
        // recorded.
        auto* view = new PreferencesView(*context, nullptr, services);
        // Has to watch before the view is placed, or the first frame would be missed. It keeps a
        // reference to the view, so it must go before the window does.
        tavolin::testing::CardFrames frames(*view);
        window.place(view);
        tavolin::testing::keepPicturesAsCardsCome(
            window.window, *view, frames, QStringLiteral("preferences-opening-") + name);
        tavolin::testing::settleWhole(*view);
        // Equal frames in a row are kept once, so more than one entry means the set of cards or
        // their places changed.
        EXPECT_GT(frames.frames.size(), 1) << "the cards below the first screenful came with it";
        // More than the eight cards named in the first test, because this counts every visible
        // widget in the column, not just settings cards.
        EXPECT_EQ(tavolin::testing::cardPlaces(*view).size(), 9);
        frames.expectEveryFrameInPlace();

        ShellLikeWindow other(size);
        auto* whole = new PreferencesView(*context, nullptr, services);
        // Makes all the cards before the screen is placed, which gives the layout that the gradual
        // opening must arrive at.
        whole->makeWaitingCards();
        other.place(whole);
        tavolin::testing::settleWhole(*whole);
        // The two screens hold different widgets, so only the rectangles, sorted from top to
        // bottom, can be compared.
        EXPECT_EQ(tavolin::testing::cardPlacesInOrder(*whole), tavolin::testing::cardPlacesInOrder(*view));
    }
}

// A switch asked for while its card still waits is there, in its card and in its place.
TEST_F(PreferencesScreen, ASwitchAskedForBeforeItsCardIsMadeIsThereInItsPlace)
{
    ShellLikeWindow window(QSize(1100, 800));
    auto* view = new PreferencesView(*context, nullptr, services);
    window.place(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    // The waits above turn the event loop, and cards come in meanwhile. This makes sure some are
    // still missing, without which the test would show nothing.
    ASSERT_TRUE(view->cardsWaiting());
    tavolin::testing::CardFrames frames(*view);
    SwitchToggle* lock = view->lockToggle();
    ASSERT_NE(lock, nullptr);
    // Asking for one switch makes all the waiting cards, not just its own, so that none has to be
    // slipped in above it later.
    EXPECT_FALSE(view->cardsWaiting());
    EXPECT_TRUE(lock->isVisible());
    const QWidget* privacy = view->findChild<QWidget*>(QStringLiteral("privacy"));
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->isAncestorOf(lock));
    EXPECT_GT(privacy->y(), view->findChild<QWidget*>(QStringLiteral("reminders"))->y());
    // Lets the pending layout and painting happen, so that there are frames to compare.
    settle();
    frames.expectEveryFrameInPlace();
}
