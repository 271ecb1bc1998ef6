// The quotes or invoices section: header with the pending summary, status pills, year and brand
// menus, search, the rows, and the pane of the selected document.
#pragma once

#include "Documents/Lists/DocumentList.h"
#include "UI/TurnByTurn.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QTimer;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace tavolin {

class AppNavigation;
class CardListView;
class DocumentDetailView;
class DocumentRowsModel;
class NoResultView;
class PremiumCard;
class PremiumHeader;
class PremiumPicker;
class StoreContext;

// A status pill of the filter bar: title and count on a capsule, filled while on.
class FilterPill : public QAbstractButton {
    Q_OBJECT
public:
    FilterPill(const QString& title, int count, const QColor& color, bool isOn, QWidget* parent = nullptr);
    bool isOn() const { return m_isOn; }
    int count() const { return m_count; }
    void setCount(int count);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    int m_count;
    QColor m_color;
    bool m_isOn;
};

class DocumentsView : public QWidget {
    Q_OBJECT
public:
    DocumentsView(DocumentKind kind, StoreContext& context, QWidget* parent = nullptr);
    ~DocumentsView() override;

    DocumentKind kind() const { return m_kind; }
    const DocumentList::Filter& filter() const { return m_filter; }
    std::optional<QUuid> selectedDocumentID() const { return m_selectedID; }
    void setSelectedDocumentID(const std::optional<QUuid>& id);
    // The window's navigation: the selection follows it both ways, and the detail screen moves it.
    void setNavigation(AppNavigation* navigation);
    // The screen of the selected document; none while nothing is selected.
    DocumentDetailView* detailView() const;
    void setStatusFilter(std::optional<DocumentStatus> status);
    void setYearFilter(std::optional<int> year);
    void setBrandFilter(std::optional<QUuid> brand);
    void setSearch(const QString& text);
    QLineEdit* searchField() const { return m_searchField; }
    // The rows shown, in order, as entities (the context then reads every document).
    QList<Document*> rows() const;
    PremiumHeader* header() const { return m_header; }
    QList<FilterPill*> pills() const;
    QScrollArea* pillsScroller() const { return m_pillsScroller; }
    // The year menu and, with two brands or more, the brand menu.
    QList<PremiumPicker*> menus() const;
    // Whether the documents are still being read from the store file (the list then says so).
    bool loading() const { return m_loading; }
    // The rows, drawn by a DocumentRowDelegate (hidden while there is none to draw).
    CardListView* list() const { return m_list; }

Q_SIGNALS:
    void selectionChanged(const std::optional<QUuid>& id);
    // The "+" button: a new document of the kind, under the chosen brand.
    void createRequested(DocumentKind kind, const std::optional<QUuid>& brand);
    void recurringRequested();

private:
    // What the filter bar shows: it is made again only when that changes, and its pills' counts are
    // set in place.
    struct PillsShown {
        bool loading = true;
        std::optional<DocumentStatus> selected;
        QList<DocumentStatus> statuses; // after "Tous"
        bool operator==(const PillsShown&) const = default;
    };
    struct MenusShown {
        QList<int> years;
        std::optional<int> year;
        QList<std::pair<QUuid, QString>> brands; // with two brands or more
        std::optional<QUuid> brand;
        bool operator==(const MenusShown&) const = default;
    };

    void reload();
    void showLoading();
    void rebuildFilterBar();
    void rebuildRows(bool keepsScroll = false);
    void rebuildDetail();
    // The list's current row follows the selection: one row is current, drawn and shown beside.
    void showSelectionAsCurrent();

    DocumentKind m_kind;
    StoreContext& m_context;
    DocumentList::Filter m_filter;
    std::optional<QUuid> m_selectedID;

    ListedDocuments m_ofKind;
    ListedDocuments m_visible;
    DocumentList::ListOrder m_order; // of m_visible
    DocumentList::Tally m_tally; // of m_visible
    ListedDocuments m_rows;
    QList<Brand*> m_brands;
    bool m_loading = false;
    PillsShown m_pillsShown;
    MenusShown m_menusShown;

    PremiumHeader* m_header = nullptr;
    QVBoxLayout* m_columnLayout = nullptr;
    QWidget* m_filterBar = nullptr;
    QVBoxLayout* m_filterLayout = nullptr;
    QScrollArea* m_pillsScroller = nullptr;
    QWidget* m_menuRow = nullptr;
    QLineEdit* m_searchField = nullptr;
    // The documents coming, none to list, the rows, or none of them passing the search and filters.
    QStackedLayout* m_rowsStack = nullptr;
    NoResultView* m_noResult = nullptr;
    QLabel* m_loadingNote = nullptr;
    CardListView* m_list = nullptr;
    DocumentRowsModel* m_model = nullptr;
    QPointer<AppNavigation> m_navigation;
    QWidget* m_detailPane = nullptr;
    QPointer<DocumentDetailView> m_detailView;
    QVBoxLayout* m_detailLayout = nullptr;
    QTimer* m_editReload = nullptr;
    TurnByTurn m_detailTurn; // makes the document's screen of a screen made in this turn
    TurnByTurn m_keyedSelection; // the document the keys moved to, shown once they rest
    std::shared_ptr<void> m_detailHold; // the window's painting, held until then
};

} // namespace tavolin
