// The program's quit, inside the program's own event loop as it runs: a quit the user asks for asks
// once before typing in a sheet is lost and then ends, the desktop's asks nothing, and either way each
// sheet closes through its own close (an editor's typing saved), every loop a sheet ran returns, and the
// program ends.
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "DropTyping.h"
#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Parties/views/CardList.h"
#include "Parties/views/ClientEditor.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <xcb/xcb.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const QString quitQuestion = QStringLiteral("Quitter Tavolin ?");
const QString dropQuestion = QStringLiteral("Abandonner la saisie ?");

// The titles of the alerts shown while it lives, in order.
class AlertsSeen final : public QObject {
public:
    AlertsSeen() { qApp->installEventFilter(this); }
    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* card = qobject_cast<PremiumAlertCard*>(watched)) titles.append(card->request().title);
        return false;
    }
};

// What a user does, a step at a time, each once what it waits for holds: run from whichever event loop
// runs then, a sheet's own included.
struct Step {
    const char* what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// Runs `steps` inside an event loop standing for the program's own (the level its quit ends at), until
// the program's quit ends that loop (running `atEnd` then); false, naming the step that waited, when it
// never does.
::testing::AssertionResult runInTheProgramsLoop(
    ProgramOnFile& program, QList<Step> steps, const std::function<void()>& atEnd = {})
{
    QEventLoop programLoop;
    qsizetype next = 0;
    bool starting = false;
    bool gaveUp = false;
    program.end = [&programLoop, &atEnd] {
        if (atEnd) atEnd();
        programLoop.exit();
    };
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (starting || next >= steps.size() || !steps[next].ready()) return;
        // A step may run a sheet, inside which the next ones run: from a timer of its own, since a
        // timer never fires again inside its own call.
        starting = true;
        QTimer::singleShot(0, &programLoop, [&, act = steps[next++].act] {
            starting = false;
            act();
        });
    });
    // A generous bound, after which whatever is open is closed so that the loops return.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        gaveUp = true;
        driver.stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<QDialog*>(window); sheet && sheet->isVisible()) sheet->done(0);
        programLoop.exit();
    });
    bound.start(30000);
    driver.start();
    programLoop.exec();
    program.end = nullptr;
    if (!gaveUp) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program's loop never ended; waiting for: "
                                         << (next < steps.size() ? steps[next].what : "the end");
}

// The control of `window` a screen reader names `name`.
QWidget* named(QWidget* window, const QString& name)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->text(QAccessible::Name) == name) return widget;
    }
    return nullptr;
}

template <typename Sheet> Sheet* sheetInFront()
{
    auto* sheet = qobject_cast<Sheet*>(QApplication::activeModalWidget());
    return sheet && sheet->isActiveWindow() && QApplication::focusWidget() ? sheet : nullptr;
}

struct Program {
    Program()
    {
        SpringValue::setAnimationsEnabled(false);
        program.app->showMainWindow();
        window().rootView()->animateSections = false;
        window().resize(1366, 768);
        EXPECT_TRUE(showActive(window()));
    }
    MainWindow& window() const { return *program.app->window(); }

    AppLanguage::Override french{AppLanguage::french};
    ProgramOnFile program;
    AlertsSeen alerts;
};

// The backup sheet, from its menu's keys.
Step backupSheet(Program& p)
{
    return {"the window active", [&p] { return p.window().isActiveWindow(); },
        [] { pressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }};
}

// The backup sheet with its password switch turned on: typing it drops on closing.
QList<Step> typedBackupSheet(Program& p)
{
    return {
        backupSheet(p),
        {"the backup sheet in front", [] { return sheetInFront<QDialog>() != nullptr; },
            [] {
                QWidget* protect = named(
                    QApplication::activeModalWidget(), QStringLiteral("Protéger par un mot de passe"));
                ASSERT_TRUE(protect);
                protect->setFocus(Qt::TabFocusReason);
                pressKey(Qt::Key_Space);
            }},
    };
}

QList<Step> then(QList<Step> steps, const QList<Step>& more)
{
    steps.append(more);
    return steps;
}

Step ctrlQ(const char* what, std::function<bool()> ready)
{
    return {what, std::move(ready), [] { pressKey(Qt::Key_Q, Qt::ControlModifier); }};
}

// Answers the question over the sheet in front by keys: Tab to `button`, then Return.
Step answer(bool quit)
{
    return {"the quit's question over the sheet",
        [] { return QApplication::activeModalWidget() && asking(*QApplication::activeModalWidget()); },
        [quit] {
            PremiumAlertCard* card = asking(*QApplication::activeModalWidget());
            QWidget* button = quit ? static_cast<QWidget*>(card->confirmButton()) : card->cancelButton();
            for (int press = 0; press < 3 && QApplication::focusWidget() != button; ++press)
                pressKey(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), button);
            pressKey(Qt::Key_Return);
        }};
}

} // namespace

TEST(ProgramQuit, AQuitAskedOverATypedSheetAsksOnceThenEndsWhileTheDesktopsAsksNothing)
{
    const struct {
        const char* how;
        bool locked;
        ProgramQuit::Asker asker;
        QStringList asked;
    } cases[]{
        {"Ctrl+Q in the sheet", false, ProgramQuit::Asker::user, {quitQuestion}},
        {"the desktop's SIGTERM", false, ProgramQuit::Asker::desktop, {}},
        // Behind the lock screen no question can be answered.
        {"Ctrl+Q on the lock screen", true, ProgramQuit::Asker::user, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Program p;
        if (c.locked) {
            QByteArray password("secret");
            p.program.app->lock().setEnabled(true, password);
        }
        QPointer<QWidget> sheet;
        QList<Step> steps = typedBackupSheet(p);
        if (c.locked)
            steps.append({"the lock engaged", [] { return true; },
                [&p, &sheet] {
                    sheet = QApplication::activeModalWidget();
                    p.program.app->lock().lockIfEnabled();
                }});
        if (c.asker == ProgramQuit::Asker::user) {
            steps.append(ctrlQ("the sheet typed into", [&sheet] {
                if (!sheet) sheet = QApplication::activeModalWidget();
                return true;
            }));
        } else {
            steps.append({"the sheet typed into", [] { return true; },
                [&p, &sheet] {
                    sheet = QApplication::activeModalWidget();
                    p.program.app->quit(ProgramQuit::Asker::desktop);
                }});
        }
        if (!c.asked.isEmpty()) steps.append(answer(true));
        ASSERT_TRUE(runInTheProgramsLoop(p.program, steps));
        EXPECT_EQ(p.program.ends, 1);
        EXPECT_EQ(p.alerts.titles, c.asked) << "asked once at most, never « Abandonner la saisie ? »";
        EXPECT_TRUE(!sheet || !sheet->isVisible()) << "the sheet closed";
    }
}

TEST(ProgramQuit, GoingOnWithTheTypingKeepsTheSheetAndAsksAgainAtTheNextQuit)
{
    Program p;
    QPointer<QWidget> sheet;
    QStringList typedWhenAnswered;
    QList<Step> steps = then(typedBackupSheet(p),
        {ctrlQ("the sheet typed into",
             [&sheet] {
                 sheet = QApplication::activeModalWidget();
                 return true;
             }),
            answer(false),
            ctrlQ("the question gone, the sheet kept in front",
                [&] {
                    if (!sheet || !sheet->isVisible() || asking(*sheet) || !sheetInFront<QDialog>())
                        return false;
                    typedWhenAnswered = typedState(*sheet);
                    return true;
                }),
            answer(true)});
    ASSERT_TRUE(runInTheProgramsLoop(p.program, steps));
    EXPECT_EQ(p.alerts.titles, (QStringList{quitQuestion, quitQuestion}));
    EXPECT_TRUE(typedWhenAnswered.contains(QStringLiteral("1"))) << "the switch still on";
    EXPECT_EQ(p.program.ends, 1);
}

// A client's sheet run with exec from its screen saves by itself: quitting over it asks nothing, keeps
// what was typed, and the screen's code after the sheet goes on before the program ends.
TEST(ProgramQuit, QuittingOverAnEditorRunFromItsScreenSavesItAndReturnsItsLoop)
{
    for (const auto asker : {ProgramQuit::Asker::user, ProgramQuit::Asker::desktop}) {
        SCOPED_TRACE(asker == ProgramQuit::Asker::user ? "Ctrl+Q" : "SIGTERM");
        Program p;
        p.program.app->navigation()->setSection(AppSection::clients);
        bool sheetReturned = false;
        bool returnedBeforeTheEnd = false;
        const QList<Step> steps{
            {"the « Nouveau client » button",
                [&p] { return named(&p.window(), QStringLiteral("Nouveau client")); },
                [&p, &sheetReturned] {
                    static_cast<QAbstractButton*>(named(&p.window(), QStringLiteral("Nouveau client")))
                        ->click();
                    sheetReturned = true;
                }},
            {"the client sheet in front", [] { return sheetInFront<ClientEditor>() != nullptr; },
                [] { QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Fromagerie Vidal")); }},
            {"the name typed", [] { return true; },
                [&p, asker] {
                    if (asker == ProgramQuit::Asker::user)
                        pressKey(Qt::Key_Q, Qt::ControlModifier);
                    else
                        p.program.app->quit(asker);
                }},
        };
        ASSERT_TRUE(runInTheProgramsLoop(p.program, steps, [&] { returnedBeforeTheEnd = sheetReturned; }));
        EXPECT_TRUE(returnedBeforeTheEnd) << "the screen's code after the sheet ran before the end";
        EXPECT_EQ(p.program.ends, 1);
        EXPECT_EQ(p.alerts.titles, QStringList());
        const QList<Client*> clients = p.program.context().fetch<Client>(
            [](const Client& client) { return client.name() == u"Fromagerie Vidal"; });
        EXPECT_EQ(clients.size(), 1);
        EXPECT_FALSE(p.program.context().hasChanges()) << "the client saved";
    }
}

// The window manager's close is the user's Quit: with nothing open it ends the program at once.
TEST(ProgramQuit, TheWindowsCloseQuits)
{
    Program p;
    const QList<Step> steps{{"the window active", [&p] { return p.window().isActiveWindow(); },
        [&p] {
            // As the window manager's close reaches the window.
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::instance()->notify(&p.window(), &close);
        }}};
    ASSERT_TRUE(runInTheProgramsLoop(p.program, steps));
    EXPECT_EQ(p.program.ends, 1);
    EXPECT_TRUE(p.program.app->window()) << "the window kept until the program ends";
}

namespace {

// The window manager's message to `window`, as the X server hands it to the program and Qt's X platform
// shows it to the native event filters first: sent by another client, `protocol` the close by default.
// Whether a filter took it from Qt.
bool windowManagerSends(const QWidget& window, quint32 protocol = windowManagerAtoms.deleteWindow)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE | 0x80;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.internalWinId());
    message.type = windowManagerAtoms.protocols;
    message.data.data32[0] = protocol;
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArrayLiteral("xcb_generic_event_t"), &message, &result);
}

} // namespace

// The main window's close while a sheet is open over it, which Qt gives the window in its own way on
// each platform: on X11 it drops the window manager's message for a window under a modal sheet, on
// Wayland it hands the compositor's close over as the program's own. Either is the user's Quit: asked
// once where typing would be lost, not at all where nothing would be.
TEST(ProgramQuit, TheMainWindowsCloseUnderASheetIsTheUsersQuit)
{
    const struct {
        const char* how;
        std::function<void(MainWindow&)> close;
    } closes[]{
        {"the X window manager's close",
            [](MainWindow& window) { EXPECT_TRUE(windowManagerSends(window)) << "taken from Qt"; }},
        // What Qt's Wayland platform does with the compositor's close.
        {"the Wayland compositor's close", [](MainWindow& window) { window.windowHandle()->close(); }},
    };
    for (const auto& close : closes) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(close.how) + (typed ? " over a typed sheet" : " over an untyped sheet"));
            Program p;
            QPointer<QWidget> sheet;
            QList<Step> steps = typed ? typedBackupSheet(p) : QList<Step>{backupSheet(p)};
            steps.append({"the sheet in front", [] { return sheetInFront<QDialog>() != nullptr; },
                [&] {
                    sheet = QApplication::activeModalWidget();
                    close.close(p.window());
                }});
            if (typed) steps.append(answer(true));
            ASSERT_TRUE(runInTheProgramsLoop(p.program, steps));
            EXPECT_EQ(p.program.ends, 1);
            EXPECT_EQ(p.alerts.titles, typed ? QStringList{quitQuestion} : QStringList());
            EXPECT_TRUE(!sheet || !sheet->isVisible()) << "the sheet closed";
            EXPECT_TRUE(p.program.app->window()) << "the window kept until the program ends";
        }
    }
}

// Only the window manager's close of the main window is taken from Qt: the sheet's own close (the
// sheet's to run) and the window manager's other messages to the main window go on to Qt.
TEST(ProgramQuit, TheWindowManagersOtherMessagesGoOnToQt)
{
    Program p;
    const quint32 takeFocus = windowManagerAtoms.deleteWindow + 1;
    bool sheetsCloseTaken = true;
    bool otherMessageTaken = true;
    const QList<Step> steps{backupSheet(p),
        {"the sheet in front", [] { return sheetInFront<QDialog>() != nullptr; },
            [&] {
                sheetsCloseTaken = windowManagerSends(*QApplication::activeModalWidget());
                otherMessageTaken = windowManagerSends(p.window(), takeFocus);
                EXPECT_EQ(p.program.ends, 0);
                EXPECT_TRUE(windowManagerSends(p.window()));
            }}};
    ASSERT_TRUE(runInTheProgramsLoop(p.program, steps));
    EXPECT_FALSE(sheetsCloseTaken);
    EXPECT_FALSE(otherMessageTaken);
    EXPECT_EQ(p.program.ends, 1);
}

// A chooser of the desktop's own (a portal's) hides when the quit closes it, but its exec returns only
// once the desktop answers, which it may never do: the sheet it was opened from stays until that code
// has gone on (closing it before would delete it under that code), and the program still ends.
TEST(ProgramQuit, TheSheetUnderADesktopsChooserOutlivesTheChoosersCode)
{
    for (const auto asker : {ProgramQuit::Asker::user, ProgramQuit::Asker::desktop}) {
        SCOPED_TRACE(asker == ProgramQuit::Asker::user ? "the main window's close" : "SIGTERM");
        Program p;
        QPointer<QDialog> sheet;
        QEventLoop* desktopAnswers = nullptr;
        bool codeWentOn = false;
        bool sheetThen = false;
        const QList<Step> steps{
            {"the window active", [&p] { return p.window().isActiveWindow(); },
                [&] {
                    // As an expense's sheet, opened from its screen without a loop of its own.
                    sheet = new QDialog(&p.window());
                    sheet->setAttribute(Qt::WA_DeleteOnClose);
                    auto* attach = new QPushButton(QStringLiteral("Joindre…"), sheet);
                    QObject::connect(attach, &QPushButton::clicked, sheet, [&, guard = sheet] {
                        auto* chooser = new QDialog(guard);
                        chooser->setModal(true);
                        chooser->show();
                        // What Qt's portal chooser runs until the desktop answers.
                        QEventLoop loop;
                        desktopAnswers = &loop;
                        loop.exec();
                        desktopAnswers = nullptr;
                        codeWentOn = true;
                        sheetThen = !guard.isNull();
                    });
                    sheet->open();
                }},
            {"the sheet in front", [&] { return sheet && sheetInFront<QDialog>() == sheet; },
                [&] { sheet->findChild<QPushButton*>()->click(); }},
            {"the chooser in front",
                [&] { return desktopAnswers && QApplication::activeModalWidget() != sheet; },
                [&p, asker] {
                    if (asker == ProgramQuit::Asker::user)
                        EXPECT_TRUE(windowManagerSends(p.window()));
                    else
                        p.program.app->quit(asker);
                }},
        };
        // The program's end returns every loop, the chooser's too.
        ASSERT_TRUE(runInTheProgramsLoop(p.program, steps, [&] {
            if (desktopAnswers) desktopAnswers->exit();
        }));
        EXPECT_EQ(p.program.ends, 1);
        EXPECT_TRUE(codeWentOn);
        EXPECT_TRUE(sheetThen) << "the sheet was there when the chooser's code went on";
    }
}

// An existing client whose name was emptied cannot close: the user's quit stops on its sheet, which
// says what is missing; named again, the next quit ends.
TEST(ProgramQuit, ASheetThatRefusesToCloseStopsTheUsersQuit)
{
    Program p;
    p.program.context().create<Client>(QStringLiteral("Atelier Nord"), true);
    ASSERT_TRUE(p.program.context().save());
    p.program.app->navigation()->setSection(AppSection::clients);
    const auto clientCard = [&p]() -> std::optional<QPoint> {
        for (CardListView* list : p.window().findChildren<CardListView*>()) {
            if (!list->isVisible() || !list->model() || list->model()->rowCount() == 0) continue;
            return list->visualRect(list->model()->index(0, 0)).center();
        }
        return std::nullopt;
    };
    QPointer<ClientEditor> sheet;
    bool missingShown = false;
    const QList<Step> steps{
        {"the client's card", [&] { return clientCard().has_value(); },
            [&] {
                CardListView* list = nullptr;
                for (CardListView* each : p.window().findChildren<CardListView*>())
                    if (each->isVisible()) list = each;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, *clientCard());
            }},
        {"the client's sheet in front",
            [&] {
                sheet = sheetInFront<ClientEditor>();
                return sheet != nullptr;
            },
            [] {
                pressKey(Qt::Key_A, Qt::ControlModifier);
                pressKey(Qt::Key_Delete);
                pressKey(Qt::Key_Q, Qt::ControlModifier);
            }},
        {"the sheet kept open, saying the name is missing",
            [&] { return sheet && sheet->isVisible() && sheet->missingNote()->isVisible(); },
            [&] {
                missingShown = p.program.ends == 0;
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Atelier Sud"));
                pressKey(Qt::Key_Q, Qt::ControlModifier);
            }},
    };
    ASSERT_TRUE(runInTheProgramsLoop(p.program, steps));
    EXPECT_TRUE(missingShown) << "the first quit stopped on the sheet";
    EXPECT_EQ(p.program.ends, 1);
    EXPECT_EQ(p.program.context().fetch<Client>().first()->name(), QStringLiteral("Atelier Sud"));
}
