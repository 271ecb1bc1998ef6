// Where the online shops panel is mounted while the online-sales screen has nothing else to show:
// the section's header and the panel in a scrolling column. The full online-sales screen adds the
// panel to its own column instead.
#pragma once

#include <QWidget>

namespace tavolin {

class ShopConnectionsSection;
class StoreContext;

class ShopSalesScreen : public QWidget {
    Q_OBJECT
public:
    explicit ShopSalesScreen(StoreContext& context, QWidget* parent = nullptr);
    ShopConnectionsSection* shops() const { return m_shops; }

private:
    ShopConnectionsSection* m_shops;
};

} // namespace tavolin
