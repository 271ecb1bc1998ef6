/*
 * Shows a clock icon beside a wrapped sentence naming the day a piece will be booked at. The
 * constructor and the setter both go through setBookingDate(), which keeps the instant and
 * rebuilds the sentence, so the two stay in step.
 */
#include "Shell/LateEntryNote.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tavolin {

LateEntryNote::LateEntryNote(const Instant& bookingDate, QWidget* parent)
    : QWidget(parent)
    , m_bookingDate(bookingDate)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* icon = new QLabel;
    // Drawn for the pixel ratio at construction.
    icon->setPixmap(
        symbolPixmap(QStringLiteral("calendar.badge.clock"), Palette::violet(), 13, devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    m_text = new QLabel;
    m_text->setWordWrap(true);
    m_text->setFont(styleFont(11.5, QFont::Medium));
    setTextColor(m_text, Palette::violet());
    row->addWidget(m_text, 1);
    setBookingDate(bookingDate);
}

void LateEntryNote::setBookingDate(const Instant& bookingDate)
{
    m_bookingDate = bookingDate;
    m_text->setText(text(bookingDate));
}

QString LateEntryNote::text() const
{
    // Reads the label back, so it returns exactly what is shown.
    return m_text->text();
}

// The calendar decides which day the instant falls on: an instant near midnight can give different
// days in different time zones.
QString LateEntryNote::text(const Instant& bookingDate, const Calendar& calendar)
{
    return L("Période close : la pièce sera enregistrée au %1 (sa date reste celle de la pièce).")
        .arg(numericDayText(calendar.day(bookingDate)));
}

} // namespace tavolin
