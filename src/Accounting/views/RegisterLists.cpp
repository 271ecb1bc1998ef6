/*
 * Shows receipts and expenses as lists of cards and turns clicks, menu choices and the Delete key
 * into one signal, rowActivated, with a row and a part. A model receives its rows through setRows,
 * a delegate paints them, and RegisterListView finds the part under the pointer. RowGeometry,
 * receiptButtons and expenseLayout are shared between painting, hit tests and tooltips, so what is
 * drawn and what responds stay in step. The closure ledger given to the models decides which rows
 * are locked, and with that which actions a receipt offers.
 */
#include "Accounting/views/RegisterLists.h"

#include "Accounting/Registers/Payables.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/ReleaseOffThread.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/KeptPictures.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tavolin {

namespace {

// Row heights without the spacing that sizeHint adds. RowGeometry::card takes 2 points off, so a
// receipt's card is 56 high and an expense's 68, the latter leaving room for a title on two lines.
constexpr int receiptRowHeight = 58;
constexpr int expenseRowHeight = 70;
constexpr qreal padding = 12;
constexpr qreal chipSize = 34;
constexpr qreal buttonSize = 26;
constexpr qreal markSize = 15;
constexpr qreal cardRadius = 13;

QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

// The row's card, in the kit's card colours of the appearance, with its shadow a point below.
void paintCard(QPainter& painter, const QRectF& card, std::optional<QColor> highlight, bool dark)
{
    // The highlight replaces the border and thickens it, while the fill stays as it is.
    const QColor fill = dark ? QColor(255, 255, 255, 26) : QColor(Qt::white);
    const QColor border = highlight ? *highlight : dark ? QColor(255, 255, 255, 56) : QColor(0, 0, 0, 22);
    const qreal width = highlight ? 1.6 : 1.0;
    // One point more at the bottom makes room for the shadow; the drawing below takes it off again
    // to find the card's surface.
    const QRectF drawn = card.adjusted(0, 0, 0, 1);
    // The key spells out the values the drawing takes from outside: fill, border and width. Light
    // and dark need no entry of their own because they already differ in the colours. A new value
    // used inside the drawing must join the key, or cards that differ would share one picture.
    paintKept(painter, drawn,
        QStringLiteral("registerCard/%1/%2/%3").arg(fill.rgba()).arg(border.rgba()).arg(width),
        [&](QPainter& into, const QRectF& place) {
            const QRectF surface = place.adjusted(0, 0, 0, -1);
            into.save();
            into.setRenderHint(QPainter::Antialiasing);
            into.fillPath(roundedPath(surface.translated(0, 1), cardRadius), QColor(0, 0, 0, 10));
            paintSurface(into, surface, cardRadius, fill, border, width);
            into.restore();
        });
}

// hot brightens the button by a tenth and is part of the key, so the plain and the hovered picture
// stay apart. The symbol takes 46 % of the circle, about 12 points in a button of 26.
void paintCircleButton(
    QPainter& painter, const QRectF& circle, const QString& symbol, const QColor& color, bool hot)
{
    paintKept(painter, circle,
        QStringLiteral("registerButton/%1/%2/%3").arg(symbol).arg(color.rgba()).arg(hot),
        [&](QPainter& into, const QRectF& place) {
            into.save();
            into.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addEllipse(place);
            into.fillPath(path, diagonalGradient(place, hot ? color.lighter(110) : color, 0.85));
            const qreal inner = place.width() * 0.46;
            paintSymbol(into, QRectF(place.center() - QPointF(inner / 2, inner / 2), QSizeF(inner, inner)),
                symbol, Qt::white, true);
            into.restore();
        });
}

// What a receipt's two buttons show, say and do. The first opens or edits, the second removes or
// corrects and sits at the right edge.
struct ReceiptButtons {
    QString openSymbol;
    QColor openColor;
    QString openHelp;
    RowPart openPart;
    QString secondSymbol;
    QColor secondColor;
    QString secondHelp;
    RowPart secondPart;
};

// Two separate choices: the first button depends on whether the receipt has an invoice, the second
// on whether its period is closed. A receipt without an invoice in a closed period, for example,
// gets the eye and the reverse entry. Painting, clicks, the menu, tooltips and the Delete key all
// ask here, so a new action belongs here and not in one of them.
ReceiptButtons receiptButtons(const StoredReceipt& receipt, bool locked)
{
    ReceiptButtons buttons;
    if (!receipt.documentID.isNull()) {
        const QString& number = receipt.entry.invoiceNumber;
        buttons.openSymbol = QStringLiteral("arrow.up.right");
        buttons.openColor = Palette::green();
        buttons.openHelp = L("Ouvrir la facture %1")
                               .arg(DocumentFields::displayNumber(
                                   number.isEmpty() ? std::nullopt : std::optional(number)));
        buttons.openPart = RowPart::open;
    } else {
        buttons.openSymbol = locked ? QStringLiteral("eye") : QStringLiteral("pencil");
        buttons.openColor = Palette::blue();
        buttons.openHelp = locked ? L("Voir la recette") : L("Modifier ou relier à une facture");
        // The part stays edit for a locked receipt too, although its symbol and text speak of
        // viewing. Whoever handles edit must therefore check the lock itself.
        buttons.openPart = RowPart::edit;
    }
    if (locked) {
        buttons.secondSymbol = QStringLiteral("arrow.uturn.backward");
        buttons.secondColor = Palette::violet();
        buttons.secondHelp = L("Corriger par une écriture inverse");
        buttons.secondPart = RowPart::reverse;
    } else {
        buttons.secondSymbol = QStringLiteral("trash");
        buttons.secondColor = Palette::red();
        buttons.secondHelp = L("Supprimer");
        buttons.secondPart = RowPart::remove;
    }
    return buttons;
}

// Where each part of an expense row goes, from the right edge inwards.
struct ExpenseLayout {
    // The left end of the row, centred on its height. The texts take what is left between it and
    // the parts laid out from the right.
    QRectF chip;
    QRectF texts;
    QRectF amounts;
    std::optional<QRectF> pill;
    QString pillText;
    bool overdue = false;
    // One small symbol with its tooltip. The rectangle is filled in after all the marks are known,
    // since their places depend on how many there are.
    struct Mark {
        QRectF rect;
        QString symbol;
        QColor color;
        QString help;
    };
    QList<Mark> marks;
};

// Places the parts by moving right inwards past the amounts, the marks and the pill in turn, then
// gives the remaining width to the texts. Both paint and the tooltips call it for the same item
// rectangle, so a mark answers where it is drawn.
ExpenseLayout expenseLayout(
    const ListedExpense& expense, const ExpenseListModel& model, const QRect& itemRect)
{
    ExpenseLayout layout;
    const QRectF card = RowGeometry::card(itemRect);
    const QRectF inner = card.adjusted(padding, padding, -padding, -padding);
    layout.chip = QRectF(inner.left(), inner.center().y() - chipSize / 2, chipSize, chipSize);

    // These fonts must match the ones ExpenseRowDelegate::paint uses for the amount and the VAT
    // line, or the measured width no longer fits the text.
    const QFontMetricsF amountMetrics(styleFont(14, QFont::Bold));
    const QFontMetricsF vatMetrics(styleFont(11));
    const QString vat = PurchasesRegister::vatLine(expense);
    const qreal amountWidth = std::max(amountMetrics.horizontalAdvance(euros(expense.entry.amountCents)),
        vat.isEmpty() ? 0 : vatMetrics.horizontalAdvance(vat));
    qreal right = inner.right();
    layout.amounts = QRectF(right - amountWidth, inner.top(), amountWidth, inner.height());
    right -= amountWidth + 12;

    QList<ExpenseLayout::Mark> marks;
    const std::optional<PaymentFrequency> frequency = model.frequency(expense);
    if (frequency)
        marks.append({{}, QStringLiteral("arrow.triangle.2.circlepath"), Palette::teal(),
            L("Dépense récurrente : %1").arg(label(*frequency).toLower())});
    if (model.isCapitalised(expense))
        marks.append({{}, QStringLiteral("shippingbox.fill"), Palette::teal(),
            L("Immobilisée : amortie dans le registre des immobilisations")});
    // A ledger without closures is passed over before the expense's dates are worked out. The lock
    // is only a mark here: the layout stays the same for a locked expense.
    if (const ClosureLedger* ledger = model.ledger();
        ledger && !ledger->closures().isEmpty() && ledger->isLocked(pieceDates(expense)))
        marks.append({{}, QStringLiteral("lock.fill"), Palette::violet(),
            L("Période close : cette dépense ne se modifie plus")});
    // One of these two marks is always added, so the list is never empty.
    if (expense.entry.hasAttachment)
        marks.append({{}, QStringLiteral("paperclip.circle.fill"), Palette::blue(), L("Justificatif joint")});
    else
        marks.append(
            {{}, QStringLiteral("exclamationmark.circle"), Palette::orange(), L("Sans justificatif")});
    // Runs from the last mark to the first so that they read in the order they were added, with
    // the attachment mark nearest the amount. Each takes 21 points: if right is 400, the last
    // covers 385 to 400 and the one before it 364 to 379.
    for (qsizetype i = marks.size() - 1; i >= 0; --i) {
        marks[i].rect = QRectF(right - markSize, inner.center().y() - markSize / 2, markSize, markSize);
        right -= markSize + 6;
    }
    layout.marks = marks;

    // Paid expenses have no pill, and their texts get its space. The 16 added to the width leave 8
    // points on each side of the wording.
    if (expense.isUnpaid) {
        const Payables::Item::DueLabel due
            = PurchasesRegister::payableItem(expense).dueLabel(model.now(), Calendar::current());
        layout.pillText = due.text;
        layout.overdue = due.overdue;
        const qreal width = QFontMetricsF(styleFont(11, QFont::DemiBold)).horizontalAdvance(due.text) + 16;
        layout.pill = QRectF(right - width, inner.center().y() - 10, width, 20);
        right -= width + 8;
    }
    const qreal textsLeft = layout.chip.right() + 12;
    // Never narrower than 40 points, so eliding and wrapping still have a positive width in a very
    // narrow list.
    layout.texts = QRectF(textsLeft, inner.top(), std::max<qreal>(right - 6 - textsLeft, 40), inner.height());
    return layout;
}

} // namespace

// The card is smaller than its item: the spacing between rows lies inside the item, below the
// card. That is why partAt tests the card as well as the index, and why the gap answers no click.
QRectF RowGeometry::card(const QRect& itemRect)
{
    return QRectF(itemRect).adjusted(inset, 1, -inset, -1 - spacing);
}

// Index 0 is the rightmost button and each further one sits 38 points to the left. With the inner
// edge at 500, button 0 covers 474 to 500 and button 1 covers 436 to 462.
QRectF RowGeometry::button(const QRect& itemRect, int indexFromRight)
{
    const QRectF inner = card(itemRect).adjusted(padding, padding, -padding, -padding);
    const qreal right = inner.right() - indexFromRight * (buttonSize + 12);
    return QRectF(right - buttonSize, inner.center().y() - buttonSize / 2, buttonSize, buttonSize);
}

RegisterListView::RegisterListView(QWidget* parent)
    : RowListView(parent)
{
    // Lets the view measure one row and use its height for all, which holds because both delegates
    // return a fixed height.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    // The viewport, the list and the style sheet all leave the background out, so whatever lies
    // behind shows between the cards.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(this, &RowListView::rowOpened, this,
        [this](const QModelIndex& index) { Q_EMIT rowActivated(index.row(), RowPart::card); });
    // Delete does what the row's second button does: delete, or correct a closed period's receipt.
    connect(this, &RowListView::rowDeletionRequested, this, [this](const QModelIndex& index) {
        if (const auto* receipts = qobject_cast<const ReceiptListModel*>(model()))
            if (receipts->receipt(index.row()))
                Q_EMIT rowActivated(index.row(),
                    receiptButtons(*receipts->receipt(index.row()), receipts->isLocked(index.row()))
                        .secondPart);
    });
    connect(this, &RowListView::rowMenuRequested, this,
        [this](const QModelIndex& index, const QPoint& at, bool byKeys) {
            // An expense list gives no entries, so no menu opens there.
            const QList<MenuItem> items = menuItems(index.row());
            if (!items.isEmpty()) popUpMenu(this, items, at, byKeys);
        });
}

// The outline of the card and not of the whole item, so the gap below it stays out.
QRectF RegisterListView::rowShape(const QModelIndex& index) const
{
    return RowGeometry::card(visualRect(index));
}

qreal RegisterListView::rowRadius(const QModelIndex&) const
{
    return cardRadius;
}

// Takes the highlight off the card under a resting pointer. The next mouse move over a card brings
// it back, because mouseMoveEvent then finds a row other than -1.
void RegisterListView::keysMovedCurrent()
{
    if (m_hovered < 0) return;
    m_hovered = -1;
    viewport()->update();
}

// Offers the same two actions as the row's buttons, with their tooltips as wording, and sends them
// through the same signal as a click. The result is empty for an expense list or a row out of
// range.
QList<MenuItem> RegisterListView::menuItems(int row)
{
    const auto* receipts = qobject_cast<const ReceiptListModel*>(model());
    const StoredReceipt* receipt = receipts ? receipts->receipt(row) : nullptr;
    if (!receipt) return {};
    const ReceiptButtons buttons = receiptButtons(*receipt, receipts->isLocked(row));
    const auto emitting
        = [this, row](RowPart part) { return [this, row, part] { Q_EMIT rowActivated(row, part); }; };
    return {{buttons.openHelp, buttons.openSymbol, buttons.openColor, emitting(buttons.openPart)},
        {buttons.secondHelp, buttons.secondSymbol, buttons.secondColor, emitting(buttons.secondPart)}};
}

// Returns nothing between the cards and past the last row, and row is then left untouched, so
// callers set it to -1 first. The buttons are tested before the card because they lie inside it.
// An expense row has no buttons and answers as a whole.
std::optional<RowPart> RegisterListView::partAt(const QPoint& position, int* row) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) return std::nullopt;
    const QRect rect = visualRect(index);
    if (!RowGeometry::card(rect).contains(position)) return std::nullopt;
    *row = index.row();
    if (qobject_cast<const ReceiptListModel*>(model())) {
        const auto* receipts = static_cast<const ReceiptListModel*>(model());
        const ReceiptButtons buttons
            = receiptButtons(*receipts->receipt(index.row()), receipts->isLocked(index.row()));
        if (RowGeometry::button(rect, 0).contains(position)) return buttons.secondPart;
        if (RowGeometry::button(rect, 1).contains(position)) return buttons.openPart;
    }
    return RowPart::card;
}

// Sends what a click on that part would send, without any hit test; it does not check that the row
// exists.
void RegisterListView::clickRow(int row, RowPart part)
{
    Q_EMIT rowActivated(row, part);
}

void RegisterListView::mouseMoveEvent(QMouseEvent* event)
{
    int row = -1;
    const bool onCard = partAt(event->position().toPoint(), &row).has_value();
    const int hovered = onCard ? row : -1;
    // Cursor and repaint follow only a change of row, so moving about inside one card costs no
    // painting. The whole viewport is repainted because both the card left and the card entered
    // change their look.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        viewport()->setCursor(onCard ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update();
    }
    RowListView::mouseMoveEvent(event);
}

void RegisterListView::mouseReleaseEvent(QMouseEvent* event)
{
    int row = -1;
    if (event->button() == Qt::LeftButton)
        if (const auto part = partAt(event->position().toPoint(), &row)) {
            // The part is handled here and the event goes no further, so the base class does not
            // act on the same release a second time. Other buttons and releases outside a card
            // still reach it.
            Q_EMIT rowActivated(row, *part);
            return;
        }
    RowListView::mouseReleaseEvent(event);
}

// No more moves arrive once the pointer is outside, so without this the last card would stay
// highlighted.
void RegisterListView::leaveEvent(QEvent* event)
{
    m_hovered = -1;
    viewport()->update();
    RowListView::leaveEvent(event);
}

bool RegisterListView::viewportEvent(QEvent* event)
{
    return RowListView::viewportEvent(event);
}

ReceiptListModel::ReceiptListModel(StoreContext& context, QObject* parent)
    : QAbstractListModel(parent)
    , m_context(context)
{ }

// Destroying the reader in m_file needs the complete StoreReader type, which this source has.
ReceiptListModel::~ReceiptListModel() = default;

// receipts is earliest first and may cover more than what is shown: first and count mark the
// stretch that becomes rows, and must lie inside the list. Pointers from receipt() are no longer
// valid after this call.
void ReceiptListModel::setRows(
    const QList<StoredReceipt>& receipts, qsizetype first, qsizetype count, const ClosureLedger& ledger)
{
    beginResetModel();
    // The new list takes its place at once, and the old one is handed over to be released
    // elsewhere, so a long list does not hold up the screen.
    releaseOffThread(std::exchange(m_receipts, receipts));
    m_first = first;
    m_count = count;
    m_ledger = ledger;
    // Pictures and reader belong to the previous rows. Dropping them makes the next paint read the
    // clients again, so a changed photo shows after a reload.
    m_pictures.clear();
    m_file.reset();
    endResetModel();
}

// Turns the row around, since rows run newest first and the list earliest first. With m_first 10
// and m_count 3, row 0 is entry 12 and row 2 is entry 10. A row out of range gives null, which the
// other methods rely on.
const StoredReceipt* ReceiptListModel::receipt(int row) const
{
    if (row < 0 || row >= m_count) return nullptr;
    return &m_receipts[m_first + m_count - 1 - row];
}

// The ledger gets both the receipt's date and the time it was created. Without a ledger, or for a
// row that does not exist, the answer is no.
bool ReceiptListModel::isLocked(int row) const
{
    const StoredReceipt* receipt = this->receipt(row);
    return receipt && m_ledger && m_ledger->isLocked(PaymentDates{receipt->entry.date, receipt->createdAt});
}

// Gives the client's photo, null if there is none, and whether the client is a company. It is
// called while painting, so it keeps what it finds in m_pictures by the client's key until the
// next setRows. The client comes either from the entities or straight from the store's file.
std::pair<QImage, bool> ReceiptListModel::clientPicture(int row) const
{
    const StoredReceipt* receipt = this->receipt(row);
    if (!receipt) return {};
    // A row read through the context, or clients changed and not saved yet: the entities say.
    if (receipt->payment || m_context.hasChanges(Client::staticKind)) {
        const Client* client = nullptr;
        if (receipt->payment) {
            if (const Document* invoice = receipt->payment->document()) client = invoice->client();
        } else if (receipt->clientRow > 0) {
            client = static_cast<const Client*>(
                m_context.entity({QStringLiteral("Client"), receipt->clientRow}));
        }
        // A receipt without a client counts as a company without a photo, as it does on the file
        // path below.
        if (!client) return {QImage(), true};
        const qint64 key = client->persistentID().pk;
        // Only a positive key is used for keeping pictures. Clients without one would otherwise
        // share an entry and show each other's photo.
        if (key > 0)
            if (const auto known = m_pictures.constFind(key); known != m_pictures.cend()) return *known;
        const std::pair picture{decodedClientPhoto(client->photoData()), client->isCompany()};
        if (key > 0) m_pictures.insert(key, picture);
        return picture;
    }
    if (receipt->clientRow <= 0) return {QImage(), true};
    if (const auto known = m_pictures.constFind(receipt->clientRow); known != m_pictures.cend())
        return *known;
    // Opened for the first picture that needs it and then kept, so scrolling does not open the
    // file again for each row.
    if (!m_file) m_file = std::make_unique<StoreReader>(m_context.path());
    // Only a number is joined to the text, so nothing needs quoting. The column order matters
    // below: 0 is isCompany, 1 is photoData.
    const QByteArray query
        = "SELECT isCompany, photoData FROM \"Client\" WHERE pk = " + QByteArray::number(receipt->clientRow);
    StoredRows rows(*m_file, query.constData());
    std::pair<QImage, bool> picture{QImage(), true};
    if (rows.next())
        picture = {rows.isNull(1) ? QImage() : decodedClientPhoto(rows.bytes(1).toByteArray()),
            rows.integer(0) != 0};
    // A client that is not found is remembered too, with no photo. A failed read is not, so the
    // next paint tries again.
    if (!rows.failed()) m_pictures.insert(receipt->clientRow, picture);
    return picture;
}

QVariant ReceiptListModel::data(const QModelIndex& index, int role) const
{
    const StoredReceipt* receipt = this->receipt(index.row());
    if (!receipt) return {};
    if (role == Qt::AccessibleTextRole || role == Qt::DisplayRole) return receipt->entry.nature;
    // The identity stays with a receipt whatever row it sits in. The store's row number comes
    // first; a receipt without one uses its payment's id, and one with neither gets an empty
    // value.
    if (role == RowListView::identityRole) {
        if (receipt->paymentRow > 0) return receipt->paymentRow;
        return receipt->payment ? QVariant(receipt->payment->id()) : QVariant();
    }
    return {};
}

// now is fixed here for the whole list, so the due labels of all rows are counted from the same
// moment and change only with the next call. The frequencies and the capitalised set are looked up
// by expense id.
void ExpenseListModel::setRows(const QList<ListedExpense>& expenses, const ClosureLedger& ledger,
    const QHash<QUuid, PaymentFrequency>& frequencies, const QSet<QUuid>& capitalised, const Instant& now)
{
    beginResetModel();
    releaseOffThread(std::exchange(m_rows, expenses));
    m_ledger = ledger;
    m_frequencies = frequencies;
    m_capitalised = capitalised;
    m_now = now;
    endResetModel();
}

// An expense missing from the table is not a recurring one, and gets neither the mark nor the
// wording for it.
std::optional<PaymentFrequency> ExpenseListModel::frequency(const ListedExpense& expense) const
{
    const auto found = m_frequencies.find(expense.id);
    if (found == m_frequencies.end()) return std::nullopt;
    return *found;
}

bool ExpenseListModel::isCapitalised(const ListedExpense& expense) const
{
    return m_capitalised.contains(expense.id);
}

QVariant ExpenseListModel::data(const QModelIndex& index, int role) const
{
    const ListedExpense* expense = listed(index.row());
    if (!expense) return {};
    if (role == Qt::AccessibleTextRole || role == Qt::DisplayRole)
        return PurchasesRegister::rowTitle(*expense);
    if (role == RowListView::identityRole) return expense->id;
    return {};
}

ReceiptRowDelegate::ReceiptRowDelegate(RegisterListView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{ }

// A constant height, as the view's uniform item sizes require. The spacing added here is what
// RowGeometry::card takes off again.
QSize ReceiptRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(400, receiptRowHeight + RowGeometry::spacing);
}

// Works from both edges: the chip on the left, then buttons, lock and amount from the right, and
// the texts in between. The index must come straight from a ReceiptListModel, because the cast is
// not checked.
void ReceiptRowDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = static_cast<const ReceiptListModel*>(index.model());
    const StoredReceipt* receipt = model->receipt(index.row());
    if (!receipt) return;
    const ReceiptEntry& entry = receipt->entry;
    const bool locked = model->isLocked(index.row());
    const bool hovered = m_view->hoveredRow() == index.row();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = RowGeometry::card(option.rect);
    const bool dark = isDarkAppearance(m_view->window()); // the list itself is transparent
    paintCard(*painter, card, hovered ? std::optional(Palette::green()) : std::nullopt, dark);
    const QRectF inner = card.adjusted(padding, padding, -padding, -padding);

    const QRectF chip(inner.left(), inner.center().y() - chipSize / 2, chipSize, chipSize);
    // The client's picture is looked up only for a receipt with an invoice; the others go straight
    // to the pink bag.
    const bool hasInvoice = !receipt->documentID.isNull();
    const auto [photo, isCompany]
        = hasInvoice ? model->clientPicture(index.row()) : std::pair{QImage(), true};
    const QString symbol = hasInvoice ? QStringLiteral("doc.richtext") : QStringLiteral("bag.fill");
    const QColor tint = hasInvoice ? Palette::green() : Palette::pink();
    if (photo.isNull()) {
        IconChip::paint(*painter, chip, symbol, tint);
    } else {
        paintClientPhoto(*painter, chip, photo, isCompany);
        // The badge tells the kind of receipt once a photo has taken the symbol's place. It is 15
        // wide and starts 13 before the chip's corner, so it stands out by 2 points.
        const QRectF badge(chip.right() - 13, chip.bottom() - 13, 15, 15);
        QPainterPath circle;
        circle.addEllipse(badge);
        painter->fillPath(circle, diagonalGradient(badge, tint));
        paintSymbol(*painter, badge.adjusted(4, 4, -4, -4), symbol, Qt::white, true);
    }

    const ReceiptButtons buttons = receiptButtons(*receipt, locked);
    // The same rectangles as in partAt, so a click lands on the button that is drawn there.
    const QRectF second = RowGeometry::button(option.rect, 0);
    const QRectF first = RowGeometry::button(option.rect, 1);
    paintCircleButton(*painter, second, buttons.secondSymbol, buttons.secondColor, hovered);
    paintCircleButton(*painter, first, buttons.openSymbol, buttons.openColor, hovered);
    // From here right is the edge still free. With the inner edge at 500 it starts at 424, and the
    // lock, when shown, brings it to 400 before the amount is placed.
    qreal right = first.left() - 12;
    if (locked) {
        paintSymbol(*painter, QRectF(right - 12, inner.center().y() - 6, 12, 12), QStringLiteral("lock.fill"),
            Palette::violet(), true);
        right -= 12 + 12;
    }
    const QFont amountFont = styleFont(14, QFont::Bold);
    const QString amount = euros(entry.amountCents);
    const qreal amountWidth = QFontMetricsF(amountFont).horizontalAdvance(amount);
    painter->setFont(amountFont);
    painter->setPen(entry.amountCents < 0 ? Palette::red() : Palette::primary(dark));
    painter->drawText(QRectF(right - amountWidth, inner.top(), amountWidth, inner.height()),
        Qt::AlignRight | Qt::AlignVCenter, amount);
    right -= amountWidth + 12;

    const qreal textsLeft = chip.right() + 12;
    // At least 20 points wide, so the elided texts always have a positive width.
    const QRectF texts(textsLeft, inner.top(), std::max<qreal>(right - textsLeft, 20), inner.height());
    const QFont titleFont = styleFont(13, QFont::DemiBold);
    const QFont detailFont = styleFont(11.5);
    const QString title = entry.nature.isEmpty() ? L("Recette") : entry.nature;
    painter->setFont(titleFont);
    painter->setPen(Palette::primary(dark));
    const QFontMetricsF titleMetrics(titleFont);
    // The title ends 1 point above the middle and the detail starts 2 below it, which keeps the
    // pair centred whatever the fonts' heights.
    painter->drawText(QRectF(texts.left(), texts.center().y() - titleMetrics.height() - 1, texts.width(),
                          titleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, titleMetrics.elidedText(title, Qt::ElideRight, texts.width()));
    painter->setFont(detailFont);
    painter->setPen(Palette::secondary(dark));
    const QFontMetricsF detailMetrics(detailFont);
    painter->drawText(QRectF(texts.left(), texts.center().y() + 2, texts.width(), detailMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        detailMetrics.elidedText(ReceiptsBook::rowDetail(entry), Qt::ElideRight, texts.width()));
    painter->restore();
}

ExpenseRowDelegate::ExpenseRowDelegate(RegisterListView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{ }

QSize ExpenseRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(400, expenseRowHeight + RowGeometry::spacing);
}

// The positions come from expenseLayout; only the heights of the text lines are worked out here.
// The index must come straight from an ExpenseListModel, because the cast is not checked.
void ExpenseRowDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = static_cast<const ExpenseListModel*>(index.model());
    const ListedExpense* expense = model->listed(index.row());
    if (!expense) return;
    const bool hovered = m_view->hoveredRow() == index.row();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = RowGeometry::card(option.rect);
    const bool dark = isDarkAppearance(m_view->window()); // the list itself is transparent
    paintCard(
        *painter, card, hovered ? std::optional(withOpacity(Palette::orange(), 0.7)) : std::nullopt, dark);
    const ExpenseLayout layout = expenseLayout(*expense, *model, option.rect);
    IconChip::paint(*painter, layout.chip, symbolName(expense->entry.category), Palette::orange());

    const QFont titleFont = styleFont(13, QFont::DemiBold);
    const QFont detailFont = styleFont(11.5);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF detailMetrics(detailFont);
    const QString title = PurchasesRegister::rowTitle(*expense);
    // A title too wide for one line gets two, and the block of title, 3 points of gap and detail
    // is centred again for its new height.
    const bool twoLines = titleMetrics.horizontalAdvance(title) > layout.texts.width();
    const qreal titleHeight = titleMetrics.lineSpacing() * (twoLines ? 2 : 1);
    const qreal top = layout.texts.center().y() - (titleHeight + 3 + detailMetrics.height()) / 2;
    painter->setFont(titleFont);
    painter->setPen(Palette::primary(dark));
    // The clip cuts off what a very long title would write on a third line. The inner save and
    // restore keep it from cutting the detail, the pill and the amounts drawn afterwards.
    painter->save();
    painter->setClipRect(QRectF(layout.texts.left(), top, layout.texts.width(), titleHeight));
    painter->drawText(QRectF(layout.texts.left(), top, layout.texts.width(), titleHeight),
        Qt::AlignLeft | Qt::AlignTop | (twoLines ? Qt::TextWrapAnywhere : 0), title);
    painter->restore();
    painter->setFont(detailFont);
    painter->setPen(Palette::secondary(dark));
    painter->drawText(
        QRectF(layout.texts.left(), top + titleHeight + 3, layout.texts.width(), detailMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        detailMetrics.elidedText(PurchasesRegister::rowDetail(*expense, model->frequency(*expense)),
            Qt::ElideRight, layout.texts.width()));

    if (layout.pill) {
        // Red once the due date has passed, orange before that; the same colour, thinned to 14 %,
        // fills the pill.
        const QColor color = layout.overdue ? Palette::red() : Palette::orange();
        painter->setPen(Qt::NoPen);
        painter->setBrush(withOpacity(color, 0.14));
        painter->drawRoundedRect(*layout.pill, 10, 10);
        painter->setFont(styleFont(11, QFont::DemiBold));
        painter->setPen(textInAppearance(color, dark));
        painter->drawText(*layout.pill, Qt::AlignCenter, layout.pillText);
    }
    for (const ExpenseLayout::Mark& mark : layout.marks)
        paintSymbol(*painter, mark.rect, mark.symbol, mark.color);

    const QFont amountFont = styleFont(14, QFont::Bold);
    const QString vat = PurchasesRegister::vatLine(*expense);
    const qreal amountHeight = QFontMetricsF(amountFont).height();
    // The extra point is the gap between the two lines. Without VAT the height is 0, and the
    // amount alone is centred in the card.
    const qreal vatHeight = vat.isEmpty() ? 0 : QFontMetricsF(styleFont(11)).height() + 1;
    const qreal amountTop = layout.amounts.center().y() - (amountHeight + vatHeight) / 2;
    painter->setFont(amountFont);
    painter->setPen(Palette::primary(dark));
    painter->drawText(QRectF(layout.amounts.left(), amountTop, layout.amounts.width(), amountHeight),
        Qt::AlignRight | Qt::AlignVCenter, euros(expense->entry.amountCents));
    if (!vat.isEmpty()) {
        painter->setFont(styleFont(11));
        painter->setPen(Palette::secondary(dark));
        painter->drawText(
            QRectF(layout.amounts.left(), amountTop + amountHeight + 1, layout.amounts.width(), vatHeight),
            Qt::AlignRight | Qt::AlignVCenter, vat);
    }
    painter->restore();
}

} // namespace tavolin

namespace tavolin {

// Tooltips of the buttons and marks: the row's parts say what they do when the pointer rests on them.
static bool registerRowHelp(QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index)
{
    if (!index.isValid()) return false;
    const QRect rect = view->visualRect(index);
    QString text;
    if (const auto* receipts = qobject_cast<const ReceiptListModel*>(index.model())) {
        const ReceiptButtons buttons
            = receiptButtons(*receipts->receipt(index.row()), receipts->isLocked(index.row()));
        // The buttons come first, so on a locked receipt they still explain their own action and
        // the rest of the row explains the lock.
        if (RowGeometry::button(rect, 0).contains(event->pos()))
            text = buttons.secondHelp;
        else if (RowGeometry::button(rect, 1).contains(event->pos()))
            text = buttons.openHelp;
        else if (receipts->isLocked(index.row()))
            text = L("Période close : cet encaissement ne se modifie plus");
    } else if (const auto* expenses = qobject_cast<const ExpenseListModel*>(index.model())) {
        const ListedExpense* expense = expenses->listed(index.row());
        if (!expense) return false;
        const ExpenseLayout layout = expenseLayout(*expense, *expenses, rect);
        // Each mark answers 3 points beyond its edges, 21 points in all. Since the marks are 6
        // apart, their areas meet without leaving a dead gap.
        for (const ExpenseLayout::Mark& mark : layout.marks)
            if (mark.rect.adjusted(-3, -3, 3, 3).contains(event->pos())) text = mark.help;
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(), text, view);
    return true;
}

} // namespace tavolin

namespace tavolin {

// The option is not needed: the helper asks the view for the item's rectangle, the one the row was
// painted in.
bool ReceiptRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem&, const QModelIndex& index)
{
    return registerRowHelp(event, view, index);
}

bool ExpenseRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem&, const QModelIndex& index)
{
    return registerRowHelp(event, view, index);
}

} // namespace tavolin
