// The painted pieces of the home screen: the hero card of the year's receipts with its monthly bars,
// the ring gauge of a threshold and the key-figure card. Each counts up or sweeps in once when first
// shown, unless the desktop asks for reduced motion.
#pragma once

#include "Dashboard/DashboardFigures.h"
#include "Dashboard/DashboardHero.h"
#include "UI/Surfaces.h"

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace tavolin {

// Whether the home screen animates: not in tests and pictures, nor when the desktop asks for calm,
// nor before the desktop has answered (see askDesktopMotion).
bool dashboardAnimates();
// Asks the desktop whether it wants calm, once, without waiting: the screen asks when it is made.
void askDesktopMotion();

// A progress from 0 to 1 run once when its widget is first shown (at once without animation), and
// the eased move of a figure from the value it showed to a new one.
class Appearance : public QObject {
    Q_OBJECT
public:
    Appearance(QWidget* owner, int durationMs, int delayMs, QEasingCurve curve);
    bool appeared() const { return m_appeared; }
    qreal progress() const;
    void appear();
    // Shown as appeared already: a piece put in place of one the user saw appear.
    void appearAtOnce();

private:
    QWidget* m_owner;
    QVariantAnimation m_animation;
    int m_delayMs;
    bool m_appeared = false;
};

class DashboardHero : public QWidget {
    Q_OBJECT
public:
    explicit DashboardHero(QWidget* parent = nullptr);
    void setFigures(int year, const HeroFigures& figures);
    const HeroFigures& figures() const { return m_figures; }
    bool appeared() const { return m_appearance->appeared(); }
    // The headline as drawn now (zero before the hero appears, empty before the figures come).
    QString headlineText() const;
    QStringList pillTexts() const;
    bool stacked() const;
    // The chart's value marks in whole euros for the lowest and highest month.
    static QList<qint64> axisMarks(qint64 lowestEuros, qint64 highestEuros);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Layout;
    Layout layout(int width) const;
    qreal shownFraction() const;

    int m_year = 0;
    HeroFigures m_figures;
    qint64 m_fromGross = 0; // the headline's value before the last change
    Appearance* m_appearance;
    QVariantAnimation m_change;
};

class ThresholdRing : public QWidget {
    Q_OBJECT
public:
    explicit ThresholdRing(const RingFigure& figure, QWidget* parent = nullptr);
    const RingFigure& figure() const { return m_figure; }
    // Drawn whole from the start, without the sweep.
    void skipAppearance() { m_appearance->appearAtOnce(); }
    double arcDrawn() const;
    QColor ringColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    RingFigure m_figure;
    Appearance* m_appearance;
};

// One key figure; a card with an action reacts to the pointer and runs it on a click.
class KPICard : public PremiumCard {
    Q_OBJECT
public:
    explicit KPICard(const KPIFigure& figure, std::function<void()> action = {}, QWidget* parent = nullptr);
    void setFigure(const KPIFigure& figure);
    const KPIFigure& figure() const { return m_figure; }
    QString valueText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    KPIFigure m_figure;
    qint64 m_from = 0;
    std::function<void()> m_action;
    QVariantAnimation m_change;
};

QColor namedColor(NamedColor color);

} // namespace tavolin
