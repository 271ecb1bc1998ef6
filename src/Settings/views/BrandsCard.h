// The card of the company form that lists the brands, explains them, adds one and opens the editor.
#pragma once

#include "Settings/views/BrandEditor.h"
#include "Settings/views/SettingsCard.h"

#include <QPointer>

class QPushButton;

namespace tavolin {

class Brand;
class StoreContext;

class BrandsCard : public SettingsCard {
    Q_OBJECT
public:
    explicit BrandsCard(StoreContext& context, QWidget* parent = nullptr);

    // Inserts a new brand (unsaved) and opens its editor.
    BrandEditor* addBrand();
    BrandEditor* edit(Brand& brand, bool createdHere = false);
    BrandEditor* editor() const { return m_editor; }
    QPushButton* addButton() const { return m_add; }
    // The rows, in the brands' creation order.
    QList<QWidget*> brandRows() const { return m_brandRows; }
    // Reads the brands again, and their document counts unless `counted` is false.
    void reload(bool counted = true);

private:
    // Whether the documents can be counted now; if not, they are read on a worker and counted then.
    bool countsReady();
    void showCounts();

    StoreContext& m_context;
    QPushButton* m_add;
    QList<QWidget*> m_brandRows;
    bool m_countsWaiting = false;
    QPointer<BrandEditor> m_editor;
};

} // namespace tavolin
