/*
 * Lays out a label, a value and a hint with its symbol, and copies the value on a click or on
 * Space, Return or Enter. Two flags hold the state: m_copied, set by copy and cleared by a
 * single-shot timer, and m_hovering, which follows the pointer in and out. Each change to either
 * is followed by refresh, which derives the hint's text, colour and symbol from them and schedules
 * the repaint of the wash.
 */
#include "UI/CopyRow.h"

#include "Foundation/Localization.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tavolin {

namespace {
constexpr int symbolSize = 13;
constexpr qreal cornerRadius = 9;
} // namespace

CopyRow::CopyRow(
    const QString& label, const QString& value, const QString& icon, const QColor& tint, QWidget* parent)
    : QWidget(parent)
    , m_value(value)
    , m_icon(icon)
    , m_tint(tint)
{
    setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab and not by a click, so a click alone leaves no wash behind once the
    // pointer is gone.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(L("Cliquer pour copier"));
    setAccessibleName(label + QStringLiteral(" : ") + value);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(10);
    auto* labelText = makeWrappedLabel(label, 12, QFont::DemiBold, Palette::secondary(), this);
    labelText->setFixedWidth(labelWidth);
    row->addWidget(labelText, 0, Qt::AlignTop);
    auto* valueText = makeWrappedLabel(value, 13, QFont::Normal, Palette::primary(), this);
    row->addWidget(valueText, 1, Qt::AlignTop);
    auto* hint = new QWidget(this);
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(0, 0, 0, 0);
    hintRow->setSpacing(4);
    m_hint = makeLabel(QString(), 11, QFont::DemiBold, m_tint, hint);
    const QFontMetrics metrics(m_hint->font());
    // Room for the wider of the two texts, so the value keeps its width when one replaces the
    // other.
    m_hint->setMinimumWidth(
        std::max(metrics.horizontalAdvance(L("Copier")), metrics.horizontalAdvance(L("Copié"))));
    hintRow->addWidget(m_hint);
    m_symbol = new QLabel(hint);
    m_symbol->setFixedSize(symbolSize, symbolSize);
    hintRow->addWidget(m_symbol);
    row->addWidget(hint, 0, Qt::AlignTop);
    m_reset = new QTimer(this);
    m_reset->setSingleShot(true);
    m_reset->setInterval(copiedMilliseconds);
    connect(m_reset, &QTimer::timeout, this, [this] {
        m_copied = false;
        refresh();
    });
    refresh();
}

QString CopyRow::hintText() const
{
    return m_copied ? L("Copié") : L("Copier");
}

void copyPlainText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Plain text only, so that nothing formatted or linked lands where it is pasted.
    auto* data = new QMimeData;
    data->setText(text);
    // The clipboard takes ownership of the data, so it is not deleted here.
    clipboard->setMimeData(data);
}

void CopyRow::copy()
{
    copyPlainText(m_value);
    m_copied = true;
    // Starting a running timer restarts it: a second copy after 1000 ms keeps the copied state
    // until 2200 ms.
    m_reset->start();
    refresh();
}

// Once copied, the hint stays visible in green even after the pointer leaves, until the timer
// fires.
void CopyRow::refresh()
{
    // At rest the hint is drawn fully transparent: it keeps its room, so the value never moves.
    const QColor color = !showsHint() ? QColor(Qt::transparent) : m_copied ? Palette::green() : m_tint;
    m_hint->setText(hintText());
    setTextColor(m_hint, color);
    m_symbol->setPixmap(symbolPixmap(m_copied ? QStringLiteral("checkmark.circle.fill") : m_icon, color,
        symbolSize, devicePixelRatioF(), m_copied));
    update();
}

void CopyRow::paintEvent(QPaintEvent*)
{
    if (!m_hovering && !hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor wash = m_tint;
    wash.setAlphaF(0.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawPath(roundedPath(QRectF(rect()), cornerRadius));
}

void CopyRow::mouseReleaseEvent(QMouseEvent* event)
{
    // The row still receives the release when the pointer was dragged off it, so the rect test
    // lets the user cancel that way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) copy();
}

void CopyRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        copy();
        // Returning without the base call keeps the key accepted, so it does not go on to the
        // parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

void CopyRow::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    refresh();
    QWidget::enterEvent(event);
}

void CopyRow::leaveEvent(QEvent* event)
{
    m_hovering = false;
    refresh();
    QWidget::leaveEvent(event);
}

} // namespace tavolin
