/*
 * A clickable line with a label and a value that puts the value on the clipboard. Mouse and
 * keyboard both end in copy(), which sets the copied flag, starts the timer and calls refresh();
 * the timeout clears the flag and refreshes again. The label, the symbol and the painted
 * background follow that flag, and the background also follows hover and focus.
 */
#include "Office/views/CopyRow.h"

#include "Foundation/Localization.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int symbolSize = 14;
constexpr qreal cornerRadius = 8;
} // namespace

CopyRow::CopyRow(
    const QString& label, const QString& value, const QString& icon, const QColor& tint, QWidget* parent)
    : QWidget(parent)
    , m_value(value)
    , m_icon(icon)
    , m_tint(tint)
{
    setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, but a click does not take the focus, so the background does not
    // stay behind after a mouse copy.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(L("Cliquer pour copier"));
    setAccessibleName(label + QStringLiteral(" : ") + value);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(makeLabel(label, 11, QFont::Medium, Palette::secondary(), this));
    auto* valueLabel = makeLabel(value, 13, QFont::Normal, Palette::primary(), this);
    valueLabel->setWordWrap(true);
    texts->addWidget(valueLabel);
    row->addLayout(texts, 1);
    m_copiedLabel = makeLabel(L("Copié"), 11, QFont::DemiBold, Palette::green(), this);
    row->addWidget(m_copiedLabel);
    m_symbol = new QLabel(this);
    row->addWidget(m_symbol);
    m_reset = new QTimer(this);
    m_reset->setSingleShot(true);
    m_reset->setInterval(copiedMilliseconds);
    connect(m_reset, &QTimer::timeout, this, [this] {
        m_copied = false;
        refresh();
    });
    // Brings the confirmation label and the symbol in line with the flag before the row is first
    // shown.
    refresh();
}

void copyPlainText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Plain text only, so that nothing formatted or linked lands where it is pasted.
    auto* data = new QMimeData;
    data->setText(text);
    // The clipboard takes ownership of the data, so it must not be deleted here.
    clipboard->setMimeData(data);
}

void CopyRow::copy()
{
    copyPlainText(m_value);
    m_copied = true;
    // Copying again during the confirmation starts the delay afresh.
    m_reset->start();
    refresh();
}

void CopyRow::refresh()
{
    m_copiedLabel->setVisible(m_copied);
    // The pixmap is drawn for the screen's pixel ratio so that it stays sharp on dense displays.
    m_symbol->setPixmap(symbolPixmap(m_copied ? QStringLiteral("checkmark") : m_icon,
        m_copied ? Palette::green() : m_tint, symbolSize, devicePixelRatioF(), m_copied));
    update();
}

void CopyRow::paintEvent(QPaintEvent*)
{
    // At rest the row paints no background of its own. When several states apply, the copied one
    // decides the colour.
    if (!m_hovering && !m_copied && !hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor wash = m_copied ? Palette::green() : m_tint;
    wash.setAlphaF(0.09);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawPath(roundedPath(QRectF(rect()), cornerRadius));
}

void CopyRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the row cancels the copy, as with an ordinary button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) copy();
}

void CopyRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        copy();
        return;
    }
    // Other keys go to the base class, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(event);
}

void CopyRow::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QWidget::enterEvent(event);
}

void CopyRow::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace tavolin
