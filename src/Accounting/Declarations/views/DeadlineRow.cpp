/*
 * Builds the widgets that remind the user of dated obligations. A DeadlineRow sets a painted date
 * badge beside three labels: title, details and the time left, worded by NextDeadlines against a
 * given instant. NextDeadlinesView stacks such rows under a heading, either from entries it
 * receives or from those it first works out for a company. Texts and colours are set at
 * construction, and rows have no setters, so changed reminders need new widgets.
 */
#include "Accounting/Declarations/views/DeadlineRow.h"

#include "Foundation/Localization.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// The day of the month over the short month and the year in full, on a pale rounded square.
class DateBadge : public QWidget {
public:
    DateBadge(const Instant& date, const QColor& color, QWidget* parent)
        : QWidget(parent)
        , m_color(color)
    {
        setFixedSize(58, 52);
        // The instant is read through the current calendar before formatting, so that the badge
        // shows the day on which the deadline falls there.
        const QDateTime local = Calendar::current().dateTime(date);
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(2, 4, 2, 4);
        stack->setSpacing(0);
        auto* day = makeLabel(formattedInAppLocale(local, QStringLiteral("d")), 18, QFont::Bold,
            Palette::primary(isDarkAppearance(parent)), this);
        auto* month = makeLabel(formattedInAppLocale(local, QStringLiteral("MMMy")), 10, QFont::DemiBold,
            Palette::secondary(isDarkAppearance(parent)), this);
        for (QLabel* label : {day, month}) {
            label->setAlignment(Qt::AlignCenter);
            stack->addWidget(label);
        }
    }

protected:
    // Paints only the background; the two labels are child widgets, which Qt draws on top of it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, withOpacity(m_color, 0.12));
    }

private:
    QColor m_color;
};

} // namespace

QColor tintColor(DeadlineEntry::Tint tint)
{
    // Orange is the exception: every other tint comes out red.
    return tint == DeadlineEntry::Tint::orange ? Palette::orange() : Palette::red();
}

DeadlineRow::DeadlineRow(const Instant& date, const QString& title, const QString& details,
    const QColor& color, QWidget* parent, std::optional<Instant> now)
    : QWidget(parent)
{
    const bool dark = isDarkAppearance(parent);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new DateBadge(date, color, this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    // The `color` parameter hides the constructor's one: title and details take the text colours,
    // while the row's own colour goes to the badge and the time left.
    const auto wrapping = [this](const QString& text, qreal size, QFont::Weight weight, const QColor& color) {
        auto* label = new WrappingLabel(text, this);
        label->setFont(styleFont(size, weight));
        setTextColor(label, color);
        return label;
    };
    m_title = wrapping(title, 13, QFont::DemiBold, Palette::primary(dark));
    m_details = wrapping(details, 11.5, QFont::Normal, Palette::secondary(dark));
    const Calendar calendar = Calendar::current();
    m_relative = makeLabel(NextDeadlines::relativeText(date, now.value_or(Instant::now()), calendar), 11,
        QFont::DemiBold, color, this);
    for (QLabel* label : {m_title, m_details, m_relative}) {
        // QLabel guesses the format by default, and text that looks like markup would be rendered
        // as such. Plain text shows characters like < and & as they are.
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
    }
    // The stretch gives the text column the width left by the badge, which has a fixed size.
    row->addLayout(column, 1);
}

DeadlineRow::DeadlineRow(const DeadlineEntry& entry, QWidget* parent, std::optional<Instant> now)
    : DeadlineRow(entry.date, entry.title, entry.details, tintColor(entry.tint), parent, now)
{ }

QString DeadlineRow::titleText() const
{
    return m_title->text();
}
QString DeadlineRow::detailsText() const
{
    return m_details->text();
}
QString DeadlineRow::relativeText() const
{
    return m_relative->text();
}

// Works out the entries and leaves all the building to the constructor below.
NextDeadlinesView::NextDeadlinesView(
    const Company& company, const QList<ReceiptEntry>& entries, QWidget* parent, std::optional<Instant> now)
    : NextDeadlinesView(
        NextDeadlines::rows(company, entries, now.value_or(Instant::now()), Calendar::current()), parent, now)
{ }

NextDeadlinesView::NextDeadlinesView(
    const QList<DeadlineEntry>& entries, QWidget* parent, std::optional<Instant> now)
    : QWidget(parent)
{
    // The instant is settled once for all rows; otherwise two rows built on either side of
    // midnight could count their days from different dates.
    const Instant instant = now.value_or(Instant::now());
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    stack->addWidget(new SectionTitle(
        L("Prochaines échéances"), QStringLiteral("calendar.badge.clock"), Palette::red(), this));
    for (const DeadlineEntry& entry : entries) {
        auto* row = new DeadlineRow(entry, this, instant);
        // The list does not own the rows: they are children of this view, which deletes them. Its
        // order is that of the entries and of the layout.
        m_rows << row;
        stack->addWidget(row);
    }
}

} // namespace tavolin
