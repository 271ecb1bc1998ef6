// The cards of the declarations screen that only show figures: one turnover declaration of a
// micro-entrepreneur, and the VAT returns of a year with their CA3 lines.
#pragma once

#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Accounting/Declarations/VATReturnCardModel.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tavolin {

class YearSelector;

// A small secondary note that wraps, shown as plain text.
QLabel* declarationNote(const QString& text, QWidget* parent = nullptr, qreal size = 11.5);

// The frame of a card that shows one year: a heading (title, year selector, further actions) over a
// body that is laid out again for each year.
struct YearCardFrame {
    QLabel* title = nullptr;
    YearSelector* selector = nullptr;
    QVBoxLayout* body = nullptr;
};
YearCardFrame makeYearCardFrame(QWidget* owner, const QString& title, const QString& symbol,
    const QColor& color, int year, const QList<int>& years, const QList<QWidget*>& actions = {});
// Deletes what the body holds, at once: the next year's rows take its place.
void clearYearCardBody(QVBoxLayout* body);

class DeclarationCard : public QWidget {
    Q_OBJECT
public:
    DeclarationCard(const DeclarationResult& result, DeclarationPeriod period, const Instant& now,
        QWidget* parent = nullptr);

    // Whether another result is laid out as this one is: the same state, parts and lines.
    bool fits(const DeclarationResult& result, const Instant& now) const;
    // Shows the figures of a result that fits, in place.
    void setResult(const DeclarationResult& result, const Instant& now);

    ContributionDeclarations::State state() const { return m_state; }
    // The lines as shown, top to bottom, left column then right.
    QStringList texts() const;
    bool isHighlighted() const;

private:
    ContributionDeclarations::State m_state;
    DeclarationPeriod m_period;
    qsizetype m_parts = 0;
    bool m_acre = false;
    QList<QLabel*> m_labels;
};

class VATReturnCard : public QWidget {
    Q_OBJECT
public:
    // Opens on the year of `now`: `opening` when given (worked out with the figures), else from `data`.
    VATReturnCard(const RealAccountsData& data, VATReturnPeriod period, QWidget* parent = nullptr,
        std::optional<Instant> now = std::nullopt,
        std::optional<VATReturnCardModel::Opening> opening = std::nullopt);

    int year() const { return m_year; }
    void setYear(int year);
    // Newer figures: the year chosen stays, its blocks laid out again only when they changed.
    void setFigures(const RealAccountsData& data, const VATReturnCardModel::Opening& opening);
    // The period blocks shown, latest first: their label and balance lines.
    QStringList blockTitles() const { return m_blockTitles; }
    QStringList texts() const;

private:
    void showYear(const VATReturnCardModel::Year& year);

    RealAccountsData m_data;
    VATReturnPeriod m_period;
    Instant m_now;
    int m_year;
    QList<int> m_years;
    std::optional<VATReturnCardModel::Year> m_shown;
    YearSelector* m_selector = nullptr;
    QLabel* m_title = nullptr;
    QVBoxLayout* m_body = nullptr;
    QStringList m_blockTitles;
};

} // namespace tavolin
