/*
 * Writes a shortcut command as one line of text, reads such a line back, and carries the command
 * out. The verb table serves both directions: encoding writes the verb, decoding looks for the
 * action whose verb matches. Carrying out a command either leaves a section and a pending request
 * in the navigation model for a screen to take, or calls a function held by the context.
 */
#include "App/ShortcutActions.h"

#include "Foundation/Localization.h"
#include "Shell/AppNavigation.h"
#include "Shop/ShopAuthorization.h"

#include <QUrl>

namespace tavolin {

namespace {
// An action left out of this list can still be encoded, but its line is refused on decoding, since
// verbs are looked up here.
const QList<ShortcutAction> allActions{ShortcutAction::newExpense, ShortcutAction::newInvoice,
    ShortcutAction::newQuote, ShortcutAction::startTimer, ShortcutAction::stopTimer,
    ShortcutAction::openForecast, ShortcutAction::openItem, ShortcutAction::search,
    ShortcutAction::shopCallback};

std::optional<ShortcutAction> actionOfVerb(QStringView text)
{
    for (ShortcutAction action : allActions) {
        if (verb(action) == text) return action;
    }
    return std::nullopt;
}

} // namespace

bool takesArgument(ShortcutAction action)
{
    // encode() and decodeShortcutCommand() both rely on this answer: it decides whether a line
    // must carry an equals sign.
    return action == ShortcutAction::startTimer || action == ShortcutAction::openItem
        || action == ShortcutAction::search || action == ShortcutAction::shopCallback;
}

QList<ShortcutAction> commandLineActions()
{
    QList<ShortcutAction> actions = allActions;
    // Only this listing drops the shop callback; decoding searches the full list and still accepts
    // it.
    actions.removeOne(ShortcutAction::shopCallback);
    return actions;
}

QString verb(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::newExpense:
        return QStringLiteral("--new-expense");
    case ShortcutAction::newInvoice:
        return QStringLiteral("--new-invoice");
    case ShortcutAction::newQuote:
        return QStringLiteral("--new-quote");
    case ShortcutAction::startTimer:
        return QStringLiteral("--start-timer");
    case ShortcutAction::stopTimer:
        return QStringLiteral("--stop-timer");
    case ShortcutAction::openForecast:
        return QStringLiteral("--open-forecast");
    case ShortcutAction::openItem:
        return QStringLiteral("--open-item");
    case ShortcutAction::search:
        return QStringLiteral("--search");
    case ShortcutAction::shopCallback:
        return QStringLiteral("--shop-callback");
    }
    return {};
}

QString title(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::newExpense:
        return L("Nouvelle dépense");
    case ShortcutAction::newInvoice:
        return L("Nouvelle facture");
    case ShortcutAction::newQuote:
        return L("Nouveau devis");
    case ShortcutAction::startTimer:
        return L("Démarrer le chronomètre");
    case ShortcutAction::stopTimer:
        return L("Arrêter le chronomètre");
    case ShortcutAction::openForecast:
        return L("Voir la trésorerie");
    case ShortcutAction::openItem:
        return L("Ouvrir");
    case ShortcutAction::search:
        return L("Rechercher");
    case ShortcutAction::shopCallback:
        return L("Connexion de la boutique");
    }
    return {};
}

QByteArray encode(const ShortcutCommand& command)
{
    QByteArray line = verb(command.action).toUtf8();
    // Percent-encoding keeps spaces, line breaks and equals signs out of the line: searching "a
    // b=c" gives "--search=a%20b%3Dc". An empty argument still writes the equals sign, which
    // decoding requires.
    if (takesArgument(command.action)) line += '=' + command.argument.toUtf8().toPercentEncoding();
    return line;
}

std::optional<ShortcutCommand> decodeShortcutCommand(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    const QString name = QString::fromUtf8(equals < 0 ? line : line.left(equals));
    const std::optional<ShortcutAction> action = actionOfVerb(name);
    // Refuses an unknown verb and a mismatch either way: "--search" without an equals sign, or
    // "--new-quote=x" with one.
    if (!action || (equals >= 0) != takesArgument(*action)) return std::nullopt;
    ShortcutCommand command{*action, {}};
    // In "--search=a%20b" the sign is at index 8, so the argument is read from index 9 and becomes
    // "a b".
    if (equals >= 0)
        command.argument = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(equals + 1)));
    return command;
}

IntentContext& IntentContext::shared()
{
    // Made at the first call and shared by the whole process from then on.
    static IntentContext context;
    return context;
}

void perform(const ShortcutCommand& command, const IntentContext& context)
{
    // May be null: the cases that need it then skip their navigation steps.
    AppNavigation* navigation = context.navigation;
    switch (command.action) {
    case ShortcutAction::newExpense:
        if (navigation) {
            navigation->setSection(AppSection::expenses);
            navigation->setPendingNewExpense(true);
        }
        break;
    case ShortcutAction::newInvoice:
        if (navigation) {
            navigation->setSection(AppSection::invoices);
            // The request waits in the navigation model: a list already shown takes it on the
            // change signal, and one made for the new section takes it from its queued first
            // check.
            navigation->setPendingNewDocument(DocumentKind::invoice);
        }
        break;
    case ShortcutAction::newQuote:
        if (navigation) {
            navigation->setSection(AppSection::quotes);
            navigation->setPendingNewDocument(DocumentKind::quote);
        }
        break;
    case ShortcutAction::startTimer:
        if (navigation) navigation->setSection(AppSection::time);
        // The time section is shown even when no store is open; the timer itself needs both the
        // store and the callback.
        if (context.store && context.startTimer) context.startTimer(command.argument);
        break;
    case ShortcutAction::stopTimer:
        if (navigation) navigation->setSection(AppSection::time);
        if (context.store && context.stopTimer) context.stopTimer();
        break;
    case ShortcutAction::openForecast:
        if (navigation) navigation->setSection(AppSection::forecast);
        break;
    case ShortcutAction::openItem:
        // Goes wholly through the callback, so it needs neither navigation nor store here.
        if (context.openItem) context.openItem(command.argument);
        break;
    case ShortcutAction::search:
        if (context.search) context.search(command.argument);
        break;
    // Uses nothing from the context. Strict parsing makes a malformed address arrive as an invalid
    // URL instead of a corrected one.
    case ShortcutAction::shopCallback:
        // The sheet that waits for this answer judges it; nothing else is done with it.
        ShopCallbackInbox::shared().deliver(QUrl(command.argument, QUrl::StrictMode));
        break;
    }
}

} // namespace tavolin
