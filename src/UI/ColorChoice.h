// The row of colour swatches with which a contact, a task list or a memo gets one of the nine named
// colours; the chosen swatch wears a ring and a check mark.
#pragma once

#include "Foundation/NamedColor.h"

#include <QColor>
#include <QWidget>

namespace tavolin {

// The display colour of a stored name; indigo for a text that names no colour.
QColor displayColor(const QString& colorRaw);

class ColorChoice : public QWidget {
    Q_OBJECT
public:
    static constexpr int swatchSize = 24;
    static constexpr int spacing = 6;

    // `selection` is the stored text; one that names no colour leaves every swatch unticked.
    explicit ColorChoice(const QString& selection, QWidget* parent = nullptr);

    QString selection() const { return m_selection; }
    void setSelection(const QString& colorRaw);
    QRect swatchRect(NamedColor color) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The swatch's tooltip: the colour's name.
    QString toolTipAt(const QPoint& point) const;

Q_SIGNALS:
    // The raw value of the swatch just chosen.
    void selectionChanged(const QString& colorRaw);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<NamedColor> colorAt(const QPoint& point) const;
    void choose(NamedColor color);

    QString m_selection;
    std::optional<NamedColor> m_hovered;
};

} // namespace tavolin
