/*
 * Shows an issued document as its rendered PDF next to a column of cards, and keeps both in step
 * with the store. The constructor builds the cards once; arrange() then moves them between a row
 * and one scrolled column. A save or a rollback of the context leads to refresh(), which reads the
 * entities again and hands a print model to a worker. Results come back with a request number, so
 * a late one can't replace a newer one.
 */
#include "Documents/views/IssuedContent.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Documents/Detail/IssuedSummary.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/views/DocumentSummaryCard.h"
#include "Documents/views/PDFPreview.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Shell/LockedPieceBanner.h"
#include "Store/StoreContext.h"
#include "UI/Environment.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/OffThread.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace tavolin {

namespace {

constexpr int outerMargin = 22;
constexpr int narrowTopMargin = 4;
constexpr int stackSpacing = 16;
constexpr qreal columnWidth = 270;
constexpr int columnSpacing = 14;
constexpr qreal cardRadius = 16;
constexpr int narrowPreviewHeight = 520;
constexpr int paymentsPadding = 14;
constexpr int paymentsSpacing = 10;
constexpr int paymentRowPadding = 10;
constexpr qreal paymentRowRadius = 10;

QWidget* symbolLine(const QString& symbol, const QString& text, const QColor& color, const QString& name)
{
    auto* line = new QWidget;
    line->setObjectName(name);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(summarySymbol(symbol, color, 12, 14), 0, Qt::AlignVCenter);
    QLabel* label = makeWrappedLabel(text, 12, QFont::DemiBold, color);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    return line;
}

} // namespace

// The cards' column. Beside the preview it scrolls when a long list of payments is taller than the
// screen, rather than forcing the window to grow; below it, in the narrow layout's own scroll view,
// it takes its whole height.
class ColumnScroller : public QScrollArea {
public:
    // Takes ownership of `column`, as setWidget() does. That call also makes this area an event
    // filter of the column, which is how eventFilter() below hears of its layout requests.
    explicit ColumnScroller(QWidget* column)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(column);
        // Without a style sheet: the cards under one would each be matched against its rules.
        showBackgroundThrough(this);
    }

    // The size hints and heightForWidth() answer by this flag, and the layout around keeps the
    // answers it already has, hence updateGeometry().
    void setFitsContent(bool fits)
    {
        m_fits = fits;
        setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        updateGeometry();
    }

    QSize minimumSizeHint() const override
    {
        // The minimum is the full height too, so a tight layout can't squeeze the cards behind a
        // bar that is switched off.
        return m_fits ? QSize(QScrollArea::minimumSizeHint().width(), contentHeight())
                      : QScrollArea::minimumSizeHint();
    }
    QSize sizeHint() const override
    {
        return m_fits ? QSize(widget()->sizeHint().width(), contentHeight()) : QScrollArea::sizeHint();
    }
    // Below the preview the column is as tall as its cards at the width it is given.
    bool hasHeightForWidth() const override { return m_fits; }
    int heightForWidth(int width) const override
    {
        if (!m_fits) return QScrollArea::heightForWidth(width);
        // A column whose layout doesn't trade height for width gives -1, and its size hint serves
        // instead. With wrapped texts the width counts: cards 200 px high at a width of 600 may
        // need 240 at 270.
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : -1;
        return height > 0 ? height : widget()->sizeHint().height();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cards changed: so does the height the column asks for below the preview.
        if (m_fits && watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    int contentHeight() const
    {
        // A size hint is asked without a width, so the height is counted at the viewport's present
        // one, or at the column's preferred width while the viewport has none.
        const int width = viewport()->width() > 0 ? viewport()->width() : widget()->sizeHint().width();
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : -1;
        return height > 0 ? height : widget()->sizeHint().height();
    }

    bool m_fits = false;
};

// `document` and `company` are kept by reference and read at each refresh, so both must outlive
// this widget.
IssuedContent::IssuedContent(Document& document, Company& company, DocumentStatus status,
    StoreContext& context, bool narrow, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_company(company)
    , m_narrow(narrow)
    , m_now([] { return Instant::now(); })
    , m_outer(new QVBoxLayout(this))
    , m_stack(new QWidget)
    , m_stackLayout(new QBoxLayout(QBoxLayout::LeftToRight, m_stack))
{
    m_stackLayout->setContentsMargins(0, 0, 0, 0);
    m_stackLayout->setSpacing(stackSpacing);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);

    m_previewCard = new PremiumCard(cardRadius);
    m_previewCard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* previewLayout = new QVBoxLayout(m_previewCard);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new PDFPreview;
    showBackgroundThrough(m_preview);
    previewLayout->addWidget(m_preview);
    m_renderFailure = makeWrappedLabel({}, 13, QFont::Medium, Palette::red());
    m_renderFailure->setObjectName(QStringLiteral("renderFailure"));
    m_renderFailure->setAlignment(Qt::AlignCenter);
    m_renderFailure->setContentsMargins(24, 24, 24, 24);
    m_renderFailure->hide();
    previewLayout->addWidget(m_renderFailure, 1);
    m_stackLayout->addWidget(m_previewCard, 1);

    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(columnSpacing);
    // An issued piece of a closed period: corrected by a credit note, never changed.
    if (const auto closure = lockingClosure(closureLedger(context), document)) {
        // The advice depends on the kind: a credit note is put right by a new invoice, an invoice
        // by a credit note. Both texts keep `%1` for the date filled in below.
        const QString detail = kind(document) == DocumentKind::creditNote
            ? L("Comptes clos jusqu'au %1. Cet avoir est définitif : une erreur se corrige par une nouvelle "
                "facture.")
            : L("Comptes clos jusqu'au %1. Une erreur se corrige par un avoir, qui annule cette facture à la "
                "date d'aujourd'hui.");
        auto* banner = new LockedPieceBanner(
            *closure, detail.arg(numericDayText(Calendar::current().day(closure->through))), {});
        banner->setObjectName(QStringLiteral("lockedPieceBanner"));
        columnLayout->addWidget(banner);
    }
    m_summary = new DocumentSummaryCard(document, status);
    columnLayout->addWidget(m_summary);
    // For the other kinds the card and its layout stay null, and refreshPayments() takes the null
    // layout as its sign to do nothing.
    if (IssuedSummary::showsPayments(kind(document))) {
        m_paymentsCard = new PremiumCard(cardRadius);
        m_paymentsCard->setObjectName(QStringLiteral("paymentsCard"));
        m_paymentsLayout = new QVBoxLayout(m_paymentsCard);
        m_paymentsLayout->setContentsMargins(
            paymentsPadding, paymentsPadding, paymentsPadding, paymentsPadding);
        m_paymentsLayout->setSpacing(paymentsSpacing);
        columnLayout->addWidget(m_paymentsCard);
    }
    columnLayout->addStretch(1);
    m_columnScroller = new ColumnScroller(column);
    m_stackLayout->addWidget(new RegularWidth(columnWidth, m_columnScroller));

    // With `this` as its context the connection ends with the widget, so the lambda can't run on a
    // destroyed one. A save that names none of the three entities below causes no refresh.
    connect(&context, &StoreContext::saved, this, [this](const QStringList& names) {
        // The PDF also prints the company; the cache makes an unchanged document cost nothing.
        if (names.contains(QStringLiteral("Document")) || names.contains(QStringLiteral("Payment"))
            || names.contains(QStringLiteral("Company")))
            refresh();
    });
    connect(&context, &StoreContext::rolledBack, this, [this] { refresh(); });

    // Called directly, since setNarrow() returns at once for the value m_narrow already has. It
    // uses the preview card and the column scroller, so it comes after both are built.
    arrange();
    // The summary card has just read the document.
    refreshPayments();
    refreshPreview();
}

QWidget* IssuedContent::previewCard() const
{
    return m_previewCard;
}

void IssuedContent::setStatus(DocumentStatus status)
{
    m_summary->setStatus(status);
}

void IssuedContent::setNarrow(bool narrow)
{
    if (narrow == m_narrow) return;
    m_narrow = narrow;
    arrange();
}

void IssuedContent::setClock(std::function<Instant()> now, Calendar calendar)
{
    // Copied before the originals are moved into the summary card, after which their content can't
    // be relied on. The PDF isn't drawn again, as its model is given neither clock nor calendar.
    m_now = now;
    m_calendar = calendar;
    m_summary->setClock(std::move(now), std::move(calendar));
    refreshPayments();
}

void IssuedContent::refresh()
{
    m_summary->refresh();
    refreshPayments();
    refreshPreview();
    m_columnScroller->updateGeometry();
}

// Starts a render whose result comes later. Calls may overlap: if a save arrives while request 1
// is being drawn, request 2 starts, and the result of 1 is dropped because the current number is
// 2. m_rendering then stays true until 2 arrives.
void IssuedContent::refreshPreview()
{
    // Only the model reads the entities; the PDF is drawn from it on a worker.
    PrintModel model = PrintModel::of(m_document, m_company);
    const quint64 request = ++m_previewRequest;
    m_rendering = true;
    // The model is moved into the worker's function, which thus holds its own data and reaches for
    // neither the entities nor this widget.
    runOffThread(
        this, [model = std::move(model)] { return DocumentPDF::data(model); },
        [this, request](const std::expected<QByteArray, RenderError>& rendered) {
            if (request != m_previewRequest) return;
            m_rendering = false;
            showRendered(rendered);
            // Sent last, so a listener finds isRendering() false and the result already shown.
            // `this->` is needed because the lambda's parameter has the signal's name and hides
            // it.
            Q_EMIT this->rendered();
        });
}

void IssuedContent::showRendered(const std::expected<QByteArray, RenderError>& rendered)
{
    if (!rendered) {
        // A failed render says why; an empty preview would pass for a blank document.
        m_renderFailure->setText(message(rendered.error()));
        m_preview->hide();
        m_renderFailure->show();
        return;
    }
    m_renderFailure->hide();
    m_preview->show();
    m_preview->setData(*rendered);
}

bool IssuedContent::isPreviewLoading() const
{
    return m_rendering || m_preview->isLoading();
}

void IssuedContent::refreshPayments()
{
    if (!m_paymentsLayout) return;
    // takeAt() hands the item to the caller, and an item doesn't own its widget, so both are
    // deleted here. The widget goes first because it is reached through the item.
    while (QLayoutItem* item = m_paymentsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_paymentsLayout->addWidget(
        new SectionTitle(L("Paiements"), QStringLiteral("eurosign.circle.fill"), Palette::green()));
    const QList<IssuedSummary::PaymentRow> rows = IssuedSummary::paymentRows(m_document, m_calendar);
    if (rows.isEmpty()) {
        QLabel* none = makeLabel(L("Aucun paiement enregistré."), 12, QFont::Normal, Palette::secondary());
        none->setObjectName(QStringLiteral("noPayment"));
        m_paymentsLayout->addWidget(none);
    }
    for (const IssuedSummary::PaymentRow& row : rows) {
        auto* card = new PremiumCard(paymentRowRadius);
        card->setObjectName(QStringLiteral("paymentRow"));
        auto* layout = new QHBoxLayout(card);
        layout->setContentsMargins(
            paymentRowPadding, paymentRowPadding, paymentRowPadding, paymentRowPadding);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeLabel(row.dateText, 12, QFont::DemiBold, Palette::primary()));
        texts->addWidget(makeLabel(row.methodText, 11, QFont::Normal, Palette::secondary()));
        layout->addLayout(texts);
        layout->addStretch(1);
        layout->addWidget(
            makeLabel(row.amountText, 12, QFont::DemiBold, Palette::primary()), 0, Qt::AlignVCenter);
        m_paymentsLayout->addWidget(card);
    }
    // An empty optional means no line at all, here as for the overdue text below.
    if (const std::optional<QString> reminders = IssuedSummary::remindersText(m_document, m_calendar))
        m_paymentsLayout->addWidget(symbolLine(
            QStringLiteral("bell.fill"), *reminders, Palette::orange(), QStringLiteral("remindersLine")));
    if (const std::optional<QString> overdue = IssuedSummary::overdueText(m_document, m_now(), m_calendar))
        m_paymentsLayout->addWidget(symbolLine(QStringLiteral("clock.badge.exclamationmark.fill"), *overdue,
            Palette::red(), QStringLiteral("overdueLine")));
    // A layout shows the widgets added to a visible card only at the next turn of the event loop.
    for (int index = 0; index < m_paymentsLayout->count(); ++index)
        if (QWidget* widget = m_paymentsLayout->itemAt(index)->widget()) widget->show();
}

void IssuedContent::arrange()
{
    // The body moves between this widget and the scroll view that only the narrow layout has.
    QWidget* body = m_stack->parentWidget();
    if (!body) {
        body = new QWidget;
        auto* bodyLayout = new QVBoxLayout(body);
        bodyLayout->setSpacing(0);
        bodyLayout->addWidget(m_stack, 1);
    }
    if (m_scroller) {
        // Taken out first: a scroll area owns its widget, and deleting it with the body inside
        // would destroy the cards as well.
        m_scroller->takeWidget();
        body->setParent(nullptr);
        delete m_scroller;
        m_scroller = nullptr;
    } else {
        m_outer->removeWidget(body);
    }
    // A row, or a column whose cards take the whole width (a leading-aligned stack would leave them
    // at their preferred width).
    m_stackLayout->setDirection(m_narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_columnScroller->setFitsContent(m_narrow);
    if (m_narrow) {
        body->layout()->setContentsMargins(outerMargin, narrowTopMargin, outerMargin, outerMargin);
        // Inside a scroll view the content can shrink to its minimum height, so the preview is
        // held at 520 px or more. The wide layout sets this back to 0, or the window could not be
        // made lower than that.
        m_previewCard->setMinimumHeight(narrowPreviewHeight);
        m_scroller = new QScrollArea;
        m_scroller->setFrameShape(QFrame::NoFrame);
        m_scroller->setWidgetResizable(true);
        m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A bar that is there at any length of content keeps the cards' width constant; one that
        // came and went would change that width, and with it the height of wrapped texts.
        m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scroller->setWidget(body);
        showBackgroundThrough(m_scroller);
        m_outer->addWidget(m_scroller);
    } else {
        body->layout()->setContentsMargins(outerMargin, 0, outerMargin, outerMargin);
        m_previewCard->setMinimumHeight(0);
        m_outer->addWidget(body);
        // Leaving the scroll view hid the body, as a change of parent does, so it is shown again
        // here.
        body->show();
    }
    // Set on the body itself, so that the detail screen's word decides, whatever the region around says.
    Environment::setNarrow(body, m_narrow);
}

} // namespace tavolin
