// Menu entries with a symbol that keeps its palette colour, and the placeholder of an empty list.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace tavolin {

struct MenuItem {
    QString title;
    QString icon;
    QColor color;
    std::function<void()> action;

    // The entry as an action of a menu, owned by `parent`.
    QAction* makeAction(QObject* parent) const;
};

// Pops up the entries as a context menu of `owner` (an entry without title is a divider). Each action
// runs once the menu has closed (it may rebuild the list holding the row the menu is for), and not at
// all when the owner is gone by then. Asked for by keys, it opens on its first entry, which Return runs.
void popUpMenu(
    QWidget* owner, const QList<MenuItem>& items, const QPoint& globalPosition, bool byKeys = false);
// Pops up `menu`; asked for by keys, on its first entry.
void popUp(QMenu* menu, const QPoint& globalPosition, bool byKeys);

// A large icon chip, a title and an explanation, centred in all the space offered.
class EmptyStateView : public QWidget {
    Q_OBJECT
public:
    EmptyStateView(const QString& title, const QString& message, const QString& icon, const QColor& color,
        QWidget* parent = nullptr);
    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    // A new message, wrapped to the width its own length asks for, as the first one.
    void setMessage(const QString& message);

    // Any width will do: the message wraps to what the view is given.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitMessage(int availableWidth);

    QLabel* m_title;
    QLabel* m_message;
    int m_messageWidth;
};

// What a list shows when its search or its filters hide every row of a store that holds some: "Aucun
// résultat" over the words searched for. A list's empty view is for a store that holds none.
class NoResultView : public EmptyStateView {
    Q_OBJECT
public:
    NoResultView(const QString& icon, const QColor& color, QWidget* parent = nullptr);
    // "Rien ne correspond à « … ».", or, with nothing searched for, "Rien ne correspond aux filtres
    // choisis.".
    void setSearch(const QString& search);
};

} // namespace tavolin
