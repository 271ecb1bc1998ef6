// The memos section: the memos listed beside the open one (pinned first, latest change first, with a
// search), and the memo editor that writes title, body, colour and pin straight into the memo.
#pragma once

#include "UI/Surfaces.h"

#include <QSet>
#include <QUuid>
#include <QWidget>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tavolin {

class AppNavigation;
class AutoSave;
class CircleIconButton;
class ClampedText;
class ColorChoice;
class Memo;
class PremiumHeader;
class StoreContext;
class WindowSearchField;

// One memo of the list: its colour bar, pin, title, excerpt and date of last change. A row of the
// memos' list for the keys: reached, it shows its memo beside; Return opens it for typing.
class MemoRow : public PremiumCard {
    Q_OBJECT
public:
    MemoRow(Memo& memo, bool isSelected, std::function<void()> select, QWidget* parent = nullptr);
    Memo& memo() const { return m_memo; }
    ClampedText* titleText() const { return m_title; }
    ClampedText* excerptText() const { return m_excerpt; }
    QColor barColor() const { return m_color; }

Q_SIGNALS:
    // Return or Enter on the row.
    void opened();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    Memo& m_memo;
    QColor m_color;
    std::function<void()> m_select;
    ClampedText* m_title;
    ClampedText* m_excerpt;
};

// The open memo, edited in place. Every change of title or body stamps the memo and is saved a moment
// later; leaving saves, and removes a memo that this screen created and that is still empty.
class MemoEditor : public QWidget {
    Q_OBJECT
public:
    MemoEditor(StoreContext& context, Memo& memo, bool createdHere, QWidget* parent = nullptr);

    Memo& memo() const { return m_memo; }
    void togglePin();
    void copyText();
    void requestDelete();
    // Deletes and saves; when the save fails the memo stays (and the failure is shown).
    void deleteMemo();
    // Leaving the memo: a memo created here and left empty goes away; everything else is saved.
    void finish();

    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* bodyField() const { return m_body; }
    ColorChoice* colorChoice() const { return m_colors; }
    // The button shown: "Épingler en haut", or "Désépingler" for a pinned memo.
    CircleIconButton* pinButton() const;
    QLabel* footer() const { return m_footer; }

Q_SIGNALS:
    // The memo's title, body, colour or pin changed (the list follows).
    void changed();
    void deleted();

private:
    void touch();
    void saveNow();
    void refresh();

    StoreContext& m_context;
    Memo& m_memo;
    bool m_createdHere;
    QLineEdit* m_title;
    QPlainTextEdit* m_body;
    ColorChoice* m_colors;
    CircleIconButton* m_pin;
    CircleIconButton* m_unpin;
    QLabel* m_footer;
    AutoSave* m_autoSave;
};

class MemosView : public QWidget {
    Q_OBJECT
public:
    MemosView(StoreContext& context, AppNavigation* navigation, QWidget* parent = nullptr);

    // Creates, saves and selects an empty memo.
    void newMemo();
    void select(std::optional<QUuid> id);
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSearch(const QString& search);
    QList<Memo*> filteredMemos();
    void consumePendingNewMemo();

    PremiumHeader* header() const { return m_header; }
    MemoEditor* editor() const { return m_editor; }
    QList<MemoRow*> rows() const { return m_rowWidgets; }
    WindowSearchField* searchField() const { return m_searchField; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reloadList();
    void showDetail();
    void scheduleListReload();

    StoreContext& m_context;
    AppNavigation* m_navigation;
    PremiumHeader* m_header;
    WindowSearchField* m_searchField;
    QBoxLayout* m_rows;
    QBoxLayout* m_detail;
    MemoEditor* m_editor = nullptr;
    QList<MemoRow*> m_rowWidgets;
    std::optional<QUuid> m_selectedID;
    QString m_search;
    QSet<QUuid> m_createdHere;
    bool m_appeared = false;
    bool m_listReloadPending = false;
};

} // namespace tavolin
