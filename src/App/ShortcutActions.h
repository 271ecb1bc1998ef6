// The actions offered outside the window (command line, desktop-file actions): new quote, invoice
// or expense, start and stop the timer, show the forecast, open a search result, search the lists.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavolin {

class AppNavigation;
class ShellStore;

enum class ShortcutAction {
    newExpense,
    newInvoice,
    newQuote,
    startTimer,
    stopTimer,
    openForecast,
    openItem,
    search, // the desktop's search handed over: the program's lists search the terms
    shopCallback, // WordPress's answer to a shop connection ("tavolin-boutique://...")
};

struct ShortcutCommand {
    ShortcutAction action;
    // The task title of startTimer (taken as typed, possibly empty); the identifier of openItem; the
    // terms of search; the address of shopCallback.
    QString argument;

    bool operator==(const ShortcutCommand&) const = default;
};

// The command-line verb ("--new-invoice"...).
QString verb(ShortcutAction action);
// The action's title in the current language.
QString title(ShortcutAction action);

// The actions a command line names by their verb (a shop's answer comes as a bare address instead).
QList<ShortcutAction> commandLineActions();
// Whether the action carries a value: the task, the item, the terms, the address.
bool takesArgument(ShortcutAction action);

// The one-line form sent to the running instance, and its reading (nothing for a line that names no
// action, so that nothing else can be made to run).
QByteArray encode(const ShortcutCommand& command);
std::optional<ShortcutCommand> decodeShortcutCommand(const QByteArray& line);

// Where the actions reach the application's state: set once the store has opened, never cleared;
// empty when the store failed to open.
struct IntentContext {
    AppNavigation* navigation = nullptr;
    ShellStore* store = nullptr;
    std::function<void(const QString&)> startTimer;
    std::function<void()> stopTimer;
    std::function<void(const QString&)> openItem;
    std::function<void(const QString&)> search;

    static IntentContext& shared();
};

// Runs the action on the navigation model and the store, as the menu commands do.
void perform(const ShortcutCommand& command, const IntentContext& context);

} // namespace tavolin
