// The application's button looks: the tinted rounded button that lifts under the pointer, its glass
// variant (drawn as the plain tinted button here), and the indigo default of a whole window.
#pragma once

#include <QColor>
#include <QPointer>
#include <QProxyStyle>

class QAbstractButton;

namespace tavolin {

class PremiumButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    PremiumButtonStyle(const QColor& color, bool prominent, bool fillsWidth);
    // Gives the button this look; the style belongs to the button.
    static PremiumButtonStyle* apply(
        QAbstractButton* button, const QColor& color, bool prominent = false, bool fillsWidth = false);

    QColor color() const { return m_color; }
    bool prominent() const { return m_prominent; }
    bool fillsWidth() const { return m_fillsWidth; }

    // The look of one state, as drawn on the light or the dark appearance.
    struct Look {
        QColor tint;
        QColor text;
        QColor fill; // the plain fill, or the gradient's start when prominent
        QColor shadow;
        qreal shadowRadius;
        qreal scale;
    };
    Look look(bool enabled, bool hovering, bool pressed, bool dark = false) const;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor m_color;
    bool m_prominent;
    bool m_fillsWidth;
};

// Glass capsules belong to the newest release of the other platform; here the glass button is the
// plain tinted button.
namespace PremiumGlassButtonStyle {
PremiumButtonStyle* apply(QAbstractButton* button, const QColor& color);
}

// Makes the indigo glass look the default of every push button inside `root` that has no look of its own.
class ModernButtons : public QObject {
    Q_OBJECT
public:
    static ModernButtons* apply(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ModernButtons(QWidget* root);
    void style(QAbstractButton* button);
    QPointer<QWidget> m_root;
};

} // namespace tavolin
