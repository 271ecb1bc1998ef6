/*
 * Answers questions about the widgets on screen, sent as JSON over a local socket, with their
 * places in screen pixels and what they show. A connection brings one line, which `answer` hands
 * on by its "ask" word. The searches take the open windows in a user's order and flatten a window
 * into a list of targets, so that menu items and list rows, which are no widgets, are matched and
 * described like the rest. Nothing is remembered between questions: targets hold plain pointers to
 * live widgets, so a list of them is good only for the question it was made for.
 */
#include "App/TestProbe.h"

#include "UI/FormControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

namespace tavolin::TestProbe {

namespace {

// A rectangle in the screen's pixels, as the X server counts them.
QJsonObject screenRect(const QWidget* widget, const QRect& local)
{
    // Qt's coordinates are device-independent, so place and size are scaled and rounded one by
    // one: at a ratio of 1.5 a left edge at 101 becomes 152 (from 151.5) and a width of 33 becomes
    // 50 (from 49.5).
    const qreal ratio = widget->devicePixelRatioF();
    const QPoint topLeft = widget->mapToGlobal(local.topLeft());
    return QJsonObject{{QStringLiteral("x"), qRound(topLeft.x() * ratio)},
        {QStringLiteral("y"), qRound(topLeft.y() * ratio)},
        {QStringLiteral("w"), qRound(local.width() * ratio)},
        {QStringLiteral("h"), qRound(local.height() * ratio)}};
}

// The part of `local` (in the widget's own coordinates) that its parents leave in sight.
QRect visiblePart(const QWidget* widget, QRect local)
{
    // Climbs to the window, moving the rectangle into the parent's coordinates and cutting it to
    // the parent at each step. A 100x30 widget at (10, 190) in a 200x200 window is cut to (10,
    // 190, 100, 10) there, which is (0, 0, 100, 10) in its own coordinates. A sibling or another
    // window lying on top is not taken into account.
    const QWidget* inner = widget;
    while (!inner->isWindow() && inner->parentWidget()) {
        local.translate(inner->pos());
        inner = inner->parentWidget();
        local &= inner->rect();
        if (local.isEmpty()) return {};
    }
    // For a widget that is itself a window the loop does not run, and this is its one cut.
    local &= inner->rect();
    // The window's corner as the widget sees it, (-10, -190) in the example, undoes the moves made
    // on the way up.
    return local.translated(widget->mapFrom(inner, QPoint(0, 0)));
}

QString withoutMnemonic(QString text)
{
    // A doubled ampersand stands for a real one, so it is set aside before the single ones go.
    // "&Save && Quit", a tab and "Ctrl+Q" end as "Save & Quit": the shortcut after the tab is cut
    // off last.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.section(u'\t', 0, 0);
}

// What the widget shows as its text, as a user reads it.
QString shownText(const QWidget* widget)
{
    // The first class that fits decides, so a picker gives its own label whatever the later tests
    // would say of it.
    if (const auto* picker = qobject_cast<const PremiumPicker*>(widget)) return picker->label();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return withoutMnemonic(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Markup is not what a user reads: "<b>Total</b>" must be found as "Total". Under AutoText
        // the label guesses by content, so the same guess is made here.
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        return label->text();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return text->toPlainText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return text->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    // Includes the prefix and suffix shown around the value.
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return spin->text();
    return {};
}

QString placeholder(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->placeholderText();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return text->placeholderText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return text->placeholderText();
    return {};
}

QJsonObject windowInfo(const QWidget* window)
{
    QJsonObject info = screenRect(window, window->rect());
    info.insert(QStringLiteral("title"), window->windowTitle());
    info.insert(QStringLiteral("class"), QString::fromLatin1(window->metaObject()->className()));
    info.insert(QStringLiteral("name"), window->objectName());
    info.insert(QStringLiteral("active"), window->isActiveWindow());
    info.insert(QStringLiteral("modal"), window->isModal());
    info.insert(QStringLiteral("popup"), window->windowType() == Qt::Popup);
    // The window manager's number for it, which the walk closes it by.
    info.insert(QStringLiteral("id"), QString::number(window->internalWinId()));
    return info;
}

// One thing on screen the walk may name: a widget, an item of a menu or a row of a list.
struct Target {
    // For an item or a row, class, focus and description asked of this widget would be those of
    // the menu or the list's viewport, hence the tests of `kind` in the methods below.
    const QWidget* widget = nullptr; // the widget, or the menu or list that draws the item
    QRect local; // in the widget's coordinates
    QString kind;
    QString name;
    QString accessibleName;
    QString text;
    QString placeholder;
    // The item's own state; `info` and `find` also ask whether the widget is enabled.
    bool enabled = true;
    // Empty for what cannot be checked; the answer then has no "checked" at all.
    std::optional<bool> checked;

    // Of the class `wanted` (a widget class or one of its bases), or "item" or "action".
    bool isA(const QString& wanted) const
    {
        if (wanted.isEmpty() || kind == wanted) return true;
        // Without the test of `kind`, a menu's actions would pass for a QMenu, since that is the
        // widget they are drawn by.
        return kind != u"item" && kind != u"action" && widget->inherits(wanted.toLatin1().constData());
    }

    bool matches(const QString& wanted, bool partly) const
    {
        // A part is looked for, with case, in what is shown or read aloud, not in object names or
        // placeholders.
        if (partly) {
            return (!text.isEmpty() && text.contains(wanted))
                || (!accessibleName.isEmpty() && accessibleName.contains(wanted));
        }
        return name == wanted || accessibleName == wanted || text == wanted
            || (!placeholder.isEmpty() && placeholder == wanted);
    }

    QJsonObject info() const
    {
        QJsonObject result = screenRect(widget, local);
        // The full rectangle is given even when it is scrolled away; "clip" is the part in sight,
        // or null when there is none.
        const QRect seen = visiblePart(widget, local);
        result.insert(
            QStringLiteral("clip"), seen.isEmpty() ? QJsonValue() : QJsonValue(screenRect(widget, seen)));
        result.insert(QStringLiteral("class"), kind);
        result.insert(QStringLiteral("name"), name);
        result.insert(QStringLiteral("accessible"), accessibleName);
        result.insert(QStringLiteral("text"), text);
        if (!placeholder.isEmpty()) result.insert(QStringLiteral("placeholder"), placeholder);
        if (kind != u"item" && kind != u"action" && !widget->accessibleDescription().isEmpty())
            result.insert(QStringLiteral("description"), widget->accessibleDescription());
        result.insert(QStringLiteral("enabled"), enabled && widget->isEnabled());
        if (checked) result.insert(QStringLiteral("checked"), *checked);
        // What shows selected in a line, or in a spin box's or date field's line.
        const auto* line = qobject_cast<const QLineEdit*>(widget);
        // A spin box keeps its line to itself, so it is looked up among the children.
        if (!line && qobject_cast<const QAbstractSpinBox*>(widget))
            line = widget->findChild<const QLineEdit*>();
        if (line && kind != u"item" && kind != u"action")
            result.insert(QStringLiteral("selected"), line->selectedText());
        result.insert(QStringLiteral("focus"), kind != u"item" && kind != u"action" && widget->hasFocus());
        result.insert(QStringLiteral("window"), widget->window()->windowTitle());
        result.insert(QStringLiteral("windowActive"), widget->window()->isActiveWindow());
        // Where the wheel scrolls it into sight.
        for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            // The search starts at the parent, so a list is not its own scroller, but its rows,
            // whose widget is the viewport, find the list.
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent)) {
                result.insert(
                    QStringLiteral("scroller"), screenRect(area->viewport(), area->viewport()->rect()));
                break;
            }
        }
        return result;
    }
};

Target targetOf(const QWidget* widget)
{
    // The values follow the order of the fields in `Target`. `enabled` keeps its default, as the
    // widget is asked directly later.
    Target target{widget, widget->rect(), QString::fromLatin1(widget->metaObject()->className()),
        widget->objectName(), widget->accessibleName(), shownText(widget), placeholder(widget)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
        target.checked = button->isChecked();
    return target;
}

void collect(const QWidget* widget, QList<Target>& targets)
{
    // A hidden widget's children are not visible either, so the whole branch is left out.
    if (!widget->isVisible()) return;
    targets.append(targetOf(widget));

    // Menu items and list rows are drawn, not widgets: each is a target of its own.
    QList<QAction*> actions;
    if (qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget))
        actions = widget->actions();
    for (QAction* action : std::as_const(actions)) {
        if (action->isSeparator() || !action->isVisible()) continue;
        QRect place;
        // `actions` is filled for menu bars and menus alone, so what is not a bar here must be a
        // menu.
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            place = bar->actionGeometry(action);
        else
            place = static_cast<const QMenu*>(widget)->actionGeometry(action);
        Target item{widget, place, QStringLiteral("action"), action->objectName(), QString(),
            withoutMnemonic(action->text())};
        item.enabled = action->isEnabled();
        if (action->isCheckable()) item.checked = action->isChecked();
        targets.append(item);
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
        const QAbstractItemModel& model = *view->model();
        // Takes the first column of the rows directly under the view's root; deeper levels of a
        // tree are not visited.
        for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model.index(row, 0, view->rootIndex());
            // In the viewport's coordinates, which is why the target's widget is the viewport and
            // not the view.
            const QRect place = view->visualRect(index);
            if (place.isEmpty()) continue;
            Target item{view->viewport(), place, QStringLiteral("item"), QString(),
                model.data(index, Qt::AccessibleTextRole).toString(),
                model.data(index, Qt::DisplayRole).toString()};
            // A row that cannot be chosen (a group's heading) is no place to click.
            item.enabled = model.flags(index).testFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            targets.append(item);
        }
    }
    // Parents come before their children in the list. A child that is a window is left to
    // `windowsInOrder`.
    for (const QObject* child : widget->children()) {
        if (const auto* inner = qobject_cast<const QWidget*>(child); inner && !inner->isWindow())
            collect(inner, targets);
    }
}

// The windows in the order a user meets them: an open menu, the sheet that holds the input, the
// active window, then the others.
QList<QWidget*> windowsInOrder()
{
    QList<QWidget*> ordered;
    for (QWidget* first : {QApplication::activePopupWidget(), QApplication::activeModalWidget(),
             QApplication::activeWindow()}) {
        // One window can hold several of these roles, as a modal sheet that is also active, but is
        // listed once.
        if (first && first->isVisible() && !ordered.contains(first)) ordered.append(first);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !ordered.contains(window)) ordered.append(window);
    }
    return ordered;
}

QJsonObject find(const QString& wanted, bool partly, const QString& kind)
{
    // The first window that shows one, as a user meets them (a window under a sheet is out of reach);
    // in it, in sight and enabled first, then in sight, then scrolled away.
    for (const QWidget* window : windowsInOrder()) {
        QList<Target> targets;
        collect(window, targets);
        std::optional<Target> disabled;
        std::optional<Target> hidden;
        for (const Target& target : std::as_const(targets)) {
            if (!target.isA(kind) || !target.matches(wanted, partly)) continue;
            // Asked before the enabled state, so a target both disabled and out of sight counts as
            // hidden.
            if (visiblePart(target.widget, target.local).isEmpty()) {
                if (!hidden) hidden = target;
            } else if (!target.enabled || !target.widget->isEnabled()) {
                if (!disabled) disabled = target;
            } else {
                QJsonObject info = target.info();
                info.insert(QStringLiteral("found"), true);
                return info;
            }
        }
        // Even a disabled or hidden match ends the search here: an enabled button of the same name
        // in a window further back is not returned in its place.
        if (const std::optional<Target>& next = disabled ? disabled : hidden) {
            QJsonObject info = next->info();
            info.insert(QStringLiteral("found"), true);
            return info;
        }
    }
    return QJsonObject{{QStringLiteral("found"), false}};
}

// The `index`-th widget of class `kind` (and named `name`, when given) in the box captioned `caption`:
// the nearest parent of the caption that holds such widgets, as a user finds a field under its heading.
QJsonObject findUnder(const QString& caption, const QString& kind, const QString& name, int index)
{
    const QByteArray className = kind.toLatin1();
    for (const QWidget* window : windowsInOrder()) {
        QList<Target> targets;
        collect(window, targets);
        for (const Target& target : std::as_const(targets)) {
            if (target.kind == u"item" || target.kind == u"action" || target.text != caption) continue;
            // Climbs from the caption and stops short of the window. If the caption's row holds no
            // field but the group around it holds two, the group is the box: index 1 is its second
            // field, and index 2 goes on to the next widget with the same caption.
            for (const QWidget* box = target.widget->parentWidget(); box && !box->isWindow();
                 box = box->parentWidget()) {
                QList<Target> inside;
                for (const QWidget* child : box->findChildren<QWidget*>()) {
                    // Visible does not mean in sight: a field scrolled away still counts, and its
                    // "clip" is null.
                    if (!child->inherits(className.constData()) || !child->isVisible()) continue;
                    const Target found = targetOf(child);
                    if (name.isEmpty() || found.matches(name, false)) inside.append(found);
                }
                if (inside.isEmpty()) continue;
                if (index >= inside.size()) break;
                QJsonObject info = inside[index].info();
                info.insert(QStringLiteral("found"), true);
                return info;
            }
        }
    }
    return QJsonObject{{QStringLiteral("found"), false}};
}

QJsonArray dump(const QWidget* window)
{
    QJsonArray shown;
    if (!window) return shown;
    QList<Target> targets;
    collect(window, targets);
    for (const Target& target : std::as_const(targets)) {
        // Bare containers, with nothing to be found by, are left out.
        const bool named = !target.name.isEmpty() || !target.accessibleName.isEmpty()
            || !target.text.isEmpty() || !target.placeholder.isEmpty();
        if (named && !visiblePart(target.widget, target.local).isEmpty()) shown.append(target.info());
    }
    return shown;
}

QJsonObject answer(const QJsonObject& question)
{
    // A missing key reads as an empty string, false or 0. A line that is no JSON object gives an
    // empty question and so ends at the error below.
    const QString ask = question.value(QStringLiteral("ask")).toString();
    if (ask == u"windows") {
        QJsonArray windows;
        for (const QWidget* window : windowsInOrder())
            windows.append(windowInfo(window));
        return QJsonObject{{QStringLiteral("windows"), windows}};
    }
    if (ask == u"find") {
        return find(question.value(QStringLiteral("name")).toString(),
            question.value(QStringLiteral("partly")).toBool(),
            question.value(QStringLiteral("kind")).toString());
    }
    if (ask == u"under") {
        return findUnder(question.value(QStringLiteral("caption")).toString(),
            question.value(QStringLiteral("kind")).toString(),
            question.value(QStringLiteral("name")).toString(),
            question.value(QStringLiteral("index")).toInt());
    }
    if (ask == u"dump") {
        const QList<QWidget*> windows = windowsInOrder();
        // `value(0)` is null when no window is open, which `dump` answers with an empty list.
        return QJsonObject{{QStringLiteral("widgets"), dump(windows.value(0))}};
    }
    if (ask == u"focus") {
        const QWidget* focus = QApplication::focusWidget();
        if (!focus) return QJsonObject{{QStringLiteral("found"), false}};
        QJsonObject info = targetOf(focus).info();
        info.insert(QStringLiteral("found"), true);
        // The row a list's keyboard cursor is on.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(focus);
            view && view->currentIndex().isValid())
            info.insert(QStringLiteral("current"), view->currentIndex().data(Qt::DisplayRole).toString());
        return info;
    }
    return QJsonObject{{QStringLiteral("error"), QStringLiteral("unknown question")}};
}

} // namespace

void startIfAsked()
{
    const QString path = qEnvironmentVariable("TAVOLIN_TEST_PROBE");
    if (path.isEmpty()) return;
    // Owned by the application and living in its thread, so questions are answered from the event
    // loop, where widgets may be read.
    auto* server = new QLocalServer(qApp);
    // A socket file left by a run that crashed would make `listen` fail.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        qWarning("test probe: cannot listen on %s", qPrintable(path));
        return;
    }
    // One question per connection, one line of JSON each way.
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                // Part of a line stays in the socket's buffer until a later `readyRead` brings its
                // end.
                if (!socket->canReadLine()) return;
                const QJsonObject question = QJsonDocument::fromJson(socket->readLine()).object();
                // Compact JSON has no line breaks, so the newline marks the end of the answer.
                socket->write(QJsonDocument(answer(question)).toJson(QJsonDocument::Compact) + '\n');
                socket->flush();
                // Waits for unsent data before closing; `disconnected` then deletes the socket.
                socket->disconnectFromServer();
            });
        }
    });
}

} // namespace tavolin::TestProbe
