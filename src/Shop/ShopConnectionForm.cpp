/*
 * Holds the state of one shop connection while it is edited and runs the asynchronous steps that
 * obtain, check and store its key. Connecting reads the shop's index, opens its approval page and
 * waits in m_pending; the callback then yields credentials, which verify tries on the shop before
 * they become m_obtained. A typed key takes the same check, from the test or from save. Network
 * answers belong to m_attempt, so deleting that object abandons them, while m_working marks a flow
 * in progress. Results leave through finished, and changed tells the sheet to read the state
 * again.
 */
#include "Shop/ShopConnectionForm.h"

#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Shop/ShopAddress.h"
#include "Shop/ShopAuthorization.h"
#include "Shop/WooCommerceClient.h"

#include <QPointer>

namespace tavolin {

// m_address is copied from m_connection, not from the parameter, which has already been moved
// from; this relies on m_connection being declared first. The transport and the secret store are
// held by reference and must outlive the form.
ShopConnectionForm::ShopConnectionForm(
    ShopConnection connection, bool isNew, QObject* parent, ShopTransport& transport, SecretStore& secrets)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_isNew(isNew)
    , m_address(m_connection.address)
    , m_transport(transport)
    , m_secrets(secrets)
{
    // The inbox is shared by the whole program, so a form also hears callbacks meant for others;
    // passing false makes it ignore those silently. Having this as context ends the listening with
    // the form.
    connect(&ShopCallbackInbox::shared(), &ShopCallbackInbox::received, this,
        [this](const QUrl& callback) { acceptCallback(callback, false); });
}

std::optional<ShopCredentials> ShopConnectionForm::typedCredentials() const
{
    // Trimming happens on each read, so m_key and m_secret keep exactly what was typed and the
    // fields do not change under the user.
    const ShopCredentials typed{
        trimmedWhitespace(m_key), trimmedWhitespace(m_secret), ShopCredentials::Kind::wooCommerceKey};
    if (!typed.isComplete()) return std::nullopt;
    return typed;
}

std::optional<ShopCredentials> ShopConnectionForm::availableCredentials() const
{
    if (m_obtained) return m_obtained;
    // An incomplete typed pair does not block the search: it falls through to the stored key.
    if (m_manualKey) {
        if (std::optional<ShopCredentials> typed = typedCredentials()) return typed;
    }
    if (m_stored) {
        const auto normalized = ShopAddress::normalize(m_address);
        // The comparison uses normalised forms, so another spelling of the saved address still
        // finds the stored key, while a different shop's address does not.
        if (normalized && *normalized == m_connection.address) return m_stored;
    }
    return std::nullopt;
}

bool ShopConnectionForm::addressNormalizes() const
{
    return ShopAddress::normalize(m_address).has_value();
}

bool ShopConnectionForm::isReady() const
{
    return availableCredentials().has_value() && addressNormalizes();
}

int ShopConnectionForm::sheetHeight() const
{
    // The order decides: an existing connection gets 640 whatever else is going on, and a new one
    // does as soon as it is ready. A new form in typed-key mode with half a pair gets 520, even
    // while a callback is awaited.
    if (showsDetails()) return fullHeight;
    if (m_manualKey) return typedKeyHeight;
    return awaitingCallback() ? waitingHeight : compactHeight;
}

QString ShopConnectionForm::title() const
{
    return m_isNew ? L("Connecter une boutique") : m_connection.displayName();
}

void ShopConnectionForm::setAddress(const QString& address)
{
    if (address == m_address) return;
    m_address = address;
    Q_EMIT changed();
}

void ShopConnectionForm::setName(const QString& name)
{
    if (name == m_connection.name) return;
    m_connection.name = name;
    Q_EMIT changed();
}

void ShopConnectionForm::setBrandID(const std::optional<QUuid>& brandID)
{
    m_connection.brandID = brandID;
    Q_EMIT changed();
}

void ShopConnectionForm::setStripeSales(StripeSalesSource source)
{
    m_connection.stripeSales = source;
    Q_EMIT changed();
}

void ShopConnectionForm::setImportFrom(Instant importFrom)
{
    m_connection.importFrom = importFrom;
    Q_EMIT changed();
}

void ShopConnectionForm::setKey(const QString& key)
{
    m_key = key;
    Q_EMIT changed();
}

void ShopConnectionForm::setSecret(const QString& secret)
{
    m_secret = secret;
    Q_EMIT changed();
}

// Emits nothing: callers finish updating the other fields and then emit changed, so the sheet does
// not see a half-updated state.
void ShopConnectionForm::setStatus(const QString& text, bool isError)
{
    m_status = text;
    m_statusIsError = isError;
}

// Ends the connection flow. Clearing m_pending means a callback arriving later finds nothing
// waiting for it.
void ShopConnectionForm::fail(const QString& text)
{
    setStatus(text, true);
    m_working = false;
    m_pending.reset();
    Q_EMIT changed();
}

void ShopConnectionForm::loadStoredCredentials()
{
    if (m_isNew || m_storedLoaded) return;
    // Set before the answer arrives, so a second call does not start another read. A form reads
    // the store at most once, even when that read fails.
    m_storedLoaded = true;
    ShopKeychain::load(
        m_connection.id, this,
        [this](std::expected<std::optional<ShopCredentials>, KeychainError> loaded) {
            if (!loaded) {
                // Without the secret service the key cannot be read: the user learns why.
                setStatus(loaded.error().message(), true);
            } else {
                // A successful read may still hold no credentials, when nothing is kept under this
                // id.
                m_stored = *loaded;
            }
            Q_EMIT changed();
        },
        m_secrets);
}

void ShopConnectionForm::connectShop()
{
    m_status.reset();
    m_working = true;
    m_pending.reset();
    const auto normalized = ShopAddress::normalize(m_address);
    if (!normalized) return fail(message(normalized.error()));
    m_address = *normalized;
    Q_EMIT changed();

    // Deleting the previous attempt drops its outstanding answers, so a slow reply for an earlier
    // address cannot act on this one.
    delete m_attempt;
    m_attempt = new QObject(this);
    // The lambda keeps its own copy because m_address may be edited before the shop answers.
    const QString address = *normalized;
    ShopAuthorization::fetchIndex(
        address, m_attempt,
        [this, address](std::expected<ShopIndex, ShopError> index) {
            if (!index) return fail(index.error().message());
            const QString state = ShopAuthorization::newState();
            const std::expected<QUrl, ConnectError> page = ShopAuthorization::authorizationURL(
                *index, ShopAuthorization::appName(ShopAuthorization::deviceLabel(), Instant::now()), state);
            if (!page) return fail(message(page.error()));
            // Recorded before the browser opens, so even an immediate callback finds the attempt
            // waiting. m_working stays true from here until the callback is handled, the user
            // cancels or the attempt fails.
            m_pending = Pending{state, address, index->name};
            Q_EMIT changed();
            // openLater is given no owner object, so the lambda checks for itself. The attempt is
            // a child of the form: the pointer turns null when the attempt is replaced or
            // cancelled and when the form is destroyed, and this is then left untouched.
            QPointer<QObject> attempt = m_attempt;
            DesktopLauncher::shared().openLater(*page, [this, attempt](bool opened) {
                if (!attempt || opened) return;
                // The page could not be shown: the attempt ends, the user can use a typed key.
                fail(L("Le navigateur n'a pas pu ouvrir la page de la boutique. Réessayez, ou utilisez une "
                       "clé WooCommerce à la place."));
            });
        },
        m_transport);
}

void ShopConnectionForm::acceptCallback(const QUrl& callback, bool pastedByHand)
{
    if (!m_pending) {
        // Only the address pasted by hand gets an answer; anything from outside is ignored.
        if (pastedByHand) {
            setStatus(message(ConnectError::notPending), true);
            Q_EMIT changed();
        }
        return;
    }
    // Copied because m_pending is reset below while its address and site name are still needed.
    const Pending pending = *m_pending;
    const std::expected<ShopCredentials, ConnectError> credentials
        = ShopAuthorization::credentials(callback, pending.address, pending.state);
    if (!credentials) {
        const ConnectError error = credentials.error();
        if (error == ConnectError::notPending || error == ConnectError::otherSite) {
            // Not the answer of this attempt, or not from this shop: the attempt keeps waiting.
            if (pastedByHand) {
                setStatus(message(error), true);
                Q_EMIT changed();
            }
            return;
        }
        // The remaining errors, such as a refusal, are the shop's real answer to this attempt, so
        // they end it.
        return fail(message(error));
    }
    // Cleared before the check starts, so the same callback delivered twice is used once; the
    // second finds nothing pending.
    m_pending.reset();
    // The site's name only fills a blank; a name the user has entered stays.
    if (trimmedSpacesAndTabs(m_connection.name).isEmpty()) m_connection.name = pending.siteName;
    Q_EMIT changed();
    const ShopCredentials obtained = *credentials;
    // The key is tried at the address the attempt began with, and becomes m_obtained only if the
    // shop accepts it.
    verify(obtained, pending.address, [this, obtained](bool succeeded) {
        if (succeeded) m_obtained = obtained;
        m_working = false;
        Q_EMIT changed();
    });
}

void ShopConnectionForm::cancelConnection()
{
    if (!m_working) return;
    // Without the attempt object its late answers are dropped, and with m_pending cleared a
    // callback from the page still open in the browser is ignored.
    delete m_attempt;
    m_attempt = nullptr;
    m_pending.reset();
    m_working = false;
    Q_EMIT changed();
}

// Asks for the order count as proof that the key works. It sets only the status line: the
// continuation must clear m_working, keep the key and emit changed.
void ShopConnectionForm::verify(
    const ShopCredentials& credentials, const QString& address, std::function<void(bool)> then)
{
    if (!m_attempt) m_attempt = new QObject(this);
    WooCommerceClient(address, credentials, m_transport)
        .orderCount(
            m_attempt, [this, then = std::move(then)](std::expected<std::optional<qint64>, ShopError> count) {
                if (!count) {
                    setStatus(count.error().message(), true);
                    return then(false);
                }
                // Success may come without a number. A count of 42 is shown in the message; a
                // missing count still means the key was accepted.
                if (*count)
                    setStatus(L("Connexion réussie : %1 commande(s) dans la boutique.")
                                  .arg(QString::number(**count)),
                        false);
                else
                    setStatus(L("Connexion réussie."), false);
                then(true);
            });
}

void ShopConnectionForm::testTypedKey()
{
    const std::optional<ShopCredentials> typed = typedCredentials();
    m_status.reset();
    const auto normalized = ShopAddress::normalize(m_address);
    if (!typed || !normalized || m_working) return Q_EMIT changed();
    m_working = true;
    Q_EMIT changed();
    delete m_attempt;
    m_attempt = new QObject(this);
    verify(*typed, *normalized, [this, typed](bool succeeded) {
        // Remembering the accepted pair lets save skip a second check as long as the typed text
        // stays the same.
        if (succeeded) m_obtained = typed;
        m_working = false;
        Q_EMIT changed();
    });
}

void ShopConnectionForm::save()
{
    if (!canSave()) return;
    const auto normalized = ShopAddress::normalize(m_address);
    if (!normalized) {
        setStatus(message(normalized.error()), true);
        return Q_EMIT changed();
    }
    // A key typed by hand is kept only once the shop has accepted it.
    const std::optional<ShopCredentials> typed = m_manualKey ? typedCredentials() : std::nullopt;
    // A pair already accepted equals m_obtained and goes straight to finishSave. Editing one
    // character after a test makes them differ, so the new pair is checked again. Outside
    // typed-key mode typed is empty and this step is skipped.
    if (typed && m_obtained != typed) {
        m_status.reset();
        m_working = true;
        Q_EMIT changed();
        delete m_attempt;
        m_attempt = new QObject(this);
        verify(*typed, *normalized, [this, typed](bool succeeded) {
            m_working = false;
            if (!succeeded) return Q_EMIT changed();
            m_obtained = typed;
            finishSave();
        });
        return;
    }
    finishSave();
}

void ShopConnectionForm::finishSave()
{
    const auto normalized = ShopAddress::normalize(m_address);
    if (!normalized) {
        setStatus(message(normalized.error()), true);
        return Q_EMIT changed();
    }
    // The changes go into a copy, so a failed key write leaves m_connection as it was and save can
    // be tried again.
    ShopConnection saved = m_connection;
    saved.address = *normalized;
    if (trimmedSpacesAndTabs(saved.name).isEmpty()) saved.name = ShopAddress::host(saved.address);
    // No new key was obtained, so the secret store is left alone and the key already kept under
    // this id stays in use.
    if (!m_obtained) {
        m_connection = saved;
        return Q_EMIT finished({Result::Kind::saved, saved});
    }
    m_working = true;
    Q_EMIT changed();
    // The connection is handed back only after its key is written, so the receiver does not get
    // one whose new key failed to store. The owner here is the form, not m_attempt, so replacing
    // an attempt does not lose this answer.
    ShopKeychain::save(
        *m_obtained, saved.id, this,
        [this, saved](std::expected<void, KeychainError> written) {
            m_working = false;
            if (!written) {
                setStatus(written.error().message(), true);
                return Q_EMIT changed();
            }
            m_connection = saved;
            Q_EMIT finished({Result::Kind::saved, saved});
        },
        m_secrets);
}

void ShopConnectionForm::toggleKeyMode()
{
    // The typed texts survive the switch; outside this mode availableCredentials simply stops
    // looking at them.
    m_manualKey = !m_manualKey;
    m_status.reset();
    Q_EMIT changed();
}

void ShopConnectionForm::confirmRemoval()
{
    // Only reports the choice: neither the settings list nor the secret store is changed here, so
    // the receiver of finished has to act on the id.
    Q_EMIT finished({Result::Kind::deleted, m_connection});
}

} // namespace tavolin
