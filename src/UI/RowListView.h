// What every long list of the program keeps for the keyboard, whatever draws its rows: one Tab stop, a
// current row the arrows move and the focus ring shows, Return to open it, its menu and its deletion by
// keys, and the current row kept on its record when the rows are read again.
#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QVariant>

namespace tavolin {

class RowListView : public QListView {
    Q_OBJECT

public:
    // The role a model answers with what identifies a row's record (an identifier, a stored row): the
    // current row stays on its record when the model is reset. Without it, the row keeps its place.
    static constexpr int identityRole = Qt::UserRole + 970;

    explicit RowListView(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;

    // Whether a row can be the current one: a heading or a row holding widgets of its own cannot.
    virtual bool takesCurrent(const QModelIndex& index) const;
    // What the focus ring of the current row goes round, in the viewport, and its corner radius.
    virtual QRectF rowShape(const QModelIndex& index) const { return QRectF(visualRect(index)); }
    virtual qreal rowRadius(const QModelIndex&) const { return 12; }

    // Makes the row current without scrolling to it and without the signals the keys give: the list
    // follows a choice made elsewhere (the document shown beside it).
    void setCurrentQuietly(const QModelIndex& index);
    // Where the row's menu opens when asked for by keys: below the row's start.
    QPoint menuPosition(const QModelIndex& index) const;

Q_SIGNALS:
    // Return or Enter on the current row.
    void rowOpened(const QModelIndex& index);
    // The Menu key or Shift+F10 on the current row (`byKeys`), or a right click on a row (made current
    // first).
    void rowMenuRequested(const QModelIndex& index, const QPoint& globalPosition, bool byKeys);
    // Delete on the current row.
    void rowDeletionRequested(const QModelIndex& index);
    // The keys made this row current (an arrow, Home, End, a page key, a letter typed).
    void rowReached(const QModelIndex& index);

protected:
    // The keys moved the current row: what the pointer marked (a card lifted under it) stops standing
    // out, so that only the current row does.
    virtual void keysMovedCurrent() { }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QModelIndex stepFrom(int row, int step) const;
    QModelIndex firstInSight() const;
    void updateRing(const QModelIndex& index);
    void rememberCurrent();
    void restoreCurrent();

    QVariant m_keptIdentity;
    int m_keptRow = -1;
    QMetaObject::Connection m_aboutToReset;
    QMetaObject::Connection m_reset;
};

} // namespace tavolin
