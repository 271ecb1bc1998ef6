/*
 * Draws a two-state capsule and sets it in a row beside a title and a help text. The capsule's
 * checked state is the only record of the value: isOn reads it and setOn writes it. A click on the
 * capsule and a left release on the rest of the row both end in the button's clicked signal, which
 * the row passes on as toggled.
 */
#include "UI/SwitchToggle.h"

#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tavolin {

SwitchButton::SwitchButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchButton::sizeHint() const
{
    return {trackWidth, trackHeight};
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QColor fill
        = isChecked() ? Palette::green() : withOpacity(Palette::secondary(isDarkAppearance(this)), 0.35);
    if (!isEnabled()) fill = withOpacity(fill, 0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    // At 38 by 22 the inset track is 37 by 21, so the knob is 17 across with a 2 pixel margin; its
    // left edge is at 2.5 when off and 18.5 when on.
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(x, track.top() + 2.6, knob, knob));
    painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(245, 245, 245));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(Palette::indigo(), 0.5), 1.5));
        painter.drawRoundedRect(track, radius, radius);
    }
}

SwitchToggle::SwitchToggle(const QString& title, const QString& help, bool on, QWidget* parent)
    : QWidget(parent)
    , m_button(new SwitchButton)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = makeWrappedLabel(title, 14, QFont::DemiBold, Palette::primary());
    m_help = makeWrappedLabel(help, 12, QFont::Normal, Palette::secondary());
    m_help->setVisible(!help.isEmpty());
    texts->addWidget(m_title);
    texts->addWidget(m_help);
    row->addLayout(texts, 1);
    row->addWidget(m_button, 0, Qt::AlignTop);
    m_button->setChecked(on);
    m_button->setAccessibleName(title);
    // setChecked does not emit clicked, so changes made through setOn are not reported as the
    // user's.
    connect(m_button, &QAbstractButton::clicked, this, [this](bool checked) { Q_EMIT toggled(checked); });
}

bool SwitchToggle::isOn() const
{
    return m_button->isChecked();
}

void SwitchToggle::setOn(bool on)
{
    // setChecked makes the button emit its own toggled; the blocker keeps that from whoever is
    // connected to button() directly.
    const QSignalBlocker quiet(m_button);
    m_button->setChecked(on);
}

void SwitchToggle::setHelp(const QString& help)
{
    m_help->setText(help);
    // An empty help is hidden so that the layout keeps no gap for it.
    m_help->setVisible(!help.isEmpty());
}

void SwitchToggle::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the row and released there changes nothing.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        m_button->click();
    QWidget::mouseReleaseEvent(event);
}

void SwitchToggle::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        m_title->setEnabled(isEnabled());
        m_help->setEnabled(isEnabled());
    }
}

} // namespace tavolin
