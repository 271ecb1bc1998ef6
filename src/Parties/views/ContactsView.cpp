/*
 * Shows a two-pane screen: a filtered list of contacts on the left, the selected contact's detail
 * on the right. A user action changes the store or one of the view's fields (selection, category,
 * search), then reload() rebuilds pills, rows and detail from a fresh fetch. The store's saved and
 * rolledBack signals lead to the same reload(). The selection is kept as an id and looked up again
 * when needed. Edits typed in the detail go straight into the model objects and wait for the next
 * save, so a change of contact must save before it moves the selection.
 */
#include "Parties/views/ContactsView.h"

#include "Foundation/Localization.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Parties/ContactColor.h"
#include "Parties/ContactDirectory.h"
#include "Parties/ContactJournal.h"
#include "Parties/ContactLinks.h"
#include "Parties/views/CardList.h"
#include "Parties/views/ContactEditor.h"
#include "Parties/views/NoteRow.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/ColorChoice.h"
#include "UI/CopyRow.h"
#include "UI/DateField.h"
#include "UI/DesktopOpening.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowSearchField.h"

#include <QAbstractListModel>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace tavolin {

namespace {
constexpr qreal masterWidth = 340;
constexpr int listInset = 18;
constexpr int composerLines = 4;

// A round badge in `color` with `text` in white, on a shade of the colour dark enough for it.
void paintBadge(QPainter& painter, const QRectF& circle, const QColor& color, const QString& text)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The white text needs contrast on light contact colours too, so the colour is adapted before
    // the gradient is made from it.
    painter.setBrush(diagonalGradient(circle, fillUnderWhiteText(color, 0.72)));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(circle);
    painter.setPen(Qt::white);
    // The font follows the circle, so one function serves both sizes: 0.38 of a 36 point row badge
    // gives about 13.7, of the detail's 58 about 22.
    painter.setFont(styleFont(0.38 * circle.width(), QFont::Bold));
    painter.drawText(circle, Qt::AlignCenter, text);
    painter.restore();
}

// The contact's round badge: its initials, or "?", on its colour.
class ContactAvatar : public QWidget {
public:
    // The text and colour are worked out once and the contact itself is not kept, so the badge
    // cannot outlive what it points to. A changed name or colour shows when buildDetail() makes a
    // new avatar.
    ContactAvatar(const Contact& contact, qreal size)
        : m_text(ContactColor::badgeText(Contact::initials(contact.displayName())))
        , m_color(displayColor(contact.colorRaw()))
        , m_size(size)
    {
        setFixedSize(int(size), int(size));
        setDropShadow(this, withOpacity(m_color, 0.35), 5, 2, size / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBadge(painter, QRectF(0, 0, m_size, m_size), m_color, m_text);
    }

private:
    QString m_text;
    QColor m_color;
    qreal m_size;
};

// The pill bar scrolls sideways: a vertical wheel turn moves it along.
class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll()
    {
        // Both scroll bars are hidden, which leaves the wheel handler to move the pills; the
        // horizontal bar still exists and holds the position.
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        showBackgroundThrough(this);
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint delta = event->angleDelta();
        // A real sideways movement wins over the vertical one. Half the angle becomes the
        // distance: a usual wheel notch of 120 moves the bar by 60, and the bar clamps the value
        // at both ends.
        const int step = delta.x() != 0 ? delta.x() : delta.y();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step / 2);
        // Accepting the event, even at the end of the bar, keeps it from going on to a parent
        // widget.
        event->accept();
    }
};

// The detail's header: the identity and the round buttons on one row when they fit, else the buttons
// on a row of their own below.
class DetailHeader : public QWidget {
public:
    DetailHeader(QWidget* identity, QWidget* buttons)
        : m_identity(identity)
        , m_buttons(buttons)
    {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(14);
        m_layout->addWidget(identity, 1);
        m_layout->addWidget(buttons, 0, Qt::AlignRight | Qt::AlignVCenter);
        // The width comes from the pane; the arrangement adapts to it rather than widening the pane.
        setMinimumWidth(1);
    }
    // The layout's direction is the only record of the arrangement, so there is no separate flag
    // to keep in step.
    bool isStacked() const { return m_layout->direction() == QBoxLayout::TopToBottom; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The row needs both preferred widths and the 14 gap: with hints of 300 and 200, a width
        // of 514 keeps one row and 513 stacks.
        const bool stacked = width() < m_identity->sizeHint().width() + 14 + m_buttons->sizeHint().width();
        // Changing the layout can itself lead to another resize, so nothing is touched when the
        // arrangement already fits.
        if (stacked == isStacked()) return;
        m_layout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        m_layout->setSpacing(stacked ? 12 : 14);
        // The buttons widget must already have a layout when it is handed over, as this pointer is
        // used unchecked. buildDetail() gives it a row spaced by 14, the value put back here for
        // the single row.
        m_buttons->layout()->setSpacing(stacked ? 12 : 14);
        m_layout->setAlignment(m_buttons, stacked ? Qt::AlignLeft : Qt::AlignRight | Qt::AlignVCenter);
    }

private:
    QBoxLayout* m_layout;
    QWidget* m_identity;
    QWidget* m_buttons;
};

// A pill of the category bar: white on the violet gradient when chosen, violet on a pale wash otherwise.
class CategoryPill : public QAbstractButton {
public:
    // Whether the pill is chosen is fixed for its lifetime; reload() makes new pills when the
    // category changes.
    CategoryPill(const QString& text, bool selected)
        : m_selected(selected)
    {
        setText(text);
        setFont(styleFont(12, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text);
    }
    // Every pill is as tall as its text in the pill font, whatever the text.
    static int pillHeight() { return QFontMetrics(styleFont(12, QFont::DemiBold)).height() + 10; }
    QSize sizeHint() const override
    {
        // The 20 leaves 10 on each side of the text, so a text 50 wide gives a pill of 70.
        return QSize(QFontMetrics(font()).horizontalAdvance(text()) + 20, pillHeight());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect());
        const QColor violet = Palette::violet();
        painter.setPen(Qt::NoPen);
        if (m_selected)
            painter.setBrush(diagonalGradient(shape, violet));
        else
            painter.setBrush(withOpacity(violet, underMouse() ? 0.16 : 0.10));
        // A radius of half the height turns both ends into half circles, whatever the height.
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        painter.setPen(m_selected ? QColor(Qt::white) : violet);
        painter.setFont(font());
        painter.drawText(shape, Qt::AlignCenter, text());
    }
    // The wash of an unchosen pill depends on underMouse() at paint time, so entering and leaving
    // must each ask for a repaint.
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    bool m_selected;
};
} // namespace

// The contacts shown, in the list's order.
class ContactListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Rows are compared as pointers, in order: an edited contact leaves the list equal, while an
    // addition, a removal or a new order resets the model.
    void setRows(QList<Contact*> rows)
    {
        // The same rows keep their place in the list (a selection, an edit): only their look changes.
        if (rows == m_rows) {
            // An empty list has no first or last index to report, hence the check.
            if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
            return;
        }
        // A reset makes attached views drop their current row, which is why reload() sets the
        // current row after calling this.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // Gives null for a row outside the list, including the -1 of an invalid index; callers rely on
    // this and test the result.
    Contact* at(int row) const { return m_rows.value(row); }
    const QList<Contact*>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The list is flat: rows hang under the invalid root index, and a contact has no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Contact* contact = at(index.row());
        if (!contact) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return contact->displayName();
        // The id identifies the row independently of its position, which changes with sorting and
        // filtering.
        if (role == RowListView::identityRole) return contact->id();
        return {};
    }

private:
    // The pointers are borrowed from the store and not deleted here. After a contact is removed,
    // setRows() must run before the list reads its rows again.
    QList<Contact*> m_rows;
};

namespace {

constexpr qreal rowAvatarSize = 36;
constexpr int rowPadding = 10;
constexpr int rowGap = 8;
constexpr int rowTextGap = 2;

// A contact's round badge (its initials, or "?", on its colour, with a shadow of that colour).
void paintContactAvatar(QPainter& painter, const QRectF& circle, const Contact& contact)
{
    const QColor color = displayColor(contact.colorRaw());
    paintSoftShadow(painter, circle, circle.width() / 2, 5, 2, withOpacity(color, 0.35));
    paintBadge(painter, circle, color, ContactColor::badgeText(Contact::initials(contact.displayName())));
}

// One contact on its card: badge, name (with a star for a favourite), the line below it and the count
// of notes; the selected contact's card has its colour.
class ContactDelegate final : public CardDelegate {
public:
    // The model and the selected id are held by reference and read at paint time, so a new
    // selection needs no call to the delegate. Both belong to the view and must outlive it.
    ContactDelegate(CardListView& list, const ContactListModel& model, const std::optional<QUuid>& selected)
        : CardDelegate(list)
        , m_model(model)
        , m_selected(selected)
        , m_name(styleFont(13, QFont::DemiBold))
        , m_subtitle(styleFont(11))
    { }

    int cardHeight(const QModelIndex&) const override
    {
        // The taller of the badge and the two text lines decides. With lines of 16 and 14, the
        // texts take 32, the badge's 36 wins and the card is 56 high; larger fonts make the card
        // grow instead of clipping.
        const int texts = QFontMetrics(m_name).height() + rowTextGap + QFontMetrics(m_subtitle).height();
        return std::max(texts, int(rowAvatarSize)) + 2 * rowPadding;
    }
    QColor tint(const QModelIndex& index) const override
    {
        const Contact* contact = m_model.at(index.row());
        return contact ? displayColor(contact->colorRaw()) : Palette::violet();
    }
    std::optional<QColor> highlight(const QModelIndex& index) const override
    {
        const Contact* contact = m_model.at(index.row());
        // An empty selection compares unequal to any id, so with nothing selected no card is
        // highlighted.
        if (!contact || m_selected != contact->id()) return std::nullopt;
        return displayColor(contact->colorRaw());
    }

    void paintContent(QPainter& painter, const QRectF& rect, const QModelIndex& index) const override
    {
        const Contact* contact = m_model.at(index.row());
        if (!contact) return;
        const QRectF circle(rect.left(), rect.center().y() - rowAvatarSize / 2, rowAvatarSize, rowAvatarSize);
        paintContactAvatar(painter, circle, *contact);
        // The right limit of the texts starts at the card's edge and moves left when a note count
        // is drawn.
        qreal right = rect.right();
        // A contact without notes gets no pill, and its texts may use the full width.
        if (const qsizetype notes = contact->notes().size()) {
            const QString text = QString::number(notes);
            const QSize size = StatusPill::sizeFor(text);
            right -= size.width();
            StatusPill::paint(painter, QRectF(QPointF(right, rect.center().y() - size.height() / 2.0), size),
                text, displayColor(contact->colorRaw()));
            right -= rowPadding;
        }
        const qreal left = circle.right() + rowPadding;
        // On a very narrow card the pill and badge can leave less than nothing, so the width stops
        // at zero.
        const qreal width = std::max<qreal>(0, right - left);
        const QFontMetricsF name(m_name);
        const QFontMetricsF subtitle(m_subtitle);
        // The two lines and their gap are centred as one block, level with the badge and the pill.
        const qreal top = rect.center().y() - (name.height() + rowTextGap + subtitle.height()) / 2;
        // The star's room, a gap of 4 and its 9 of width, is taken off before the name is
        // shortened. With 200 available, a favourite's name gets 187 and the star still fits after
        // it.
        const qreal starSpace = contact->isFavorite() ? 4 + 9 : 0;
        const QString shownName = name.elidedText(contact->displayName(), Qt::ElideRight, width - starSpace);
        painter.setFont(m_name);
        painter.setPen(Palette::primary(darkAppearance()));
        painter.drawText(
            QRectF(left, top, width, name.height()), Qt::AlignLeft | Qt::AlignVCenter, shownName);
        if (contact->isFavorite()) {
            // The symbol is rendered for the painter's device pixel ratio, so it stays sharp on
            // scaled screens.
            const QPixmap star = symbolPixmap(
                QStringLiteral("star.fill"), Palette::orange(), 9, painter.device()->devicePixelRatioF());
            // The star follows the shortened name as drawn, not the full one, which could push it
            // under the pill.
            painter.drawPixmap(
                QPointF(left + name.horizontalAdvance(shownName) + 4, top + (name.height() - 9) / 2), star);
        }
        painter.setFont(m_subtitle);
        painter.setPen(Palette::secondary(darkAppearance()));
        const QString line = ContactDirectory::rowSubtitle(
            contact->name(), contact->organization(), contact->role(), contact->category());
        painter.drawText(QRectF(left, top + name.height() + rowTextGap, width, subtitle.height()),
            Qt::AlignLeft | Qt::AlignVCenter, subtitle.elidedText(line, Qt::ElideRight, width));
    }

private:
    const ContactListModel& m_model;
    // Refers to the view's own field, not to a copy, so it follows each change of selection.
    const std::optional<QUuid>& m_selected;
    QFont m_name;
    QFont m_subtitle;
};

} // namespace

ContactsView::ContactsView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
{
    // Both places that open the contact form go through this function, so a caller can replace how
    // the dialog runs. The default blocks until the dialog closes, and the code after it counts on
    // that to reload with the edits.
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    auto* master = new PremiumBackground;
    auto* masterColumn = new QVBoxLayout(master);
    masterColumn->setContentsMargins(0, 0, 0, 0);
    masterColumn->setSpacing(0);
    // The count of 0 is a placeholder until the reload() at the end of the constructor sets the
    // real one.
    m_listHeader = new PremiumHeader(L("Contacts"), ContactDirectory::contactCountText(0),
        QStringLiteral("person.crop.rectangle.stack.fill"), Palette::violet(), {},
        HeaderAdd::plusButton(L("Nouveau contact"), [this] { createContact(); }));
    masterColumn->addWidget(m_listHeader);
    m_searchField
        = new WindowSearchField(L("Nom, organisme, numéro, note…"), QMargins(listInset, 0, listInset, 10));
    masterColumn->addWidget(m_searchField);
    // The search text reaches the list through this callback alone, both for typing and for
    // setSearch(), so m_search and the field stay in step.
    m_searchPause = new TypingPause(
        *m_searchField,
        [this](const QString& search) {
            m_search = search;
            reload();
        },
        this);

    auto* pillScroll = new SidewaysScroll;
    pillScroll->setObjectName(QStringLiteral("categoryBar"));
    auto* pillContent = new QWidget;
    m_pills = new QHBoxLayout(pillContent);
    m_pills->setContentsMargins(listInset, 0, listInset, 0);
    m_pills->setSpacing(6);
    pillScroll->setWidget(pillContent);
    // setWidget() turns the content's own fill on; the pills must lie on the screen background.
    pillContent->setAutoFillBackground(false);
    m_pillBar = new QWidget;
    auto* pillBarLayout = new QVBoxLayout(m_pillBar);
    pillBarLayout->setContentsMargins(0, 0, 0, 10);
    pillBarLayout->addWidget(pillScroll);
    masterColumn->addWidget(m_pillBar);
    // The order in which pages are added is their number in reload(): 0 for an empty directory, 1
    // for a filter without result, 2 for the list.
    m_listStack = new QStackedLayout;
    // In its column before its pages come, which it would otherwise show as windows of their own.
    masterColumn->addLayout(m_listStack, 1);
    m_listStack->addWidget(new EmptyStateView(L("Aucun contact"),
        // clang-format off
        L("Administrations, banque, partenaires, fournisseurs : notez leurs coordonnées et vos échanges."),
        // clang-format on
        QStringLiteral("person.crop.rectangle.stack.fill"), Palette::violet()));
    m_noResult = new NoResultView(QStringLiteral("person.crop.rectangle.stack.fill"), Palette::violet());
    m_listStack->addWidget(m_noResult);
    m_list = new CardListView(CardListView::Look{listInset, 0, listInset, rowGap, rowPadding, 12});
    m_list->setAccessibleName(L("Contacts"));
    m_model = new ContactListModel(this);
    m_list->setModel(m_model);
    // The delegate receives m_selected itself, by reference, and so sees later selections.
    m_list->setItemDelegate(new ContactDelegate(*m_list, *m_model, m_selected));
    connect(m_list, &CardListView::cardActivated, this, [this](const QModelIndex& index) {
        if (const Contact* contact = m_model->at(index.row())) select(contact->id());
    });
    // The arrows move the selection: the contact shown beside is the current row's.
    connect(m_list, &RowListView::rowReached, this, [this](const QModelIndex& index) {
        if (const Contact* contact = m_model->at(index.row())) select(contact->id());
    });
    // Return opens the contact: the focus goes into its detail; Delete asks, as its detail's button does.
    connect(m_list, &RowListView::rowOpened, this, [this] { focusFirstStopIn(m_detailPane); });
    connect(m_list, &RowListView::rowDeletionRequested, this, [this] { askToDeleteSelected(); });
    m_listStack->addWidget(m_list);

    auto* detail = new PremiumBackground;
    // Kept as a plain widget because it is the root under which the note rows and the first focus
    // stop are searched.
    m_detailPane = detail;
    auto* detailOuter = new QVBoxLayout(detail);
    detailOuter->setContentsMargins(0, 0, 0, 0);
    QBoxLayout* detailColumn = nullptr;
    // makeScrollColumn() hands back the inner column through detailColumn; buildDetail() empties
    // and refills that column while the scroll area around it stays.
    detailOuter->addWidget(makeScrollColumn(detail, detailColumn, 22, 22, 22, 22, 16));
    m_detail = detailColumn;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new MasterDetail(masterWidth, master, detail));
    // A save or a rollback made elsewhere in the same context can change contacts too, so the
    // screen follows the store and not just its own actions.
    connect(&m_context, &StoreContext::saved, this, [this] { reload(); });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    if (m_navigation) {
        // A request made while the screen is shown is served once the command that made it has returned.
        connect(m_navigation, &AppNavigation::pendingRequestsChanged, this, [this] {
            // Before the first show the request is left to showEvent(). The queued call tests the
            // flag again, so two signals for one request still create one contact.
            if (m_appeared && isVisible() && m_navigation->pendingNewContact())
                QMetaObject::invokeMethod(
                    this, &ContactsView::consumePendingNewContact, Qt::QueuedConnection);
        });
    }
    // The list is filled before a first contact is chosen, so an empty directory still gets its
    // empty pages.
    reload();
    const QList<Contact*> visible = visibleContacts();
    if (!visible.isEmpty()) select(visible.first()->id());
}

void ContactsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The steps below run on the first show only; coming back to the screen keeps the selection as
    // it was.
    if (m_appeared) return;
    m_appeared = true;
    // The constructor finds nothing to select when the directory is empty, and contacts may have
    // arrived since.
    if (!m_selected) {
        const QList<Contact*> visible = visibleContacts();
        if (!visible.isEmpty()) select(visible.first()->id());
    }
    consumePendingNewContact();
}

void ContactsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the section (not minimising the window) writes the memo and note edits of the detail.
    if (!event->spontaneous()) saveShownDetail();
}

void ContactsView::consumePendingNewContact()
{
    if (!m_navigation || !m_navigation->pendingNewContact()) return;
    // The request is cleared before the contact is created, because createContact() opens a form
    // that can run its own event loop. A second queued call arriving meanwhile then finds nothing
    // to do.
    m_navigation->setPendingNewContact(false);
    createContact();
}

// Fetches afresh in name order on each call, then filters by category and search; the result is
// not cached, so it cannot go stale.
QList<Contact*> ContactsView::visibleContacts() const
{
    return ContactDirectory::visibleContacts(
        m_context.fetch<Contact>({}, ascending(&Contact::name)), m_category, m_search);
}

// Looks the id up among all contacts, not just the filtered ones, so the detail stays open when a
// search hides its row. An id whose contact is gone gives null, which callers must expect.
Contact* ContactsView::selectedContact() const
{
    if (!m_selected) return nullptr;
    for (Contact* contact : m_context.fetch<Contact>()) {
        if (contact->id() == *m_selected) return contact;
    }
    return nullptr;
}

QList<NoteRow*> ContactsView::noteRows() const
{
    return m_detailPane->findChildren<NoteRow*>();
}

void ContactsView::saveShownDetail()
{
    // Skips the save, and with it the reload that follows a save, when nothing was edited.
    if (!m_context.hasChanges()) return;
    // The alert goes over the window: this screen may be on its way out.
    reportSave(window(), m_context.save());
}

void ContactsView::askToDeleteSelected()
{
    // The Delete key can arrive with nothing selected; without this check the question would
    // concern no contact.
    if (!selectedContact()) return;
    auto* alert = premiumAlert(this, L("Supprimer ce contact ?"), L("Ses notes seront supprimées avec lui."),
        L("Supprimer"), true, QStringLiteral("trash.fill"), true, [this] { deleteSelected(); });
    alert->setPresented(true);
}

void ContactsView::select(const QUuid& id)
{
    // Selecting the contact already shown keeps its message and open note editors and merely
    // refreshes. For another one, the pending edits are saved while m_selected still names the old
    // contact.
    if (m_selected != id) {
        if (m_selected) saveShownDetail();
        m_taskMessage.reset();
        // The ids belong to the notes of the contact being left, so its editors are closed when it
        // is shown again.
        m_editingNotes.clear();
    }
    m_selected = id;
    reload();
}

void ContactsView::setSearch(const QString& search)
{
    m_searchPause->setText(search);
}

// An empty optional means no filter. The selection is left alone, so the detail can show a contact
// that the new filter hides from the list.
void ContactsView::setCategory(std::optional<QString> category)
{
    m_category = std::move(category);
    reload();
}

void ContactsView::createContact()
{
    // The new contact takes the filtered category so that it passes the filter; without a filter
    // its category is empty.
    Contact* contact = m_context.create<Contact>(QString(), QString(), m_category.value_or(QString()));
    // This save also writes what the contact shown until now edited, so the switch needs no save of its
    // own (a failure is reported once).
    reportSave(this, m_context.save());
    m_taskMessage.reset();
    m_editingNotes.clear();
    m_selected = contact->id();
    // The list and detail show the new contact before the form opens over them; the reload after
    // the form picks up what was entered.
    reload();
    ContactEditor sheet(m_context, *contact, true, this);
    runSheet(sheet);
    reload();
}

void ContactsView::addNote(const QString& text, int kind, const QDateTime& date)
{
    Contact* contact = selectedContact();
    if (!contact) return;
    // The journal can refuse a note, and then nothing is saved. The reload happens in both cases,
    // and the rebuilt composer comes back empty.
    if (ContactJournal::addNote(
            m_context, *contact, text, ContactNoteKind(kind), Instant::fromDateTime(date)))
        reportSave(this, m_context.save());
    reload();
}

void ContactsView::createFollowUpTask(int noteIndex)
{
    Contact* contact = selectedContact();
    // The index counts in sortedNotes(), the same order buildDetail() used for the rows. A missing
    // contact or an index out of range is ignored.
    if (!contact || noteIndex < 0 || noteIndex >= contact->sortedNotes().size()) return;
    ContactJournal::createFollowUpTask(
        m_context, *contact, *contact->sortedNotes()[noteIndex], Instant::now(), Calendar::current());
    // The confirmation is set only after a successful save, and before the reload, since
    // buildDetail() is what puts it on screen.
    if (reportSave(this, m_context.save())) m_taskMessage = ContactJournal::followUpCreatedMessage();
    reload();
}

void ContactsView::deleteSelected()
{
    if (Contact* contact = selectedContact()) {
        m_context.remove(contact);
        reportSave(this, m_context.save());
    }
    // Cleared even when no contact was found. No neighbour is chosen, so the detail falls back to
    // its invitation to pick a contact.
    m_selected.reset();
    reload();
}

// Reads everything anew and is the common end of the view's actions. The rows must be set before
// the current row, which a model reset would lose.
void ContactsView::reload()
{
    // The full list feeds the count and the pills, so neither shrinks while a search or a category
    // is active.
    const QList<Contact*> all = m_context.fetch<Contact>();
    // Through the header, so that its copy in the window's bar follows too.
    m_listHeader->setSubtitle(ContactDirectory::contactCountText(all.size()));
    clearLayout(m_pills);
    const QStringList categories = ContactDirectory::categories(all);
    m_pillBar->setVisible(!categories.isEmpty());
    if (!categories.isEmpty()) {
        auto addPill = [this](const QString& text, std::optional<QString> value) {
            // Both sides are optionals: the pill for all contacts carries an empty one and is
            // chosen exactly when no category is set.
            auto* pill = new CategoryPill(text, m_category == value);
            connect(pill, &QAbstractButton::clicked, this, [this, value] { setCategory(value); });
            m_pills->addWidget(pill);
        };
        addPill(L("Tous"), std::nullopt);
        for (const QString& category : categories)
            addPill(category, category);
        m_pills->addStretch();
    }
    // Not from the layout: pills added while the screen is shown count as hidden until the next turn.
    m_pillBar->setFixedHeight(CategoryPill::pillHeight() + 10);

    const QList<Contact*> visible = visibleContacts();
    m_noResult->setSearch(m_search);
    // With no contact at all page 0 shows; with 12 contacts and a search that matches none, page
    // 1; with one match or more, page 2.
    m_listStack->setCurrentIndex(visible.isEmpty() ? (all.isEmpty() ? 0 : 1) : 2);
    m_model->setRows(visible);
    // The selected contact is the list's current row.
    const auto selectedRow = std::find_if(visible.cbegin(), visible.cend(),
        [this](const Contact* contact) { return m_selected && contact->id() == *m_selected; });
    // A selection hidden by the filter leaves the list's current row alone. Setting it must not
    // send rowReached, which calls select() and would come straight back into this method.
    if (selectedRow != visible.cend())
        m_list->setCurrentQuietly(m_model->index(int(selectedRow - visible.cbegin())));
    buildDetail();
}

// Throws the old detail away and builds a new one for the selected contact. State that must
// survive a rebuild therefore lives in the view, as m_taskMessage and m_editingNotes do, and not
// in the widgets.
void ContactsView::buildDetail()
{
    clearLayout(m_detail);
    Contact* contact = selectedContact();
    // Covers both an empty selection and an id whose contact no longer exists.
    if (!contact) {
        m_detail->addWidget(
            new EmptyStateView(L("Aucun contact sélectionné"), L("Choisissez un contact ou créez-en un."),
                QStringLiteral("person.crop.rectangle"), Palette::gray()));
        return;
    }
    const QColor colour = displayColor(contact->colorRaw());
    auto* identityBlock = new QWidget;
    auto* identity = new QHBoxLayout(identityBlock);
    identity->setContentsMargins(0, 0, 0, 0);
    identity->setSpacing(14);
    identity->addWidget(new ContactAvatar(*contact, 58));
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    names->addWidget(makeLabel(contact->displayName(), 22, QFont::Bold, Palette::primary()));
    names->addWidget(
        makeLabel(ContactJournal::subtitle(contact->name(), contact->organization(), contact->role()), 13,
            QFont::Normal, Palette::secondary()));
    if (!contact->category().isEmpty())
        names->addWidget(new StatusPill(contact->category(), colour), 0, Qt::AlignLeft);
    identity->addLayout(names, 1);
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(14);
    // Buttons appear in the order of these calls. The lambda captures local variables by
    // reference, so it may be used only within this method, while the action passed in is moved
    // into the connection and lives on.
    auto addAction = [&](const char* symbol, QColor tint, const QString& help, std::function<void()> action) {
        auto* button = new CircleIconButton(QString::fromLatin1(symbol), tint, 34, help);
        connect(button, &CircleIconButton::clicked, this, std::move(action));
        buttonRow->addWidget(button);
    };
    // Addresses go to the desktop's handlers as URLs, never through a shell.
    if (const auto call
        = Contact::phoneURL(ContactJournal::numberToCall(contact->phone(), contact->mobile())))
        addAction(
            "phone.fill", Palette::green(), L("Appeler"), [this, url = *call] { openExternally(this, url); });
    // The button exists only when the address yields a URL; the URL is copied into the action, so
    // it does not depend on the contact later.
    if (const auto mail = Contact::emailURL(contact->email()))
        addAction("envelope.fill", Palette::blue(), L("Écrire"),
            [this, url = *mail] { openExternally(this, url); });
    if (const auto site = ContactLinks::websiteURL(contact->website()))
        addAction("safari.fill", Palette::teal(), L("Ouvrir le site"),
            [this, url = *site] { openExternally(this, url); });
    addAction(contact->isFavorite() ? "star.fill" : "star", Palette::orange(),
        contact->isFavorite() ? L("Retirer des favoris") : L("Favori"), [this, contact] {
            // There is no reload here: the store's saved signal brings the rebuild that changes
            // the star and the position in the list.
            contact->setIsFavorite(!contact->isFavorite());
            reportSave(this, m_context.save());
        });
    addAction("pencil", Palette::indigo(), L("Modifier"), [this, contact] {
        ContactEditor sheet(m_context, *contact, false, this);
        runSheet(sheet);
        reload();
    });
    addAction("trash", Palette::red(), L("Supprimer le contact"), [this] { askToDeleteSelected(); });
    m_detail->addWidget(new DetailHeader(identityBlock, buttons));

    const auto rows = ContactJournal::infoRows(
        contact->phone(), contact->mobile(), contact->email(), contact->website(), contact->address());
    // Without any coordinate there is no card, rather than an empty one.
    if (!rows.isEmpty()) {
        auto* card = new PremiumCard(14);
        auto* list = new QVBoxLayout(card);
        list->setContentsMargins(8, 8, 8, 8);
        list->setSpacing(2);
        for (const auto& row : rows)
            list->addWidget(new CopyRow(row.label, row.value, QStringLiteral("doc.on.doc"), colour));
        m_detail->addWidget(card);
    }

    m_detail->addWidget(new SectionTitle(L("Mémo"), QStringLiteral("pin.fill"), Palette::orange()));
    auto* memoCard = new PremiumCard(12);
    auto* memoLayout = new QVBoxLayout(memoCard);
    memoLayout->setContentsMargins(12, 12, 12, 12);
    // The text is given at construction, before textChanged is connected, so that merely showing a
    // contact does not mark it as changed.
    auto* memo = new QPlainTextEdit(contact->summary());
    memo->setObjectName(QStringLiteral("memo"));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFont(styleFont(13, QFont::Normal));
    memo->setPlaceholderText(L("Horaires, n° de dossier, interlocuteur habituel…"));
    memo->setFixedHeight(4 * memo->fontMetrics().lineSpacing() + 10);
    connect(memo, &QPlainTextEdit::textChanged, this, [contact, memo] {
        // Each keystroke updates the contact in memory without saving or reloading, as a reload
        // would replace this very editor under the cursor. The text reaches the store with the
        // next save, for instance on a change of contact.
        contact->setSummary(memo->toPlainText());
        contact->setUpdatedAt(Instant::now());
    });
    memoLayout->addWidget(memo);
    m_detail->addWidget(memoCard);

    m_detail->addWidget(
        new SectionTitle(L("Journal"), QStringLiteral("text.book.closed.fill"), Palette::violet()));
    auto* composer = new PremiumCard(12);
    auto* composerColumn = new QVBoxLayout(composer);
    composerColumn->setContentsMargins(12, 12, 12, 12);
    composerColumn->setSpacing(8);
    auto* composerRow = new QHBoxLayout;
    composerRow->setSpacing(8);
    QList<PremiumPicker::Option> kinds;
    // Each kind travels as its integer value, which addNote() turns back into the enumeration.
    for (ContactNoteKind kind : allCases<ContactNoteKind>())
        kinds.append({int(kind), label(kind)});
    auto* kind = new PremiumPicker(
        int(ContactNoteKind::call), label(ContactNoteKind::call), true, symbol(ContactNoteKind::call), kinds);
    // The picker is its own context object, so the connection ends with it when the detail is
    // rebuilt.
    connect(kind, &PremiumPicker::selectionChanged, kind,
        [kind](const QVariant& value) { kind->setLabel(label(ContactNoteKind(value.toInt()))); });
    composerRow->addWidget(kind);
    // The proposed date is the moment this detail was built; it does not advance while the user
    // types.
    auto* date = new DateTimeField(QDateTime::currentDateTime());
    date->setCalendarPopup(true);
    composerRow->addWidget(date);
    composerRow->addStretch();
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("composer"));
    text->setFont(styleFont(13, QFont::Normal));
    text->setPlaceholderText(
        L("Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire… (Ctrl+Entrée pour ajouter)"));
    text->setFixedHeight(composerLines * text->fontMetrics().lineSpacing() + 10);
    auto* add = new QPushButton(L("Ajouter la note"));
    PremiumButtonStyle::apply(add, Palette::violet(), true);
    // textChanged does not fire for the initial empty text, so the disabled state has to be set by
    // hand.
    add->setEnabled(false);
    connect(text, &QPlainTextEdit::textChanged, add,
        [add, text] { add->setEnabled(!text->toPlainText().trimmed().isEmpty()); });
    auto addTyped = [this, kind, date, text] {
        // The keyboard shortcut does not pass through the button and its disabled state, so blank
        // text is refused here as well. Trimming serves the test alone: the text is passed on as
        // typed.
        if (!text->toPlainText().trimmed().isEmpty())
            addNote(text->toPlainText(), kind->selection().toInt(), date->dateTime());
    };
    connect(add, &QPushButton::clicked, this, addTyped);
    // Ctrl+Entrée from the main keyboard or the keypad.
    for (const QKeySequence& keys :
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        // The composer is the parent, so the shortcuts go with it and do not pile up over
        // successive rebuilds.
        auto* shortcut = new QShortcut(keys, composer);
        connect(shortcut, &QShortcut::activated, this, addTyped);
    }
    composerRow->addWidget(add);
    composerColumn->addLayout(composerRow);
    composerColumn->addWidget(text);
    m_detail->addWidget(composer);
    if (m_taskMessage) m_detail->addWidget(makeLabel(*m_taskMessage, 11.5, QFont::Normal, Palette::green()));

    const QList<ContactNote*> notes = contact->sortedNotes();
    if (notes.isEmpty())
        m_detail->addWidget(makeLabel(L("Aucune note. Consignez ici vos appels, e-mails et rendez-vous."), 12,
            QFont::Normal, Palette::secondary()));
    // The position i is handed to createFollowUpTask(), which counts in the same sorted order; the
    // rows must therefore be built in that order without skipping any.
    for (int i = 0; i < notes.size(); ++i) {
        ContactNote* note = notes[i];
        const QUuid noteID = note->id();
        // A note that was being edited before the rebuild opens in editing mode again, recognised
        // by its id.
        auto* row = new NoteRow(*note, m_editingNotes.contains(noteID));
        // The journal's notes are one list, one Tab stop.
        setListRow(row->menuButton(), this, noteID);
        // The id is captured rather than the position, which shifts when notes are added or
        // removed.
        connect(row, &NoteRow::editingChanged, this, [this, noteID](bool editing) {
            if (editing)
                m_editingNotes.insert(noteID);
            else
                m_editingNotes.remove(noteID);
        });
        connect(row, &NoteRow::followUpRequested, this, [this, i] { createFollowUpTask(i); });
        // The note is removed as soon as the row asks; no question is put at this point, unlike
        // for a whole contact.
        connect(row, &NoteRow::deleteRequested, this, [this, note] {
            m_context.remove(note);
            reportSave(this, m_context.save());
            reload();
        });
        m_detail->addWidget(row);
    }
    // Takes up the spare height, so that a short detail stays at the top instead of spreading out.
    m_detail->addStretch();
}

} // namespace tavolin
