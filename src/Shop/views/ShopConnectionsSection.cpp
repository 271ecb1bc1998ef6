/*
 * Shows the connected shops as cards and starts their imports. Three pieces of state drive the
 * cards: the saved list, the id of the shop being imported and the last message per shop. Each
 * change alters that state first and then calls rebuildCards, which makes the cards anew rather
 * than updating them. The sheet answers through handleSheetResult, which saves the list and passes
 * a new shop on to importShop. reload replaces the list with the saved one, so a change to the
 * list must be saved or the next showing drops it.
 */
#include "Shop/views/ShopConnectionsSection.h"

#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Parties/views/ClientPhotoCard.h"
#include "Shop/ShopAddress.h"
#include "Shop/ShopImportService.h"
#include "Shop/views/ShopConnectionSheet.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tavolin {

namespace {

QLabel* secondaryText(const QString& text, qreal size)
{
    // QLabel guesses between plain and rich text by default; with the format fixed, a host or
    // message that contains tags appears as written.
    QLabel* label = makeWrappedLabel(text, size, QFont::Normal, Palette::secondary());
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// A null `defaults` means the standard settings. The context, settings, transport and key store
// are held by reference, so they must outlive the panel.
ShopConnectionsSection::ShopConnectionsSection(StoreContext& context, QWidget* parent, UserDefaults* defaults,
    ShopTransport& transport, SecretStore& secrets)
    : QWidget(parent)
    , m_context(context)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_transport(transport)
    , m_secrets(secrets)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(
        new SectionTitle(L("Boutiques en ligne"), QStringLiteral("storefront.fill"), Palette::indigo()));
    header->addStretch(1);
    m_connectButton = new QPushButton(L("Connecter une boutique…"));
    PremiumButtonStyle::apply(m_connectButton, Palette::indigo(), true);
    connect(m_connectButton, &QPushButton::clicked, this, &ShopConnectionsSection::connectShop);
    header->addWidget(m_connectButton);
    column->addLayout(header);

    column->addWidget(secondaryText(
        L("Tavolin lit les commandes payées et les remboursements de votre boutique WooCommerce et les "
          "inscrit au livre des recettes, avec le numéro de la facture de la boutique et les frais Stripe. "
          "Lecture seule : rien n'est modifié dans la boutique."),
        12));
    m_empty = secondaryText(L("Aucune boutique connectée."), 12);
    column->addWidget(m_empty);
    m_cardsColumn = new QVBoxLayout;
    m_cardsColumn->setSpacing(10);
    column->addLayout(m_cardsColumn);
    // Comes last because rebuildCards uses both m_empty and m_cardsColumn.
    reload();
}

void ShopConnectionsSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; only a show made by the program reads the settings again.
    if (!event->spontaneous()) reload();
}

void ShopConnectionsSection::reload()
{
    m_connections = ShopConnection::loadAll(m_defaults);
    rebuildCards();
}

void ShopConnectionsSection::save()
{
    ShopConnection::saveAll(m_connections, m_defaults);
}

QString ShopConnectionsSection::statusText(const ShopConnection& connection)
{
    const QString host = ShopAddress::host(connection.address);
    if (!connection.lastImportAt) return L("%1 · jamais importée").arg(host);
    // The two-argument form of arg fills both places in one pass, so a percent sign in the host is
    // not taken for a place marker.
    return L("%1 · dernier import le %2")
        .arg(host,
            formattedDate(connection.lastImportAt->toDateTime(), DateStyle::medium, DateStyle::shortStyle));
}

void ShopConnectionsSection::rebuildCards()
{
    // Later, since the click that asked for this may come from a card's own button.
    for (QWidget* card : std::as_const(m_cards)) {
        // deleteLater frees the card only once control is back in the event loop. Until then it
        // must be hidden and out of the layout, or it would show beside its replacement.
        card->hide();
        m_cardsColumn->removeWidget(card);
        card->deleteLater();
    }
    m_cards.clear();
    m_empty->setVisible(m_connections.isEmpty());
    for (const ShopConnection& connection : std::as_const(m_connections)) {
        auto* card = new PremiumCard(12);
        // The object names (the shop's id here, fixed words on the parts below) let findChild
        // reach a given card and its controls.
        card->setObjectName(connection.id.toString(QUuid::WithoutBraces));
        auto* stack = new QVBoxLayout(card);
        stack->setContentsMargins(12, 12, 12, 12);
        stack->setSpacing(8);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new IconChip(QStringLiteral("storefront.fill"), Palette::indigo(), 32));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(
            new ElidingLabel(connection.displayName(), styleFont(13, QFont::DemiBold), Palette::primary()));
        QLabel* status = secondaryText(statusText(connection), 11);
        status->setObjectName(QStringLiteral("status"));
        // Room for two lines and 2 pixels to spare: with a line spacing of 14 the limit is 30
        // pixels.
        status->setMaximumHeight(2 * status->fontMetrics().lineSpacing() + 2);
        texts->addWidget(status);
        row->addLayout(texts, 1);
        row->addSpacing(8);
        // The shop being imported gets a spinner in place of its button; the other cards keep
        // theirs, disabled while m_importing holds an id. With no import running the empty
        // optional equals no id, so each card has an enabled button.
        if (m_importing == connection.id) {
            auto* spinner = new ProgressSpinner(14);
            spinner->setObjectName(QStringLiteral("importing"));
            row->addWidget(spinner);
        } else {
            auto* import = new QPushButton(L("Importer"));
            import->setObjectName(QStringLiteral("import"));
            PremiumButtonStyle::apply(import, Palette::green(), true);
            import->setEnabled(!m_importing);
            // The handler holds its own copy of the connection, because a reference into
            // m_connections would dangle once the list is changed or read again. The rebuild after
            // each change gives the new buttons fresh copies.
            connect(import, &QPushButton::clicked, this, [this, connection] { importShop(connection); });
            row->addWidget(import);
        }
        auto* pencil = new CircleIconButton(
            QStringLiteral("pencil"), Palette::indigo(), 28, L("Modifier la connexion"));
        pencil->setObjectName(QStringLiteral("edit"));
        connect(pencil, &QAbstractButton::clicked, this, [this, connection] { edit(connection); });
        row->addWidget(pencil);
        stack->addLayout(row);
        // Messages live in memory only, under the shop's id, so they outlast a rebuild of the
        // cards but not the panel itself.
        if (m_messages.contains(connection.id)) {
            QLabel* text
                = makeWrappedLabel(m_messages.value(connection.id), 11.5, QFont::DemiBold, Palette::indigo());
            text->setObjectName(QStringLiteral("message"));
            text->setTextFormat(Qt::PlainText);
            stack->addWidget(text);
        }
        m_cardsColumn->addWidget(card);
        m_cards.append(card);
    }
}

void ShopConnectionsSection::connectShop()
{
    openSheet(ShopConnection::makeNew());
}

void ShopConnectionsSection::edit(const ShopConnection& connection)
{
    openSheet(connection);
}

void ShopConnectionsSection::openSheet(const ShopConnection& connection)
{
    // One sheet at a time. m_sheet is a QPointer, so it turns null by itself when the closed sheet
    // is deleted, and the next call can open another.
    if (m_sheet) return;
    // Whether the shop is new is judged by its id being absent from the list, not by which button
    // was pressed.
    const bool isNew = std::none_of(m_connections.cbegin(), m_connections.cend(),
        [&connection](const ShopConnection& entry) { return entry.id == connection.id; });
    m_sheet = new ShopConnectionSheet(
        connection, isNew, m_context,
        [this](const ShopConnectionForm::Result& result) { handleSheetResult(result); }, this, m_transport,
        m_secrets);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once; the outcome arrives later through the callback given above.
    m_sheet->open();
}

void ShopConnectionsSection::handleSheetResult(const ShopConnectionForm::Result& result)
{
    if (result.kind == ShopConnectionForm::Result::Kind::deleted) {
        // The list entry and the key kept in the secret store go together, both found by the same
        // id.
        ShopConnection::removeAll(m_connections, result.connection.id);
        ShopKeychain::remove(result.connection.id, m_secrets);
        save();
        rebuildCards();
        return;
    }
    // upsert reports whether the entry was added. The list is saved and shown before the import
    // starts, so the import finds the entry to stamp when it ends.
    const bool isNew = ShopConnection::upsert(m_connections, result.connection);
    save();
    rebuildCards();
    // A shop just connected is imported at once.
    if (isNew) importShop(result.connection);
}

// Marks the shop as importing, redraws the cards, then hands the work to ShopImportService, whose
// callback records the outcome and redraws them again.
void ShopConnectionsSection::importShop(const ShopConnection& connection)
{
    m_importing = connection.id;
    // From a card's button, `connection` is the copy held by that button's handler. It is still
    // valid after this rebuild only because the old card is deleted later, not here.
    rebuildCards();
    const QUuid id = connection.id;
    ShopImportService::run(
        connection, m_context, this,
        [this, id](std::expected<ShopImportReport, ShopImportFailure> report) {
            if (report) {
                // The entry is looked up again by id, since the list may have been edited or
                // reloaded during the import. Only its import time is changed, and if the shop was
                // removed meanwhile nothing is saved. A failed import leaves the earlier time as
                // it was.
                for (ShopConnection& entry : m_connections) {
                    if (entry.id != id) continue;
                    entry.lastImportAt = Instant::now();
                    save();
                    break;
                }
                m_messages.insert(id, ShopImportService::reportText(*report));
            } else {
                m_messages.insert(id, report.error().message());
            }
            // Reset after success and failure alike, and before the rebuild, or the spinner would
            // stay and the other buttons remain disabled.
            m_importing.reset();
            rebuildCards();
        },
        m_transport, m_secrets);
}

} // namespace tavolin
