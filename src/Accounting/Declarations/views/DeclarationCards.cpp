/*
 * Builds the cards of the declarations screen from computed figures. DeclarationCard shows one
 * contribution declaration: cardTexts() yields its texts in a fixed order, the constructor makes
 * one label for each, and setResult() later refills the same labels, provided fits() has confirmed
 * that the layout still suits. VATReturnCard keeps a snapshot, a period and an instant, and
 * rebuilds its body through showYear() when the year or the figures change. makeYearCardFrame()
 * and clearYearCardBody() supply the frame with a year selector and the emptying of its body.
 */
#include "Accounting/Declarations/views/DeclarationCards.h"

#include "Accounting/Declarations/NextDeadlines.h"
#include "Accounting/Declarations/VATReturnCardModel.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tavolin {

namespace {

QString euros(qint64 cents)
{
    return moneyText(cents, QStringLiteral("EUR"), AppLanguage::current());
}

// For short texts on one line; wrappingLabel() below serves those that may need several. Both
// force plain text, so that nothing in a text is rendered as markup.
QLabel* textLabel(const QString& text, qreal size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    QLabel* label = makeLabel(text, size, weight, color, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* wrappingLabel(
    const QString& text, qreal size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* label = new WrappingLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(styleFont(size, weight));
    setTextColor(label, color);
    return label;
}

// Noto Sans sets its digits on equal widths, so amounts line up without a font feature.
QFont tabularFont(qreal size, QFont::Weight weight)
{
    return styleFont(size, weight);
}

// A rounded wash behind a block of lines.
class Wash : public QWidget {
public:
    Wash(const QColor& color, qreal radius, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_color(color)
        , m_radius(radius)
    { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(shape, m_color);
    }

private:
    QColor m_color;
    qreal m_radius;
};

// How a state appears on the card's chip: its colour and the name of its symbol.
struct StateLook {
    QColor color;
    QString symbol;
};

StateLook look(ContributionDeclarations::State state)
{
    using S = ContributionDeclarations::State;
    switch (state) {
    case S::done:
        return {Palette::gray(), QStringLiteral("checkmark.seal.fill")};
    case S::coming:
        return {withOpacity(Palette::indigo(), 0.6), QStringLiteral("calendar")};
    case S::inProgress:
        return {Palette::blue(), QStringLiteral("clock.fill")};
    case S::toDeclare:
        return {Palette::red(), QStringLiteral("exclamationmark.bubble.fill")};
    }
    // Reached only by a value without a case, which then looks like a finished declaration.
    return {Palette::gray(), QStringLiteral("checkmark.seal.fill")};
}

QString lastDayText(const DeclarationSlot& slot, const Calendar& calendar)
{
    // The end of a slot is the instant at which the next one starts, so one second is taken off to
    // land on the last day: an end of 1 April at 00:00 gives 31 March.
    return NextDeadlines::numericDate(slot.end.addingSeconds(-1), calendar);
}

} // namespace

QLabel* declarationNote(const QString& text, QWidget* parent, qreal size)
{
    return wrappingLabel(text, size, QFont::Normal, Palette::secondary(isDarkAppearance(parent)), parent);
}

// The owner must not have a layout yet, since a widget accepts only one. The widgets in the
// returned frame belong to the owner's widget tree, and the actions join it too once the header is
// added to the card; the frame merely points to them.
YearCardFrame makeYearCardFrame(QWidget* owner, const QString& title, const QString& symbol,
    const QColor& color, int year, const QList<int>& years, const QList<QWidget*>& actions)
{
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new PremiumCard(13);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(10);
    YearCardFrame frame;
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* heading = new SectionTitle(title, symbol, color, card);
    frame.title = heading->titleLabel();
    header->addWidget(heading, 1);
    frame.selector = new YearSelector(year, years, card);
    header->addWidget(frame.selector);
    for (QWidget* action : actions)
        header->addWidget(action);
    column->addLayout(header);
    // The body gets a widget of its own below the header, so its content can be replaced while the
    // title and selector stay. Callers reach that widget through the layout's parentWidget().
    auto* body = new QWidget(card);
    frame.body = new QVBoxLayout(body);
    frame.body->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body);
    return frame;
}

void clearYearCardBody(QVBoxLayout* body)
{
    // The body holds no control that could be handling the event that changed the year.
    while (QLayoutItem* item = body->takeAt(0)) {
        delete item->widget();
        delete item->layout();
        delete item;
    }
}

namespace {

// The card's lines in the order of its labels: the period, its state, the turnover, the contributions,
// the start-up relief if any, then for a first declaration the heading of its parts and each part's
// name, days, turnover and contributions.
QStringList cardTexts(const DeclarationResult& result, DeclarationPeriod period,
    ContributionDeclarations::State state, const Instant& now, const Calendar& calendar)
{
    using S = ContributionDeclarations::State;
    // The labels are matched to these texts by position, so the number of lines may depend only on
    // what fits() compares. There are four lines, one more with the relief, then a heading and
    // four lines per part: with the relief and two parts, 4 + 1 + 1 + 8 = 14.
    const DeclarationSlot& slot = result.slot;
    // The words on the state are joined into a single line further down, so their varying number
    // does not shift the lines that follow.
    QStringList stateWords{
        L("À déclarer avant le %1").arg(NextDeadlines::numericDate(slot.dueDate, calendar))};
    if (slot.isFirst) stateWords << L("première déclaration");
    if (state == S::inProgress) stateWords << L("période en cours");
    // A slot not yet begun whose due date is past cannot come from the rules; it still reads "à venir".
    if (state == S::coming || (state == S::done && now < slot.start)) stateWords << L("à venir");
    QStringList texts{
        L("Du %1 au %2").arg(NextDeadlines::numericDate(slot.start, calendar), lastDayText(slot, calendar)),
        stateWords.join(QStringLiteral(" · ")), L("CA %1").arg(euros(result.turnoverCents)),
        L("Cotisations ≈ %1").arg(euros(result.socialCents + result.trainingCents))};
    // The same test of at least one cent sets m_acre in the constructor. If the two differed,
    // every later text would land in the wrong label.
    if (result.acreSavingCents >= 1) texts << L("dont ACRE − %1").arg(euros(result.acreSavingCents));
    // Without parts the list ends here, and the constructor likewise makes no labels for them.
    if (result.parts.isEmpty()) return texts;
    texts << (period == DeclarationPeriod::quarterly
            ? L("Sur le formulaire de l'URSSAF, un montant par trimestre :")
            : L("Sur le formulaire de l'URSSAF, un montant par mois :"));
    for (const DeclarationResult& part : result.parts) {
        // Exactly four entries per part, in the order in which the constructor's loop takes them:
        // name, days, turnover, contributions.
        texts << DeclarationSlot::label(part.slot.start, period, calendar)
              << L("du %1 au %2")
                     .arg(NextDeadlines::numericDate(part.slot.start, calendar),
                         lastDayText(part.slot, calendar))
              << L("CA %1").arg(euros(part.turnoverCents))
              << L("cotisations ≈ %1").arg(euros(part.socialCents + part.trainingCents));
    }
    return texts;
}

} // namespace

// State, number of parts and presence of the relief are fixed here because they decide which
// labels exist and how the card is coloured. fits() later compares a new result with these three.
DeclarationCard::DeclarationCard(
    const DeclarationResult& result, DeclarationPeriod period, const Instant& now, QWidget* parent)
    : QWidget(parent)
    , m_state(ContributionDeclarations::state(result.slot, now, Calendar::current()))
    , m_period(period)
    , m_parts(result.parts.size())
    , m_acre(result.acreSavingCents >= 1)
{
    using S = ContributionDeclarations::State;
    const Calendar calendar = Calendar::current();
    const bool dark = isDarkAppearance(parent);
    const StateLook stateLook = look(m_state);
    const QStringList texts = cardTexts(result, period, m_state, now, calendar);
    // The position of the next text to place. Each label created takes one text and moves it on,
    // so the labels must be created in the order of cardTexts(), whatever their place on the card.
    qsizetype next = 0;
    const auto line = [&](qreal size, QFont::Weight weight, const QColor& color, QWidget* owner) {
        QLabel* label = textLabel(texts[next++], size, weight, color, owner);
        m_labels << label;
        return label;
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Only a declaration waiting to be made gets the red highlight, which isHighlighted() reads
    // back.
    auto* card = new PremiumCard(14, m_state == S::toDeclare ? std::optional(Palette::red()) : std::nullopt);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* main = new QHBoxLayout;
    main->setSpacing(12);
    main->addWidget(new IconChip(stateLook.symbol, stateLook.color, 36, card), 0, Qt::AlignTop);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(line(13, QFont::DemiBold, Palette::primary(dark), card));
    // The state line may wrap, so it does not go through line(), but it must likewise take its
    // text and join m_labels to keep the positions aligned.
    m_labels << wrappingLabel(texts[next++], 11.5, QFont::Normal, Palette::secondary(dark), card);
    left->addWidget(m_labels.last());
    left->addStretch(1);
    main->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    // The returned labels are not needed here: line() has stored them in m_labels, and the loop
    // below places them.
    line(13, QFont::Bold, Palette::primary(dark), card);
    line(11.5, QFont::Normal, Palette::secondary(dark), card);
    if (m_acre) line(11.5, QFont::Normal, Palette::green(), card);
    // Positions 0 and 1 are the left column; 2 is the turnover, in larger bold type, followed by
    // the contributions and the relief if present. The loop runs to the end of the list, so it has
    // to come before the labels of the parts are created.
    for (int i = 2; i < m_labels.size(); ++i) {
        m_labels[i]->setFont(tabularFont(i == 2 ? 13 : 11.5, i == 2 ? QFont::Bold : QFont::Normal));
        m_labels[i]->setAlignment(Qt::AlignRight);
        right->addWidget(m_labels[i], 0, Qt::AlignRight);
    }
    main->addLayout(right);
    column->addLayout(main);

    if (m_parts > 0) {
        auto* parts = new QVBoxLayout;
        // The 48 pixels are the 36 of the chip plus the 12 of spacing, so the parts line up under
        // the period's text.
        parts->setContentsMargins(48, 0, 0, 0);
        parts->setSpacing(6);
        parts->addWidget(line(11.5, QFont::DemiBold, Palette::secondary(dark), card));
        // Each turn takes four texts, names on the left and amounts on the right; creating these
        // labels in another order would swap their texts.
        for (qsizetype part = 0; part < m_parts; ++part) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            auto* bar = new Wash(withOpacity(Palette::blue(), 0.5), 1.5, card);
            bar->setFixedWidth(3);
            row->addWidget(bar);
            auto* names = new QVBoxLayout;
            names->setSpacing(1);
            names->addWidget(line(12, QFont::DemiBold, Palette::primary(dark), card));
            names->addWidget(line(11, QFont::Normal, Palette::secondary(dark), card));
            row->addLayout(names, 1);
            auto* amounts = new QVBoxLayout;
            amounts->setSpacing(1);
            QLabel* turnover = line(12, QFont::DemiBold, Palette::primary(dark), card);
            turnover->setFont(tabularFont(12, QFont::DemiBold));
            amounts->addWidget(turnover, 0, Qt::AlignRight);
            QLabel* contributions = line(11, QFont::Normal, Palette::secondary(dark), card);
            contributions->setFont(tabularFont(11, QFont::Normal));
            amounts->addWidget(contributions, 0, Qt::AlignRight);
            row->addLayout(amounts);
            parts->addLayout(row);
        }
        column->addLayout(parts);
    }
}

// Tells whether setResult() can show this result on the existing labels. The state is worked out
// again at `now`, so the mere passing of time can make a card unfit although its figures are
// unchanged. When this returns false, a new card has to be built.
bool DeclarationCard::fits(const DeclarationResult& result, const Instant& now) const
{
    return ContributionDeclarations::state(result.slot, now, Calendar::current()) == m_state
        && result.parts.size() == m_parts && (result.acreSavingCents >= 1) == m_acre;
}

// To be called only after fits() has accepted the same result and instant: colours, symbol and
// number of labels stay as constructed. The period is kept from the constructor too and is not
// compared by fits(), so another period needs another card.
void DeclarationCard::setResult(const DeclarationResult& result, const Instant& now)
{
    const QStringList texts = cardTexts(result, m_period, m_state, now, Calendar::current());
    // A label given its own text again stays as it is laid out.
    for (qsizetype index = 0; index < m_labels.size() && index < texts.size(); ++index)
        m_labels[index]->setText(texts[index]);
}

QStringList DeclarationCard::texts() const
{
    QStringList made;
    for (const QLabel* label : m_labels)
        made << label->text();
    return made;
}

bool DeclarationCard::isHighlighted() const
{
    const auto* card = findChild<PremiumCard*>();
    // Without a card the answer is false; otherwise it depends on whether a highlight colour was
    // given at construction.
    return card && card->highlighted().has_value();
}

// `m_now` is settled here for the life of the card: later changes of year or figures still use it
// to decide which periods have begun.
VATReturnCard::VATReturnCard(const RealAccountsData& data, VATReturnPeriod period, QWidget* parent,
    std::optional<Instant> now, std::optional<VATReturnCardModel::Opening> opening)
    : QWidget(parent)
    , m_data(data)
    , m_period(period)
    , m_now(now.value_or(Instant::now()))
    , m_year(Calendar::current().day(m_now).year())
{
    // Computed here only if the caller has not brought it, since going through the whole snapshot
    // is work better done before the card is built.
    if (!opening) opening = VATReturnCardModel::opening(m_data, m_period, m_now, Calendar::current());
    // The opening decides the year shown, replacing the one first derived from `m_now`, so that
    // the title and selector agree with the figures received.
    m_year = opening->year.year;
    m_years = opening->years;
    const YearCardFrame frame = makeYearCardFrame(this, VATReturnCardModel::title(m_year, m_period),
        QStringLiteral("percent"), Palette::indigo(), m_year, m_years);
    m_title = frame.title;
    m_selector = frame.selector;
    m_body = frame.body;
    m_body->setSpacing(8);
    connect(m_selector, &YearSelector::yearChanged, this, &VATReturnCard::setYear);
    // Comes last because it writes to the title and the body, which must already be set.
    showYear(opening->year);
}

void VATReturnCard::setYear(int year)
{
    // `m_year` is updated before the selector is touched, so a change reported back by the
    // selector ends here and does not rebuild the card twice.
    if (year == m_year) return;
    m_year = year;
    // A change made on the selector finds it already on that year; this call is for a year set
    // from code.
    if (m_selector->year() != year) m_selector->setYears(year, m_years);
    showYear(VATReturnCardModel::yearOf(m_data, m_period, m_year, m_now, Calendar::current()));
}

void VATReturnCard::setFigures(const RealAccountsData& data, const VATReturnCardModel::Opening& opening)
{
    // Replaced before anything else, because yearOf() below has to read the new snapshot.
    m_data = data;
    if (opening.years != m_years) {
        m_years = opening.years;
        m_selector->setYears(m_year, m_years);
    }
    // The year on display is kept. If the opening was prepared for 2026 while the user is looking
    // at 2025, the figures of 2025 are computed from the new data instead.
    showYear(opening.year.year == m_year
            ? opening.year
            : VATReturnCardModel::yearOf(m_data, m_period, m_year, m_now, Calendar::current()));
}

void VATReturnCard::showYear(const VATReturnCardModel::Year& year)
{
    // Equal figures leave the widgets untouched. The comparison includes the year number, so
    // moving between two empty years still updates the title.
    if (m_shown == year) return;
    m_shown = year;
    const Calendar calendar = Calendar::current();
    // Reads `m_year` and not the argument, so callers must have set it to the same year
    // beforehand.
    m_title->setText(VATReturnCardModel::title(m_year, m_period));
    clearYearCardBody(m_body);
    // Refilled below with one entry per block, so it has to be emptied together with the body.
    m_blockTitles.clear();
    QWidget* host = m_body->parentWidget();
    const bool dark = isDarkAppearance(this);
    if (year.blocks.isEmpty())
        m_body->addWidget(declarationNote(VATReturnCardModel::emptyYearText(), host, 12));
    for (const VATReturn::Summary& summary : year.blocks) {
        auto* block = new Wash(withOpacity(Palette::indigo(), 0.05), 10, host);
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(12, 10, 12, 10);
        lines->setSpacing(3);
        auto* heading = new QHBoxLayout;
        const QString label = VATReturn::periodLabel(summary, m_period, calendar);
        heading->addWidget(textLabel(label, 13, QFont::DemiBold, Palette::primary(dark), block), 1);
        const VATReturnCardModel::Balance balance = VATReturnCardModel::balance(summary);
        QLabel* balanceLabel = textLabel(
            balance.text, 13, QFont::Bold, balance.isCredit ? Palette::green() : Palette::indigo(), block);
        balanceLabel->setFont(tabularFont(13, QFont::Bold));
        heading->addWidget(balanceLabel);
        lines->addLayout(heading);
        // Keeps the heading as one text, for instance "Janvier 2025 | À payer 120,00 € (ligne
        // 28)", in the order of the blocks.
        m_blockTitles << label + QStringLiteral(" | ") + balance.text;
        // The collected rates come first, then the share due on issue, the deductible VAT and the
        // uncounted receipts, each of these three only if the model returns a text.
        QStringList details = VATReturnCardModel::collectedLines(summary);
        if (const auto onIssue = VATReturnCardModel::onIssueLine(summary)) details << *onIssue;
        if (const auto deductible = VATReturnCardModel::deductibleLine(summary)) details << *deductible;
        if (const auto uncounted = VATReturnCardModel::uncountedLine(summary)) details << *uncounted;
        for (const QString& line : details) {
            QLabel* text = declarationNote(line, block, 11.5);
            text->setFont(tabularFont(11.5, QFont::Normal));
            lines->addWidget(text);
        }
        m_body->addWidget(block);
    }
    // Drawn from the totals stored in `year`, so nothing is computed again here; without them
    // there is no note.
    if (const auto note = VATReturnCardModel::yearNote(year)) {
        QLabel* label = declarationNote(*note, host, 12);
        label->setFont(styleFont(12, QFont::DemiBold));
        m_body->addWidget(label);
    }
    // These two notes close the body for every year, including one without blocks.
    m_body->addWidget(declarationNote(VATReturnCardModel::fixedNote(m_period), host, 11));
    m_body->addWidget(declarationNote(VATReturnCardModel::onIssueNote(), host, 11));
}

QStringList VATReturnCard::texts() const
{
    QStringList made;
    // Searches the body widget only, so the title and the selector, which sit in the header, are
    // not among the texts.
    for (const QLabel* label : m_body->parentWidget()->findChildren<QLabel*>())
        made << label->text();
    return made;
}

} // namespace tavolin
