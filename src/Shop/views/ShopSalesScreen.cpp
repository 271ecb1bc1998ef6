/*
 * Builds a page with a header that stays in place above a scrolling column holding the shops
 * panel.
 */
#include "Shop/views/ShopSalesScreen.h"

#include "Foundation/Localization.h"
#include "Office/views/OfficeViewSupport.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shop/views/ShopConnectionsSection.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int sideInset = 22;
} // namespace

ShopSalesScreen::ShopSalesScreen(StoreContext& context, QWidget* parent)
    : QWidget(parent)
{
    QVBoxLayout* column = screenColumn(this);
    QWidget* background = column->parentWidget();
    // The sidebar's title, symbol and colour of the section.
    column->addWidget(new PremiumHeader(L("Ventes en ligne"), L("Commandes et remboursements de vos boutiques"),
        QStringLiteral("bag.fill"), Palette::pink()));
    QBoxLayout* page = nullptr;
    // makeScrollColumn sets `page` to the layout inside the scroll area, so it must run before
    // anything is added there. The stretch factor of 1 gives the scroll area the height the header
    // leaves.
    column->addWidget(makeScrollColumn(background, page, sideInset, 8, sideInset, sideInset, 18), 1);
    m_shops = new ShopConnectionsSection(context);
    page->addWidget(m_shops);
    // Takes up the spare height, so the panel stays at the top.
    page->addStretch(1);
}

} // namespace tavolin
