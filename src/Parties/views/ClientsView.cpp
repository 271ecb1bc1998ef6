#include "Parties/views/ClientsView.h"

#include "Foundation/Localization.h"
#include "Model/Client.h"
#include "Parties/ClientListing.h"
#include "Parties/views/CardList.h"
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
#include "UI/WindowSearchField.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int screenInset = 22;
constexpr int rowSpacing = 10;
constexpr int rowPadding = 14;
constexpr int columnSpacing = 14;
constexpr int lineSpacing = 3;
constexpr qreal avatarSize = 38;
constexpr int chevronSize = 12;
constexpr qreal titleSize = 14;
constexpr qreal detailSize = 12;
} // namespace

// The clients shown, in the list's order.
class ClientListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(ListedClients rows)
    {
        // The same rows keep their place in the list (a selection, an edit): only their look changes.
        if (rows == m_rows) {
            if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
            return;
        }
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const ListedClient& at(int row) const { return *m_rows.at(row); }
    const ListedClients& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size()) return {};
        const ListedClient& client = *m_rows.at(index.row());
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return client.title;
        if (role == Qt::AccessibleDescriptionRole) return client.detail;
        // A client read from the file by its stored row, one made since by its entity.
        if (role == RowListView::identityRole)
            return client.row > 0 ? QVariant(client.row) : QVariant(quintptr(client.client));
        return {};
    }

private:
    ListedClients m_rows;
};

namespace {

// One client on its card: avatar, name and details, the archived and documents pills, a chevron.
class ClientDelegate final : public CardDelegate {
public:
    ClientDelegate(CardListView& list, const ClientListModel& model, ListedClientReader& reader)
        : CardDelegate(list)
        , m_model(model)
        , m_reader(reader)
        , m_title(styleFont(titleSize, QFont::DemiBold))
        , m_detail(styleFont(detailSize))
    {
        const int texts = QFontMetrics(m_title).height() + lineSpacing + QFontMetrics(m_detail).height();
        const int avatar = int(std::ceil(avatarSize * 1.05));
        m_cardHeight = std::max(texts, avatar) + 2 * rowPadding;
    }

    // Every card has the same height, asked for each row whenever the list is laid out.
    int cardHeight(const QModelIndex&) const override { return m_cardHeight; }
    QColor tint(const QModelIndex&) const override { return Palette::teal(); }

    void paintContent(QPainter& painter, const QRectF& rect, const QModelIndex& index) const override
    {
        const ListedClient& client = m_model.at(index.row());
        const QRectF square(rect.left(), rect.center().y() - avatarSize / 2, avatarSize, avatarSize);
        paintClientAvatar(painter, square, photo(client), client.isCompany);

        // The trailing pieces, from the right edge: chevron, documents, archived.
        qreal right = rect.right();
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QPixmap chevron = symbolPixmap(
            QStringLiteral("chevron.right"), Palette::secondary(darkAppearance()), chevronSize, ratio);
        right -= chevronSize;
        painter.drawPixmap(QPointF(right, rect.center().y() - chevronSize / 2.0), chevron);
        const auto pill = [&](const QString& text, const QColor& color) {
            const QSize size = StatusPill::sizeFor(text);
            right -= columnSpacing + size.width();
            StatusPill::paint(
                painter, QRectF(QPointF(right, rect.center().y() - size.height() / 2.0), size), text, color);
        };
        if (const auto count = ClientListing::documentCountText(m_reader.documentCountOf(client)))
            pill(*count, Palette::blue());
        if (client.isArchived()) pill(L("Archivé"), Palette::gray());

        const qreal left = square.right() + columnSpacing;
        const QFontMetricsF title(m_title);
        const QFontMetricsF detail(m_detail);
        const qreal width = std::max<qreal>(0, right - columnSpacing - left);
        // A client with nothing to detail has its name in the middle of the card.
        const bool detailed = !client.detail.isEmpty();
        const qreal textHeight = title.height() + (detailed ? lineSpacing + detail.height() : 0);
        const qreal top = rect.center().y() - textHeight / 2;
        painter.setFont(m_title);
        painter.setPen(Palette::primary(darkAppearance()));
        painter.drawText(QRectF(left, top, width, title.height()), Qt::AlignLeft | Qt::AlignVCenter,
            title.elidedText(client.title, Qt::ElideRight, width));
        if (!detailed) return;
        painter.setFont(m_detail);
        painter.setPen(Palette::secondary(darkAppearance()));
        painter.drawText(QRectF(left, top + title.height() + lineSpacing, width, detail.height()),
            Qt::AlignLeft | Qt::AlignVCenter, detail.elidedText(client.detail, Qt::ElideRight, width));
    }

private:
    // Pictures are read from the store and decoded for the rows that come into view only, once per
    // version of the client (a client read from the file does not change while it is listed so).
    const QImage& photo(const ListedClient& client) const
    {
        auto& kept = m_photos[{client.client, client.row}];
        const quint64 revision = client.client ? client.client->revision() : 0;
        if (!kept.ready || kept.revision != revision) {
            kept.ready = true;
            kept.revision = revision;
            const QImage decoded = decodedClientPhoto(m_reader.photoOf(client));
            // Kept at the size drawn (sharp on a screen of twice the density).
            kept.image = decoded.isNull() ? QImage()
                                          : decoded.scaled(QSize(int(avatarSize * 2), int(avatarSize * 2)),
                                              Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
        return kept.image;
    }

    struct Photo {
        bool ready = false;
        quint64 revision = 0;
        QImage image;
    };

    const ClientListModel& m_model;
    ListedClientReader& m_reader;
    QFont m_title;
    QFont m_detail;
    int m_cardHeight = 0;
    // By entity, or by stored row for a client read from the file.
    mutable QHash<std::pair<const Client*, qint64>, Photo> m_photos;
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
    column->addWidget(m_searchField);
    m_searchPause = new TypingPause(
        *m_searchField,
        [this](const QString& search) {
            m_search = search;
            reload();
        },
        this);

    m_stack = new QStackedLayout;
    // In its column before its pages come, which it would otherwise show as windows of their own.
    column->addLayout(m_stack, 1);
    m_stack->addWidget(
        new EmptyStateView(L("Aucun client"), L("Ajoutez vos clients pour préparer devis et factures."),
            QStringLiteral("person.2.fill"), Palette::teal()));
    m_list = new CardListView(
        CardListView::Look{screenInset, 0, screenInset, rowSpacing, rowPadding, 14}, background);
    m_list->setAccessibleName(L("Clients"));
    m_model = new ClientListModel(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ClientDelegate(*m_list, *m_model, ListedClientReader::of(m_context)));
    m_list->setCardsAlike(true);
    connect(m_list, &CardListView::cardActivated, this, [this](const QModelIndex& index) {
        if (index.row() >= m_model->rowCount()) return;
        if (Client* client = ListedClientReader::of(m_context).clientOf(m_model->at(index.row())))
            edit(client);
    });
    m_stack->addWidget(m_list);
    m_noResult = new NoResultView(QStringLiteral("person.2.fill"), Palette::teal());
    m_stack->addWidget(m_noResult);

    connect(&m_context, &StoreContext::saved, this, [this] { reload(); });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    connect(
        &ListedClientReader::of(m_context), &ListedClientReader::readAheadEnded, this, [this] { reload(); });
    reload();
}

QList<Client*> ClientsView::visibleClients() const
{
    QList<Client*> clients;
    ListedClientReader& reader = ListedClientReader::of(m_context);
    for (const ListedClient* listed : m_model->rows()) {
        if (Client* client = reader.clientOf(*listed)) clients.append(client);
    }
    return clients;
}

void ClientsView::setSearch(const QString& search)
{
    m_searchPause->setText(search);
}

void ClientsView::setShowArchived(bool show)
{
    m_showArchived = show;
    reload();
}

int ClientsView::rowCount() const
{
    return m_model->rowCount();
}

QString ClientsView::subtitle() const
{
    return m_header->subtitleLabel()->text();
}

bool ClientsView::reading() const
{
    return ListedClientReader::of(m_context).readingAhead();
}

void ClientsView::reload()
{
    ListedClientReader& reader = ListedClientReader::of(m_context);
    // Every client to read from the file: on a worker, and the list once they are in. Meanwhile no
    // row, rather than rows of another file or a wrong count.
    if (reader.readNeedsFile()) {
        reader.readAhead();
        if (reader.readingAhead()) {
            m_model->setRows({});
            m_header->setSubtitle(QString());
            m_stack->setCurrentIndex(1);
            return;
        }
    }
    const ListedClients& all = reader.read();
    // A longer search keeps part of what the shorter one kept, from the same list: only those are
    // looked at again.
    const bool narrows = reader.generation() == m_shownGeneration && m_showArchived == m_shownArchived
        && !m_shownSearch.isEmpty() && m_search.contains(m_shownSearch, Qt::CaseInsensitive);
    ListedClients clients = visibleListedClients(narrows ? m_model->rows() : all, m_showArchived, m_search);
    m_shownGeneration = reader.generation();
    m_shownArchived = m_showArchived;
    m_shownSearch = m_search;
    m_header->setSubtitle(ClientListing::clientCountText(clients.size()));
    m_noResult->setSearch(m_search);
    m_stack->setCurrentIndex(clients.isEmpty() ? (all.isEmpty() ? 0 : 2) : 1);
    m_model->setRows(std::move(clients));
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
