// The clients section: the clients as cards, filtered by a search and the archive toggle, a new client
// in one click, and the client form in a sheet. The cards are painted rows of a list, so that thousands
// of clients open and filter at once; the search waits for a pause in the typing.
#pragma once

#include "Parties/ListedClients.h"

#include <QList>
#include <QWidget>
#include <functional>

class QDialog;
class QStackedLayout;

namespace tavolin {

class CardListView;
class Client;
class ClientListModel;
class NoResultView;
class PremiumHeader;
class StoreContext;
class TypingPause;
class WindowSearchField;

class ClientsView : public QWidget {
    Q_OBJECT
public:
    explicit ClientsView(StoreContext& context, QWidget* parent = nullptr);

    QList<Client*> visibleClients() const;
    // Creates a client with an empty name, inserts it (not saved) and opens its form.
    void createClient();
    // Applies a search at once (the field shows it).
    void setSearch(const QString& search);
    void setShowArchived(bool show);
    // Opens the form of a client; returns when the sheet closes.
    void edit(Client* client, bool createdHere = false);
    int rowCount() const;
    // While the clients are read from the store file on a worker: no row yet.
    bool reading() const;
    QString subtitle() const;
    WindowSearchField* searchField() const { return m_searchField; }
    // When typing in the field applies the search.
    TypingPause& searchPause() const { return *m_searchPause; }
    CardListView* list() const { return m_list; }

    // Tests and the shell replace how the sheet is run (modal by default).
    std::function<void(QDialog&)> runSheet;

private:
    void reload();

    StoreContext& m_context;
    QString m_search;
    bool m_showArchived = false;
    // What the list shows was kept from this reading, toggle and search.
    quint64 m_shownGeneration = 0;
    bool m_shownArchived = false;
    QString m_shownSearch;
    PremiumHeader* m_header;
    WindowSearchField* m_searchField;
    QStackedLayout* m_stack;
    NoResultView* m_noResult;
    CardListView* m_list;
    ClientListModel* m_model;
    TypingPause* m_searchPause;
};

} // namespace tavolin
