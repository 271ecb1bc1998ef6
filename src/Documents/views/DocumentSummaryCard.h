// The card beside an issued document's preview: total, the paid bar and line of an invoice, and the
// dates issued, sent and due or valid until, with the day count to the due date of an unpaid invoice.
#pragma once

#include "Documents/Detail/IssuedSummary.h"
#include "Foundation/Instant.h"
#include "UI/Surfaces.h"

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class QVariantAnimation;

namespace tavolin {

class Document;
class StatusPill;

// The palette colour of a tone of the summary (the secondary text colour for `secondary`).
QColor toneColor(IssuedSummary::Tone tone);
// A symbol `size` high, centred in a box `boxWidth` wide.
QLabel* summarySymbol(const QString& symbol, const QColor& color, int size, int boxWidth);

// The track and the green fill of the paid share; the fill grows from its stub to the share once,
// the first time the card shows.
class PaidBar : public QWidget {
    Q_OBJECT
public:
    explicit PaidBar(QWidget* parent = nullptr);
    void setFigures(const IssuedSummary::Figures& figures);
    // 0 before the card first shows, 1 once grown.
    qreal growth() const { return m_growth; }
    void grow();
    qreal fillWidth() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IssuedSummary::Figures m_figures;
    qreal m_growth = 0;
    bool m_grown = false;
    QVariantAnimation* m_animation = nullptr;
};

class DocumentSummaryCard : public PremiumCard {
    Q_OBJECT
public:
    DocumentSummaryCard(Document& document, DocumentStatus status, QWidget* parent = nullptr);

    void setStatus(DocumentStatus status);
    // Reads the document again: figures, paid line and dates.
    void refresh();
    // For tests and pictures: the moment and calendar the dates are counted in.
    void setClock(std::function<Instant()> now, Calendar calendar);

    PaidBar* paidBar() const { return m_bar; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Document& m_document;
    DocumentStatus m_status;
    std::function<Instant()> m_now;
    Calendar m_calendar = Calendar::current();
    StatusPill* m_pill;
    QLabel* m_caption;
    QLabel* m_total;
    QWidget* m_paidBlock;
    PaidBar* m_bar;
    QLabel* m_paidLine;
    QWidget* m_dates;
    QVBoxLayout* m_datesLayout;
    std::optional<QList<IssuedSummary::DateRow>> m_shownDates;
};

} // namespace tavolin
