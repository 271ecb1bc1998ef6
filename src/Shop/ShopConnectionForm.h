// What the shop connection sheet edits and does, without the widgets: the connection being edited,
// the address as typed, the key obtained through WordPress or typed by hand, the status line, and the
// flows that connect, test, save and remove. The sheet only shows this state and forwards clicks.
#pragma once

#include "Shop/ShopConnection.h"
#include "Shop/ShopCredentials.h"
#include "Shop/ShopTransport.h"

#include <QObject>
#include <QUrl>
#include <optional>

namespace tavolin {

class ShopConnectionForm final : public QObject {
    Q_OBJECT
public:
    struct Result {
        enum class Kind { saved, deleted };
        Kind kind = Kind::saved;
        ShopConnection connection; // the saved connection, or the removed one (its id)
    };

    // Heights of the sheet: a new connection stays compact until it is ready.
    static constexpr int fullHeight = 640;
    static constexpr int typedKeyHeight = 520;
    static constexpr int compactHeight = 360;
    static constexpr int waitingHeight = 500;

    ShopConnectionForm(ShopConnection connection, bool isNew, QObject* parent = nullptr,
        ShopTransport& transport = ShopTransport::shared(), SecretStore& secrets = ShopKeychain::shared());

    const ShopConnection& connection() const { return m_connection; }
    bool isNew() const { return m_isNew; }
    QString address() const { return m_address; }
    std::optional<ShopCredentials> obtained() const { return m_obtained; }
    std::optional<ShopCredentials> stored() const { return m_stored; }
    bool manualKey() const { return m_manualKey; }
    QString key() const { return m_key; }
    QString secret() const { return m_secret; }
    std::optional<QString> status() const { return m_status; }
    bool statusIsError() const { return m_statusIsError; }
    bool working() const { return m_working; }
    // The shop's page is open in the browser and the program waits for its answer.
    bool awaitingCallback() const { return m_pending.has_value(); }

    // The typed pair, trimmed, when both halves are there.
    std::optional<ShopCredentials> typedCredentials() const;
    // Obtained here; else the typed pair in typed-key mode; else the stored key while the address is
    // still the saved one.
    std::optional<ShopCredentials> availableCredentials() const;
    bool addressNormalizes() const;
    bool isReady() const;
    bool canConnect() const { return addressNormalizes() && !m_working; }
    bool canTest() const { return addressNormalizes() && typedCredentials() && !m_working; }
    bool canSave() const { return isReady() && !m_working; }
    bool showsDetails() const { return isReady() || !m_isNew; }
    int sheetHeight() const;
    // The header's title: the shop's name as it is being edited, or the new-shop title.
    QString title() const;

    void setAddress(const QString& address);
    void setName(const QString& name);
    void setBrandID(const std::optional<QUuid>& brandID);
    void setStripeSales(StripeSalesSource source);
    void setImportFrom(Instant importFrom);
    void setKey(const QString& key);
    void setSecret(const QString& secret);

    // Reads the key kept for an existing connection.
    void loadStoredCredentials();
    // Normalises the address, finds the shop's authorisation page and opens it in the browser; the
    // answer comes back through `acceptCallback`.
    void connectShop();
    // The answer of WordPress: from the desktop (ignored unless it answers this very attempt and
    // names the shop's host) or pasted by hand (then a wrong address is said).
    void acceptCallback(const QUrl& callback, bool pastedByHand = false);
    // The user gave up waiting for the browser: nothing is said.
    void cancelConnection();
    void testTypedKey();
    // Keeps the key obtained (a typed key is tested first), then hands the connection back.
    void save();
    void toggleKeyMode();
    void confirmRemoval();

Q_SIGNALS:
    void changed();
    void finished(const tavolin::ShopConnectionForm::Result& result);

private:
    struct Pending {
        QString state; // the one-time value of this attempt
        QString address; // canonical
        QString siteName;
    };

    void setStatus(const QString& text, bool isError);
    void fail(const QString& text);
    void verify(
        const ShopCredentials& credentials, const QString& address, std::function<void(bool succeeded)> then);
    void finishSave();

    ShopConnection m_connection;
    bool m_isNew;
    QString m_address;
    std::optional<ShopCredentials> m_obtained;
    std::optional<ShopCredentials> m_stored;
    bool m_storedLoaded = false;
    bool m_manualKey = false;
    QString m_key;
    QString m_secret;
    std::optional<QString> m_status;
    bool m_statusIsError = false;
    bool m_working = false;
    std::optional<Pending> m_pending;
    ShopTransport& m_transport;
    SecretStore& m_secrets;
    // Ends the callbacks of an abandoned attempt: each attempt answers only to its own owner.
    QObject* m_attempt = nullptr;
};

} // namespace tavolin
