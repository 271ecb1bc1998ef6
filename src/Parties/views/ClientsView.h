// The clients section: the clients as cards, filtered by a search and the archive toggle, a new client
// in one click, and the client form in a sheet.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QStackedLayout;

namespace tavolin {

class Client;
class PremiumHeader;
class StoreContext;
class WindowSearchField;

class ClientsView : public QWidget {
    Q_OBJECT
public:
    explicit ClientsView(StoreContext& context, QWidget* parent = nullptr);

    QList<Client*> visibleClients() const;
    // Creates a client with an empty name, inserts it (not saved) and opens its form.
    void createClient();
    void setSearch(const QString& search);
    void setShowArchived(bool show);
    // Opens the form of a client; returns when the sheet closes.
    void edit(Client* client, bool createdHere = false);
    int rowCount() const;
    QString subtitle() const;
    WindowSearchField* searchField() const { return m_searchField; }

    // Tests and the shell replace how the sheet is run (modal by default).
    std::function<void(QDialog&)> runSheet;

private:
    void reload();

    StoreContext& m_context;
    QString m_search;
    bool m_showArchived = false;
    PremiumHeader* m_header;
    WindowSearchField* m_searchField;
    QStackedLayout* m_stack;
    QBoxLayout* m_rows;
};

} // namespace tavolin
