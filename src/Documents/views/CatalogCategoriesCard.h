// The card of the catalogue screen that chooses which categories the editor's catalogue menu offers.
#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tavolin {

class CatalogItem;
class StoreContext;

class CatalogCategoriesCard : public QWidget {
    Q_OBJECT
public:
    CatalogCategoriesCard(StoreContext* context, QList<CatalogItem*> items, QWidget* parent = nullptr);

    void setItems(QList<CatalogItem*> items);
    // Clicks the row of the category at that index (in the categories' order).
    void toggle(int index);
    QList<QWidget*> rows() const { return m_rowWidgets; }

private:
    void refresh();

    StoreContext* m_context;
    QList<CatalogItem*> m_items;
    QVBoxLayout* m_rows;
    QList<QWidget*> m_rowWidgets;
    QLabel* m_error;
};

} // namespace tavolin
