// The home screen: the header, what the company profile or the numbering needs, the year's receipts,
// the shortcuts, the key figures, the thresholds and deadlines, the recent documents beside the tasks
// and favourite links, and the overdue invoices. It writes nothing but through the task rows.
#pragma once

#include "Dashboard/DashboardReader.h"

#include <QWidget>
#include <functional>

class QGridLayout;
class QTimer;
class QVBoxLayout;

namespace tavolin {

class AppNavigation;
class DashboardHero;
class KPICard;
class PremiumHeader;
class StoreContext;

class DashboardView : public QWidget {
    Q_OBJECT
public:
    DashboardView(StoreContext& context, AppNavigation& navigation, QWidget* parent = nullptr);
    ~DashboardView() override;

    // Reads what changed in the store (nothing when nothing did) and lays the blocks out again. The
    // screen reads the store first once it has painted its frame: a year of pieces read from the disk
    // never holds back the window's first picture.
    void reload();
    bool loaded() const { return m_snapshot != nullptr; }

    DashboardReader& reader() { return m_reader; }
    const DashboardSnapshot& snapshot() const { return *m_snapshot; }
    PremiumHeader* header() const { return m_header; }
    DashboardHero* hero() const { return m_hero; }
    QList<KPICard*> kpiCards() const { return m_kpiCards; }
    int kpiColumns() const { return m_kpiColumns; }
    // The blocks shown under the key figures, by object name ("thresholdsCard", "deadlinesCard", "recentDocuments",
    // "upcomingTasks", "favoriteLinks", "overdueInvoices", "profileWarning", "duplicateWarning").
    QWidget* block(const QString& name) const;
    QList<QWidget*> overdueRows() const { return m_overdueRows; }

    // 0 at full width, 1 narrow, 2 very narrow: the shortcuts and key figures take fewer columns.
    int narrowness() const { return m_narrowness; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleReload();
    void rebuildKPIs(const DashboardSnapshot& snapshot);
    void arrangeKPIs();
    void rebuildBlocks(const DashboardSnapshot& snapshot);
    QWidget* makeWarning(const QString& name, const QString& icon, const QString& text, const QColor& color,
        std::function<void()> action = {});
    QWidget* makeThresholdsCard(const ThresholdCard& card);
    // The company's next declaration, CFE and 2035 deadlines, beside the thresholds.
    QWidget* makeDeadlinesBlock(const DashboardSnapshot& snapshot);
    QWidget* makeOverdueList(const DashboardSnapshot& snapshot);

    StoreContext& m_context;
    AppNavigation& m_navigation;
    DashboardReader m_reader;
    const DashboardSnapshot* m_snapshot = nullptr;
    PremiumHeader* m_header;
    QVBoxLayout* m_top; // the warnings
    DashboardHero* m_hero;
    QWidget* m_content;
    class QuickActions* m_quickActions;
    QGridLayout* m_kpiGrid;
    int m_narrowness = -1;
    QList<KPICard*> m_kpiCards;
    int m_kpiColumns = 0;
    QVBoxLayout* m_blocks; // thresholds and below
    QList<QWidget*> m_overdueRows;
    QTimer* m_dayWatch;
    bool m_reloadPending = false;
    int m_drawnGathering = -1;
    bool m_officeChanged = true;
};

} // namespace tavolin
