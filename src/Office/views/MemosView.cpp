/*
 * Shows the memos as a list beside an editor for the selected one, and saves edits while the user
 * types. The editor writes each change straight into the memo, schedules an autosave and emits
 * changed(), which makes the view redraw its list once per turn of the event loop. Selection is
 * kept as an id rather than a pointer, and the detail looks the memo up again each time it is
 * rebuilt. An editor must go through finish() before another memo replaces it, because that call
 * stops the pending autosave, drops a blank new memo and saves what is left.
 */
#include "Office/views/MemosView.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Model/Memo.h"
#include "Office/MemoListing.h"
#include "Office/views/OfficeViewSupport.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/CircleIconButton.h"
#include "UI/ClampedText.h"
#include "UI/ColorChoice.h"
#include "UI/CopyRow.h"
#include "UI/Drawing.h"
#include "UI/FlowRow.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/WindowSearchField.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr qreal masterWidth = 340;
constexpr int listInset = 18;
constexpr int editorInset = 22;
constexpr int titleMinimumWidth = 200;
constexpr int barWidth = 5;
constexpr qreal rowRadius = 12;

// The memo's colour as a thin rounded bar down the side of its row.
class ColorBar : public QWidget {
public:
    explicit ColorBar(const QColor& color)
        : m_color(color)
    {
        setFixedWidth(barWidth);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(diagonalGradient(QRectF(rect()), m_color));
        painter.drawPath(roundedPath(QRectF(rect()), 3));
    }

private:
    QColor m_color;
};

// True for a memo marked as deleted and for one detached from the store. The editor keeps a
// reference to its memo and can be called late, by a timer or on hiding, so it asks this before
// saving.
bool isGone(const Memo& memo)
{
    return memo.isDeleted() || memo.state() == Entity::State::detached;
}
} // namespace

// A snapshot of the memo for the list: title, excerpt, date and colour are read once, and
// reloadList() makes new rows to show changes. An empty title or body is replaced by a placeholder
// text here, never in the memo itself.
MemoRow::MemoRow(Memo& memo, bool isSelected, std::function<void()> select, QWidget* parent)
    : PremiumCard(rowRadius, std::nullopt, parent)
    , m_memo(memo)
    , m_color(displayColor(memo.colorRaw()))
    , m_select(std::move(select))
{
    if (isSelected) setHighlighted(m_color);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFocusRingRadius(this, rowRadius);
    setAccessibleName(memo.title().isEmpty() ? L("Sans titre") : memo.title());
    premiumHover(this, m_color, 1.01);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    row->addWidget(new ColorBar(m_color));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(5);
    if (memo.isPinned())
        titleLine->addWidget(
            symbolLabel(QStringLiteral("pin.fill"), Palette::orange(), 10), 0, Qt::AlignVCenter);
    m_title = new ClampedText(memo.title().isEmpty() ? L("Sans titre") : memo.title(),
        styleFont(13, QFont::DemiBold), Palette::primary(), 1);
    titleLine->addWidget(m_title, 1);
    texts->addLayout(titleLine);
    m_excerpt = new ClampedText(
        memo.body().isEmpty() ? L("Vide") : memo.body(), styleFont(11.5), Palette::secondary(), 2);
    texts->addWidget(m_excerpt);
    texts->addWidget(
        makeLabel(formattedDate(memo.updatedAt().toDateTime(), DateStyle::medium, DateStyle::shortStyle), 10,
            QFont::Normal, Palette::secondary()));
    row->addLayout(texts, 1);
}

void MemoRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Acts on release and only inside the row, so a press can be taken back by dragging the
    // pointer away before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_select();
}

void MemoRow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)) {
        // The order matters. The view answers both calls with a zero timer, so the selection,
        // queued first, has built the editor by the time the second timer gives it the focus.
        m_select();
        Q_EMIT opened();
        return;
    }
    PremiumCard::keyPressEvent(event);
}

bool MemoRow::event(QEvent* event)
{
    // Reached by the arrows, the row shows its memo: the list has one current row, the one shown.
    if (event->type() == listRowReached()) {
        // opened() is not emitted here, unlike for Return, so moving with the arrows shows each
        // memo without sending the focus into its title.
        m_select();
        return true;
    }
    return PremiumCard::event(event);
}

// Edits the memo in place: the handlers below change the record at once, and the store is saved
// later by the autosave or by finish(). createdHere decides whether finish() may remove the memo
// for being blank.
MemoEditor::MemoEditor(StoreContext& context, Memo& memo, bool createdHere, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_memo(memo)
    , m_createdHere(createdHere)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(editorInset, editorInset, editorInset, editorInset);
    column->setSpacing(12);

    // The title beside its colours and buttons; above them, whole, where the editor is too narrow for
    // the row, the colours and buttons then wrapping onto a second line if they must.
    auto* top = new AdaptiveStack(10, Qt::AlignVCenter);
    auto* controls = new QWidget;
    auto* tools = new FlowRow(10, controls);
    m_title = new QLineEdit(memo.title());
    m_title->setMinimumWidth(titleMinimumWidth);
    m_title->setFrame(false);
    m_title->setPlaceholderText(L("Titre"));
    m_title->setFont(styleFont(22, QFont::Bold));
    clearFieldBackground(m_title);
    // textEdited comes from the user's typing and not from setText(), so filling the field by code
    // does not stamp a new date.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_memo.setTitle(text);
        touch();
    });
    top->addWidget(m_title);
    m_colors = new ColorChoice(memo.colorRaw());
    // Does not go through touch(): a new colour leaves the modification date alone, so the memo is
    // not moved up a list sorted by that date.
    connect(m_colors, &ColorChoice::selectionChanged, this, [this](const QString& colorRaw) {
        m_memo.setColorRaw(colorRaw);
        m_autoSave->schedule();
        Q_EMIT changed();
    });
    tools->addWidget(m_colors);
    // Pinned and unpinned, the button shows another symbol: one button for each, only one shown.
    m_pin = new CircleIconButton(QStringLiteral("pin.fill"), Palette::orange(), 30, L("Épingler en haut"));
    connect(m_pin, &QAbstractButton::clicked, this, &MemoEditor::togglePin);
    tools->addWidget(m_pin);
    m_unpin = new CircleIconButton(QStringLiteral("pin.slash.fill"), Palette::orange(), 30, L("Désépingler"));
    connect(m_unpin, &QAbstractButton::clicked, this, &MemoEditor::togglePin);
    tools->addWidget(m_unpin);
    auto* copy
        = new CircleIconButton(QStringLiteral("doc.on.doc"), Palette::indigo(), 30, L("Copier le texte"));
    connect(copy, &QAbstractButton::clicked, this, &MemoEditor::copyText);
    tools->addWidget(copy);
    auto* remove = new CircleIconButton(QStringLiteral("trash"), Palette::red(), 30, L("Supprimer le mémo"));
    connect(remove, &QAbstractButton::clicked, this, &MemoEditor::requestDelete);
    tools->addWidget(remove);
    top->addWidget(controls);
    column->addWidget(top);

    auto* card = new PremiumCard(14);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    m_body = new QPlainTextEdit(memo.body());
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setFont(styleFont(14));
    clearFieldBackground(m_body);
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_body->toPlainText();
        // QPlainTextEdit can send textChanged when the text itself is the same, for instance after
        // a formatting change. Without this test the memo would get a new date and a save for
        // nothing.
        if (text == m_memo.body()) return;
        m_memo.setBody(text);
        touch();
    });
    cardLayout->addWidget(m_body);
    column->addWidget(card, 1);

    m_footer = makeLabel(QString(), 11, QFont::Normal, Palette::secondary());
    column->addWidget(m_footer);

    // The handlers above use m_autoSave without testing it. They run on later user actions, so it
    // is enough that it exists before the constructor ends.
    m_autoSave = new AutoSave(*this, [this] { saveNow(); });
    refresh();
}

void MemoEditor::refresh()
{
    // Exactly one of the two pin buttons is visible, following the memo's state; pinButton() picks
    // the visible one by the same test.
    m_pin->setVisible(!m_memo.isPinned());
    m_unpin->setVisible(m_memo.isPinned());
    m_footer->setText(L("Modifié le %1")
                          .arg(formattedDate(
                              m_memo.updatedAt().toDateTime(), DateStyle::longStyle, DateStyle::shortStyle)));
}

CircleIconButton* MemoEditor::pinButton() const
{
    return m_memo.isPinned() ? m_unpin : m_pin;
}

// The common end of a title or body edit. The date is set before refresh(), which prints it in the
// footer, and before changed(), after which the view sorts its list by it.
void MemoEditor::touch()
{
    m_memo.setUpdatedAt(Instant::now());
    refresh();
    m_autoSave->schedule();
    Q_EMIT changed();
}

void MemoEditor::togglePin()
{
    // Like the colour, pinning does not count as an edit of the text, so the date stays and
    // refresh() is needed here just to swap the buttons.
    m_memo.setIsPinned(!m_memo.isPinned());
    refresh();
    m_autoSave->schedule();
    Q_EMIT changed();
}

void MemoEditor::copyText()
{
    copyPlainText(MemoListing::copyText(m_memo.title(), m_memo.body()));
}

void MemoEditor::requestDelete()
{
    auto* alert = premiumAlert(this, L("Supprimer ce mémo ?"), std::nullopt, L("Supprimer"), true,
        QStringLiteral("trash.fill"), true, [this] { deleteMemo(); });
    // The alert is made anew for each request and removes itself once closed, whichever button was
    // used. It is the sender of this signal, hence deleteLater() rather than delete.
    connect(alert, &PremiumAlertModifier::presentedChanged, alert, [alert](bool presented) {
        if (!presented) alert->deleteLater();
    });
    alert->setPresented(true);
}

void MemoEditor::deleteMemo()
{
    // Cancelled first, so that no autosave is left waiting for a memo that is being removed.
    // deleted() is emitted only if the save succeeded; after a failure the view gets no request to
    // clear its selection.
    m_autoSave->cancel();
    if (saveChange(this, m_context, [this] { m_context.remove(&m_memo); })) Q_EMIT deleted();
}

void MemoEditor::saveNow()
{
    // The autosave may come due after the memo was removed from somewhere else.
    if (isGone(m_memo)) return;
    reportSave(this, m_context.save());
}

// Closes the work on this memo without destroying the editor. The view calls it before showing
// another memo and when the section is hidden, so it may run several times for one editor; with
// nothing left to save it ends early.
void MemoEditor::finish()
{
    m_autoSave->cancel();
    if (isGone(m_memo)) return;
    // Only a memo this screen made goes away for being empty; spaces count as text.
    if (m_createdHere && m_memo.title().isEmpty() && m_memo.body().isEmpty()) m_context.remove(&m_memo);
    // Tested after the possible removal above, which is itself a change to save. Without changes
    // there is no save, and so no saved signal to redraw the list.
    if (!m_context.hasChanges()) return;
    // select() retires this editor right after finish(), so a failure is reported over the parent,
    // which stays.
    QWidget* over = parentWidget() ? parentWidget() : this;
    reportSave(over, m_context.save());
}

MemosView::MemosView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
{
    auto* master = new PremiumBackground;
    auto* masterColumn = new QVBoxLayout(master);
    masterColumn->setContentsMargins(0, 0, 0, 0);
    masterColumn->setSpacing(0);
    // The zero is a placeholder until reloadList(), called at the end of this constructor, puts in
    // the real count.
    m_header = new PremiumHeader(L("Mémos"), L("%1 mémo(s)").arg(0), QStringLiteral("note.text"),
        Palette::orange(), {}, HeaderAdd::plusButton(L("Nouveau mémo"), [this] { newMemo(); }));
    masterColumn->addWidget(m_header);
    m_searchField
        = new WindowSearchField(L("Rechercher dans les mémos"), QMargins(listInset, 0, listInset, 10));
    connect(m_searchField, &WindowSearchField::textChanged, this, &MemosView::setSearch);
    masterColumn->addWidget(m_searchField);
    QBoxLayout* rows = nullptr;
    masterColumn->addWidget(makeScrollColumn(master, rows, listInset, 0, listInset, listInset, 8), 1);
    m_rows = rows;

    auto* detail = new PremiumBackground;
    m_detail = new QVBoxLayout(detail);
    m_detail->setContentsMargins(0, 0, 0, 0);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new MasterDetail(masterWidth, master, detail));

    // The list is redrawn for any saved memo, the detail only when the open one is gone.
    // Rebuilding the detail on each save would replace the editor under the user's cursor during
    // an autosave.
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (!names.contains(QStringLiteral("Memo"))) return;
        scheduleListReload();
        // The open memo was removed elsewhere: the detail says so.
        if (m_editor && isGone(m_editor->memo())) showDetail();
    });
    // Navigation is optional. A request arriving before the view was first shown is left pending
    // for showEvent(); later ones are queued, so that the memo is made after the signal's other
    // receivers have run.
    if (m_navigation) {
        connect(m_navigation, &AppNavigation::pendingRequestsChanged, this, [this] {
            if (m_appeared && m_navigation->pendingNewMemo())
                QMetaObject::invokeMethod(this, &MemosView::consumePendingNewMemo, Qt::QueuedConnection);
        });
    }
    reloadList();
    showDetail();
}

// Sorted by modification date, newest first, before MemoListing applies the search.
QList<Memo*> MemosView::filteredMemos()
{
    return MemoListing::filteredMemos(m_context.fetch<Memo>({}, descending(&Memo::updatedAt)), m_search);
}

void MemosView::setSearch(const QString& search)
{
    if (search == m_search) return;
    // Stored before the field is updated, so that the textChanged this causes finds the same text
    // and returns.
    m_search = search;
    if (m_searchField->text() != search) m_searchField->setText(search);
    reloadList();
}

void MemosView::scheduleListReload()
{
    // Typing changes the list at each keystroke: one redraw per turn of the event loop is enough.
    if (m_listReloadPending) return;
    // Five changes in one turn set the flag once and give one redraw. The flag is cleared before
    // reloadList() runs, so a change made during the redraw can ask for another.
    m_listReloadPending = true;
    QTimer::singleShot(0, this, [this] {
        m_listReloadPending = false;
        reloadList();
    });
}

void MemosView::reloadList()
{
    retireItems(m_rows);
    m_rowWidgets.clear();
    // Counts all stored memos, whatever the search: with 7 stored and 2 matching, the subtitle
    // says 7 above two rows. The same number tells an empty store from a search without result
    // below.
    const qsizetype stored = m_context.count<Memo>();
    m_header->setSubtitle(L("%1 mémo(s)").arg(countText(stored)));
    const QList<Memo*> memos = filteredMemos();
    if (memos.isEmpty()) {
        if (stored == 0) {
            m_rows->addWidget(new EmptyStateView(L("Aucun mémo"),
                L("Notez numéros de dossier, comptes rendus d'appel, idées…"), QStringLiteral("note.text"),
                Palette::orange()));
        } else {
            auto* none = new NoResultView(QStringLiteral("note.text"), Palette::orange());
            none->setSearch(m_search);
            m_rows->addWidget(none);
        }
        showRebuilt(m_rows);
        return;
    }
    for (Memo* memo : memos) {
        // The row's callback keeps the id, not the memo: it acts one turn later, when the record
        // may already be gone, and showDetail() can cope with an id it does not find.
        const QUuid id = memo->id();
        auto* row = new MemoRow(*memo, m_selectedID == id, [this, id] {
            // The click is over before the list is rebuilt around the row.
            QTimer::singleShot(0, this, [this, id] { select(id); });
        });
        // Return opens the memo for typing, once it shows beside.
        connect(row, &MemoRow::opened, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (m_editor) m_editor->titleField()->setFocus(Qt::TabFocusReason);
            });
        });
        setListRow(row, m_rows->parentWidget(), id);
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
    m_rows->addStretch(1);
    showRebuilt(m_rows);
}

// Leaves the open memo, then shows another. finish() has to come before the new id is set: if
// blank memo A is open and B is clicked, finish() removes A and saves, and the saved handler may
// clear the detail while A is still the selected id. B is then set and its editor built.
void MemosView::select(std::optional<QUuid> id)
{
    // Choosing the memo already open keeps its editor, with cursor and undo history. If no editor
    // is open, the same id is looked up again.
    if (m_editor && id == m_selectedID) return;
    if (m_editor) m_editor->finish();
    m_selectedID = id;
    showDetail();
    reloadList();
}

void MemosView::showDetail()
{
    retireItems(m_detail);
    // Cleared at once, because the old editor has just been retired and other methods take a
    // non-null m_editor as the one on screen.
    m_editor = nullptr;
    Memo* memo = nullptr;
    if (m_selectedID) {
        // An id that is no longer in the store finds nothing, and the detail falls back to its
        // empty state, just as when nothing is selected.
        const QList<Memo*> found
            = m_context.fetch<Memo>([&](const Memo& m) { return m.id() == *m_selectedID; });
        if (!found.isEmpty()) memo = found.first();
    }
    if (!memo) {
        m_detail->addWidget(new EmptyStateView(L("Aucun mémo sélectionné"),
            L("Choisissez un mémo ou créez-en un."), QStringLiteral("note.text"), Palette::gray()));
        showRebuilt(m_detail);
        return;
    }
    m_editor = new MemoEditor(m_context, *memo, m_createdHere.contains(memo->id()));
    connect(m_editor, &MemoEditor::changed, this, &MemosView::scheduleListReload);
    connect(m_editor, &MemoEditor::deleted, this, [this] {
        // The selection is dropped at once, but the rebuild waits a turn: the signal comes from
        // the editor, which should not be replaced while its own method is still running.
        m_selectedID.reset();
        QTimer::singleShot(0, this, [this] {
            showDetail();
            reloadList();
        });
    });
    m_detail->addWidget(m_editor);
    showRebuilt(m_detail);
}

void MemosView::newMemo()
{
    Memo* memo = nullptr;
    // The blank memo is saved immediately, so it has to be removed again by finish() if nothing is
    // typed. If the save fails, memo must not be used, and the current selection stays.
    if (!saveChange(this, m_context, [&] { memo = m_context.create<Memo>(); })) return;
    // Must come before select(), since showDetail() reads this set to tell the new editor that its
    // memo was made here.
    m_createdHere.insert(memo->id());
    select(memo->id());
    if (m_editor) m_editor->titleField()->setFocus();
}

void MemosView::consumePendingNewMemo()
{
    // Tested again because several calls may be queued for one request. The request is cleared
    // before the memo is made, so a second call ends here instead of adding another memo.
    if (!m_navigation || !m_navigation->pendingNewMemo()) return;
    m_navigation->setPendingNewMemo(false);
    newMemo();
}

void MemosView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // On showing without a selection, the first memo of the filtered list is opened. An existing
    // selection is kept when the user comes back to the section.
    if (!m_selectedID) {
        const QList<Memo*> memos = filteredMemos();
        if (!memos.isEmpty()) select(memos.first()->id());
    }
    if (!m_appeared) {
        // Set before the pending request is taken; from here on, the handler in the constructor
        // deals with new requests.
        m_appeared = true;
        consumePendingNewMemo();
    }
}

void MemosView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the section (not minimising the window) leaves the open memo.
    if (!event->spontaneous() && m_editor) m_editor->finish();
}

} // namespace tavolin
