#include "Parties/views/ClientsView.h"

#include "Foundation/Localization.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/ClientListing.h"
#include "Parties/views/ClientEditor.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowProbe.h"
#include "UI/WindowSearchField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int screenInset = 22;
constexpr int rowSpacing = 10;
constexpr int rowPadding = 14;
constexpr qreal avatarSize = 38;

qint64 numberedDocumentCount(const Client& client)
{
    qint64 count = 0;
    for (const Document* document : client.documents())
        count += ClientListing::countsInDocumentTotal(document->number(), document->statusRaw());
    return count;
}

// One client as a clickable card.
class ClientRow : public ClickableCard {
public:
    ClientRow(const Client& client, std::function<void()> edit)
        : ClickableCard(14, std::move(edit), Palette::teal())
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
        row->setSpacing(14);
        row->addWidget(new ClientAvatar(client, std::nullopt, avatarSize));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(
            makeLabel(ClientListing::rowTitle(client.name()), 14, QFont::DemiBold, Palette::primary()));
        texts->addWidget(
            makeLabel(ClientListing::detailLine(client.contactName(), client.email(), client.city()), 12,
                QFont::Normal, Palette::secondary()));
        row->addLayout(texts, 1);
        if (client.isArchived()) row->addWidget(new StatusPill(L("Archivé"), Palette::gray()));
        if (const auto count = ClientListing::documentCountText(numberedDocumentCount(client)))
            row->addWidget(new StatusPill(*count, Palette::blue()));
        auto* chevron = new QLabel;
        chevron->setPixmap(
            symbolPixmap(QStringLiteral("chevron.right"), Palette::secondary(), 12, devicePixelRatioF()));
        row->addWidget(chevron);
    }
};
} // namespace

ClientsView::ClientsView(StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* archived = new QCheckBox(L("Archivés"));
    connect(archived, &QCheckBox::toggled, this, &ClientsView::setShowArchived);
    m_header = new PremiumHeader(L("Clients"), ClientListing::clientCountText(0),
        QStringLiteral("person.2.fill"), Palette::teal(), {archived},
        HeaderAdd::plusButton(L("Nouveau client"), [this] { createClient(); }));
    column->addWidget(m_header);

    m_searchField
        = new WindowSearchField(L("Rechercher un client"), QMargins(screenInset, 0, screenInset, 10));
    connect(m_searchField, &WindowSearchField::textChanged, this, &ClientsView::setSearch);
    column->addWidget(m_searchField);

    m_stack = new QStackedLayout;
    m_stack->addWidget(
        new EmptyStateView(L("Aucun client"), L("Ajoutez vos clients pour préparer devis et factures."),
            QStringLiteral("person.2.fill"), Palette::teal()));
    QBoxLayout* rows = nullptr;
    m_stack->addWidget(
        makeScrollColumn(background, rows, screenInset, 0, screenInset, screenInset, rowSpacing));
    m_rows = rows;
    column->addLayout(m_stack, 1);

    connect(&m_context, &StoreContext::saved, this, [this] { reload(); });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    reload();
}

QList<Client*> ClientsView::visibleClients() const
{
    QList<Client*> clients
        = ClientListing::visibleClients(m_context.fetch<Client>(), m_showArchived, m_search);
    ClientListing::sortByName(clients);
    return clients;
}

void ClientsView::setSearch(const QString& search)
{
    m_search = search;
    m_searchField->setText(search);
    reload();
}

void ClientsView::setShowArchived(bool show)
{
    m_showArchived = show;
    reload();
}

int ClientsView::rowCount() const
{
    return m_rows->count() - 1; // the stretch at the end
}

QString ClientsView::subtitle() const
{
    return m_header->subtitleLabel()->text();
}

void ClientsView::reload()
{
    const QList<Client*> clients = visibleClients();
    m_header->setSubtitle(ClientListing::clientCountText(clients.size()));
    clearLayout(m_rows);
    for (Client* client : clients)
        m_rows->addWidget(new ClientRow(*client, [this, client] { edit(client); }));
    m_rows->addStretch();
    m_stack->setCurrentIndex(clients.isEmpty() ? 0 : 1);
}

void ClientsView::createClient()
{
    Client* client = m_context.create<Client>(QString(), true);
    reload();
    edit(client, true);
}

void ClientsView::edit(Client* client, bool createdHere)
{
    ClientEditor sheet(m_context, *client, createdHere, this);
    runSheet(sheet);
    reload();
}

} // namespace tavolin
