// The clients section: the clients as cards, filtered by a search and the archive toggle, a new client
// in one click, and the client form in a sheet. The cards are painted rows of a list, so that thousands
// of clients open and filter at once; the search waits for a pause in the typing.
#pragma once

#include "Parties/ListedClients.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QDialog;
class QStackedLayout;

namespace tavolin {

class CardListView;
class Client;
class ClientListModel;
class PremiumHeader;
class StoreContext;
class WindowSearchField;

class ClientsView : public QWidget {
    Q_OBJECT
public:
    // The pause in the typing after which the search applies.
    static constexpr int defaultSearchPauseMs = 180;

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
    QString subtitle() const;
    WindowSearchField* searchField() const { return m_searchField; }
    CardListView* list() const { return m_list; }

    // Tests and the shell replace how the sheet is run (modal by default).
    std::function<void(QDialog&)> runSheet;
    // How long the search waits for the typing to pause; benchmarks leave the wait out.
    int searchPauseMs = defaultSearchPauseMs;

private:
    void typed(const QString& text);
    void reload();

    StoreContext& m_context;
    QString m_search;
    bool m_showArchived = false;
    PremiumHeader* m_header;
    WindowSearchField* m_searchField;
    QStackedLayout* m_stack;
    CardListView* m_list;
    ClientListModel* m_model;
    QTimer m_searchPause;
};

} // namespace tavolin
