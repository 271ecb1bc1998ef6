// The fixed-asset register of a year: the assets held that year with their depreciation and net book
// value, the deductible total in the header, an asset bought outside the purchases register added by
// hand, and the year's register exported as CSV or PDF.
#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace tavolin {

class EmptyStateView;
class ExportMenu;
class FixedAsset;
class FixedAssetEditor;
class PremiumHeader;
class StoreContext;
class YearSelector;

class FixedAssetsView : public QWidget {
    Q_OBJECT
public:
    explicit FixedAssetsView(StoreContext& context, QWidget* parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    const QList<FixedAsset*>& visibleAssets() const { return m_visible; }
    PremiumHeader* header() const { return m_header; }
    EmptyStateView* emptyState() const { return m_empty; }
    FixedAssetEditor* editor() const;
    QString errorText() const;
    // Rows as shown, one text per part: title, details, "Dotation …", "valeur nette …".
    QList<QStringList> rowTexts() const;

    void addAsset();
    void edit(FixedAsset& asset, bool createdHere = false);
    void exportRegister(bool csv);

private:
    void reload();
    QWidget* assetRow(FixedAsset& asset, bool locked);
    void showError(const QString& text);

    StoreContext& m_context;
    int m_year;
    QList<FixedAsset*> m_all;
    QList<FixedAsset*> m_visible;
    PremiumHeader* m_header = nullptr;
    YearSelector* m_years = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_explanation = nullptr;
    QStackedLayout* m_stack = nullptr;
    EmptyStateView* m_empty = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QPointer<QDialog> m_sheet;
};

} // namespace tavolin
