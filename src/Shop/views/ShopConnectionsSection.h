// The online shops panel of the online-sales screen: the connected shops with their last import, the
// sheet that connects, edits or removes one, an import on demand (and at once for a new shop), and
// under each shop the report of its last run. The screen that hosts it only adds it to its column.
#pragma once

#include "Shop/ShopConnection.h"
#include "Shop/ShopConnectionForm.h"
#include "Shop/views/ShopConnectionSheet.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class StoreContext;
class UserDefaults;

class ShopConnectionsSection : public QWidget {
    Q_OBJECT
public:
    ShopConnectionsSection(StoreContext& context, QWidget* parent = nullptr, UserDefaults* defaults = nullptr,
        ShopTransport& transport = ShopTransport::shared(), SecretStore& secrets = ShopKeychain::shared());

    const QList<ShopConnection>& connections() const { return m_connections; }
    std::optional<QUuid> importing() const { return m_importing; }
    QString message(const QUuid& id) const { return m_messages.value(id); }
    QPushButton* connectButton() const { return m_connectButton; }
    QLabel* emptyLabel() const { return m_empty; }
    // The cards in list order, each holding its status line, "Importer" button, pencil and message.
    QList<QWidget*> cards() const { return m_cards; }
    ShopConnectionSheet* sheet() const { return m_sheet; }

    // Reads the list again from the settings (done each time the panel is shown).
    void reload();
    void connectShop();
    void edit(const ShopConnection& connection);
    void importShop(const ShopConnection& connection);
    void handleSheetResult(const ShopConnectionForm::Result& result);
    // The status line of a card: the key host, then the last import or "jamais importée".
    static QString statusText(const ShopConnection& connection);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openSheet(const ShopConnection& connection);
    void rebuildCards();
    void save();

    StoreContext& m_context;
    UserDefaults& m_defaults;
    ShopTransport& m_transport;
    SecretStore& m_secrets;
    QList<ShopConnection> m_connections;
    std::optional<QUuid> m_importing;
    QHash<QUuid, QString> m_messages;
    QPushButton* m_connectButton;
    QLabel* m_empty;
    QVBoxLayout* m_cardsColumn;
    QList<QWidget*> m_cards;
    QPointer<ShopConnectionSheet> m_sheet;
};

} // namespace tavolin
