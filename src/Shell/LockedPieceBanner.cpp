/*
 * Draws a tinted, rounded banner telling that a piece is locked by a period closure, with a title,
 * a detail and an optional row of actions. The content is laid out once in the constructor from
 * the closure given, with no way to change it afterwards. The two static text functions can be
 * used without a banner.
 */
#include "Shell/LockedPieceBanner.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "UI/Drawing.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tavolin {

LockedPieceBanner::LockedPieceBanner(const PeriodClosure& closure, const std::optional<QString>& detail,
    const QList<QWidget*>& actions, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("lockedPieceBanner"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    auto* lock = new QLabel;
    lock->setPixmap(
        symbolPixmap(QStringLiteral("lock.fill"), Palette::violet(), 15, devicePixelRatioF(), true));
    first->addWidget(lock, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel* titleLabel = makeWrappedLabel(title(closure), 12.5, QFont::Bold, Palette::primary());
    texts->addWidget(titleLabel);
    // The standard detail stands in only when none was given; an empty string passed on purpose is
    // kept and shows as an empty line of text.
    QLabel* detailLabel = makeWrappedLabel(
        detail.value_or(defaultDetail(closure)), 11.5, QFont::Normal, Palette::secondary());
    detailLabel->setObjectName(QStringLiteral("bannerDetail"));
    texts->addWidget(detailLabel);
    first->addLayout(texts, 1);
    column->addLayout(first);
    // Without actions no row is added, which also avoids the column's spacing of 8 below the
    // texts.
    if (!actions.isEmpty()) {
        auto* row = new AdaptiveStack(8, Qt::AlignVCenter);
        for (QWidget* action : actions)
            row->addWidget(action);
        column->addWidget(row);
    }
}

// Uses closedAt, the day the closing was made, whereas the detail uses `through`, the last day it
// covers. Accounts covered to 31 March and closed on 5 April show 5 April here and 31 March below.
QString LockedPieceBanner::title(const PeriodClosure& closure, const Calendar& calendar)
{
    return L("Période close le %1 : cette pièce ne se modifie plus")
        .arg(numericDayText(calendar.day(closure.closedAt)));
}

QString LockedPieceBanner::defaultDetail(const PeriodClosure& closure, const Calendar& calendar)
{
    return L("Comptes clos jusqu'au %1. Une erreur se corrige par une écriture inverse, qui annule cette "
             "pièce à la date d'aujourd'hui.")
        .arg(numericDayText(calendar.day(closure.through)));
}

void LockedPieceBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the outline on pixel centres and inside the widget: a width of 200
    // is drawn from 0.5 to 199.5.
    paintSurface(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12,
        withOpacity(Palette::violet(), 0.08), withOpacity(Palette::violet(), 0.25));
}

} // namespace tavolin
