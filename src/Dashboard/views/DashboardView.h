// The home screen: the header, what the company profile or the numbering needs, the year's receipts,
// the shortcuts, the key figures, the thresholds and deadlines, the recent documents beside the tasks
// and favourite links, and the overdue invoices. It writes nothing but through the task rows.
#pragma once

#include "Accounting/Declarations/NextDeadlines.h"
#include "Dashboard/DashboardReader.h"
#include "UI/TurnByTurn.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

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

    // Works out what changed in the store (nothing when nothing did), waits for the figures and lays
    // the blocks out again. On its own the screen asks for its figures once it has painted its frame
    // and after each change, and shows them when they come from the worker: a year of pieces read
    // from the disk never holds back the window.
    void reload();
    // Whether figures are shown; until then the frame says that they are coming. The blocks under
    // the key figures follow one row per turn of the event loop (`settled` once all are there).
    bool loaded() const { return m_shown != nullptr; }
    bool settled() const { return loaded() && m_blocksBuilt >= blockRows; }

    DashboardReader& reader() { return m_reader; }
    // Runs `then` once the figures under way are in, or at once when none are: for other work that
    // reads the whole store, which on a small machine would hold the figures back. Should the screen
    // go first, `then` runs after the event that took it, unless `receiver` went with it.
    void afterFiguresUnderWay(QObject* receiver, std::function<void()> then);
    const DashboardSnapshot& snapshot() const { return *m_shown; }
    PremiumHeader* header() const { return m_header; }
    DashboardHero* hero() const { return m_hero; }
    QList<KPICard*> kpiCards() const { return m_kpiCards; }
    int kpiColumns() const { return m_kpiColumns; }
    // The blocks shown under the key figures, by object name ("thresholdsCard", "deadlinesCard",
    // "recentDocuments", "upcomingTasks", "favoriteLinks", "overdueInvoices", "profileWarning",
    // "duplicateWarning").
    QWidget* block(const QString& name) const;
    // The overdue invoices' rows shown (the first few), and the row opening the invoices for the rest.
    QList<QWidget*> overdueRows() const { return m_overdueRows; }
    QWidget* overdueMoreRow() const { return m_overdueMore; }
    static constexpr int overdueRowsShown = 5;

    // 0 at full width, 1 narrow, 2 very narrow: the shortcuts and key figures take fewer columns.
    int narrowness() const { return m_narrowness; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleReload();
    void refresh();
    // Lays the blocks out for the figures last delivered, when they or the tasks and links changed.
    void showFigures();
    void rebuildKPIs(const DashboardSnapshot& snapshot);
    void arrangeKPIs();
    void rebuildBlocks();
    // Goes on through the rows of blocks: a row whose content did not change stays as it is, a
    // changed one is made anew and takes the place of the old one, one per turn of the event loop.
    void addBlocks();
    // What the row shows, to compare with the row shown.
    QString rowKey(int row, const DashboardSnapshot& snapshot, const QList<DeadlineEntry>& deadlines) const;
    QWidget* makeRow(int row, const DashboardSnapshot& snapshot, const QList<DeadlineEntry>& deadlines);
    void placeRow(int row, QWidget* made);
    QWidget* makeWarning(const QString& name, const QString& icon, const QString& text, const QColor& color,
        std::function<void()> action = {});
    // `sweep`: the gauges sweep in as they appear (not when they replace gauges already seen).
    QWidget* makeThresholdsCard(const ThresholdCard& card, bool sweep);
    // The company's next declaration, CFE and 2035 deadlines, beside the thresholds.
    QWidget* makeDeadlinesBlock(const QList<DeadlineEntry>& deadlines);
    QWidget* makeOverdueList(const DashboardSnapshot& snapshot);

    StoreContext& m_context;
    AppNavigation& m_navigation;
    DashboardReader m_reader;
    std::shared_ptr<const DashboardSnapshot> m_shown;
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
    static constexpr int blockRows
        = 3; // thresholds and deadlines, recent documents and tasks, overdue invoices
    int m_blocksBuilt = 0; // rows gone through for the figures shown
    TurnByTurn m_blockTurns; // the rows left for the figures shown
    std::array<QWidget*, blockRows> m_rows{}; // none: the row has nothing to show
    std::array<std::optional<QString>, blockRows> m_rowKeys{}; // none: the row was never made
    QString m_warningsKey;
    int m_officeGeneration = 0; // counts the changes of the tasks and links
    QList<QWidget*> m_overdueRows;
    QWidget* m_overdueMore = nullptr;
    QTimer* m_dayWatch;
    bool m_reloadPending = false; // the figures shown may be behind the store
    bool m_reloadQueued = false; // a turn of the event loop will look at them
    bool m_officeChanged = true;
};

} // namespace tavolin
