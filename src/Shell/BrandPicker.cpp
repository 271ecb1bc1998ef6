/*
 * Binds a brand menu to a form's optional brand id through two callbacks. The menu keeps no brand
 * of its own: a choice goes out through the write callback, then the id is read back and the
 * entries rebuilt from the store. The store's saves and rollbacks lead to the same rebuild.
 */
#include "Shell/BrandPicker.h"

#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Settings/BrandPickerMenu.h"
#include "Store/StoreContext.h"

namespace tavolin {

namespace {

// "No brand" travels through the picker as an invalid QVariant; the selection handler turns it
// back into nullopt by testing isValid().
QVariant value(const std::optional<QUuid>& id)
{
    return id ? QVariant(*id) : QVariant();
}

} // namespace

BrandPicker::BrandPicker(StoreContext& context, Read read, Write write, bool offersNone, QWidget* parent)
    : PremiumPicker(QVariant(), QString(), false, std::nullopt, {}, parent)
    , m_context(context)
    , m_read(std::move(read))
    , m_write(std::move(write))
    , m_offersNone(offersNone)
{
    connect(this, &PremiumPicker::selectionChanged, this, [this](const QVariant& chosen) {
        m_write(chosen.isValid() ? std::optional<QUuid>(chosen.toUuid()) : std::nullopt);
        // An archived brand leaves the menu once another is chosen.
        refresh();
    });
    // A brand renamed, archived or added elsewhere shows at once.
    connect(&m_context, &StoreContext::saved, this, &BrandPicker::refresh);
    connect(&m_context, &StoreContext::rolledBack, this, &BrandPicker::refresh);
    // The base class was built with no options and an empty label, so this first call fills the
    // menu.
    refresh();
}

void BrandPicker::refresh()
{
    const auto menu = BrandPickerMenu::make(m_read(), fetchBrands(&m_context), m_offersNone);
    QList<Option> options;
    for (const auto& entry : menu.entries)
        options.append({value(entry.id), entry.text});
    setSelection(value(menu.selection));
    setOptions(options);
    setLabel(menu.label);
}

} // namespace tavolin
