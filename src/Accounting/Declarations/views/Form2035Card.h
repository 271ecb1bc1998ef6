// The form 2035 card: the income year's filling note, filing deadline, the annex's lines with their
// boxes in whole euros, the warnings on what the figures leave out, and the exports (help PDF, cash
// journal as PDF or CSV).
#pragma once

#include "Accounting/Declarations/Form2035CardModel.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tavolin {

class Company;
class YearSelector;

class Form2035Card : public QWidget {
    Q_OBJECT
public:
    // Opens on the year being declared: `opening` when given (worked out with the figures), else from `data`.
    Form2035Card(const Company& company, const RealAccountsData& data, QWidget* parent = nullptr,
        std::optional<Instant> now = std::nullopt,
        std::optional<Form2035CardModel::Opening> opening = std::nullopt);

    int year() const { return m_year; }
    void setYear(int year);
    // Newer figures: the year chosen stays, its table laid out again only when its figures changed.
    void setFigures(const RealAccountsData& data, const Form2035CardModel::Opening& opening);
    // The year's figures, or the overflow the card shows in their place.
    const std::expected<Form2035::Summary, MoneyError>& summary() const { return m_summary; }
    // The table's rows as shown: number, box, label and whole-euro amount joined by " | ".
    QStringList rowTexts() const { return m_rowTexts; }
    QStringList warningTexts() const { return m_warnings; }
    bool showsDeadline() const { return m_showsDeadline; }

    // The export menu's actions: the PDFs open in the preview sheet, the CSV goes to the save dialog.
    void exportHelpPDF();
    void exportJournalPDF();
    void exportJournalCSV();

Q_SIGNALS:
    // A document could not be made; the screen shows the message.
    void exportFailed(const QString& message);

private:
    void showSummary(const std::expected<Form2035::Summary, MoneyError>& summary);

    const Company& m_company;
    RealAccountsData m_data;
    Instant m_now;
    int m_year;
    QList<int> m_years;
    bool m_laidOut = false; // the body shows m_summary
    std::expected<Form2035::Summary, MoneyError> m_summary;
    YearSelector* m_selector = nullptr;
    QLabel* m_title = nullptr;
    QVBoxLayout* m_body = nullptr;
    QStringList m_rowTexts;
    QStringList m_warnings;
    bool m_showsDeadline = false;
};

} // namespace tavolin
