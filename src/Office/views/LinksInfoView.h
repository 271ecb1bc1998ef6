// The links and information section: the company's card, the useful links as tiles grouped by
// category and the pieces of information as copy rows grouped by group, one search over all three,
// and the link and information editors in sheets. The built-in links are offered when it appears.
#pragma once

#include <QWidget>
#include <functional>

class QBoxLayout;
class QDialog;

namespace tavolin {

class CompanyCard;
class InfoField;
class LinkTile;
class PremiumHeader;
class ServiceLink;
class StoreContext;
class UserDefaults;
class WindowSearchField;

class LinksInfoView : public QWidget {
    Q_OBJECT
public:
    // `defaults` hold the once-per-installation flag of the built-in links; none: they are offered to
    // every store without links.
    LinksInfoView(StoreContext& context, UserDefaults* defaults, QWidget* parent = nullptr);

    // How a sheet is shown; tests replace it.
    std::function<void(QDialog&)> runSheet;

    void setSearch(const QString& search);
    // A new link or field (inserted, not saved) in its editor; left blank there, it goes away again.
    void addLink();
    void addInfo();
    void editLink(ServiceLink* link);
    void editInfo(InfoField* info);
    // Deletes at once and saves; undone and shown when the save fails.
    void remove(ServiceLink* link);
    void remove(InfoField* info);
    void reload();

    PremiumHeader* header() const { return m_header; }
    CompanyCard* companyCard() const { return m_card; }
    QList<LinkTile*> tiles() const { return m_tiles; }
    // The titles of the category blocks and the group blocks, in order.
    QStringList categoryTitles() const { return m_categoryTitles; }
    QStringList groupTitles() const { return m_groupTitles; }
    // The line shown when no link is listed, or an empty text.
    QString emptyLinksLine() const { return m_emptyLine; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* infoRow(InfoField* info);
    // Runs the action once the click or menu that asked for it is over.
    void later(std::function<void()> action);
    // Runs a sheet over the screen, and makes the screen again after it only for what the sheet left
    // that no save or rollback has shown yet (a blank record it took out, say).
    void runSheetAndCatchUp(QDialog& sheet);
    quint64 shownKindsRevision() const;

    StoreContext& m_context;
    UserDefaults* m_defaults;
    PremiumHeader* m_header;
    WindowSearchField* m_searchField;
    QBoxLayout* m_page;
    QString m_search;
    CompanyCard* m_card = nullptr;
    QList<LinkTile*> m_tiles;
    QStringList m_categoryTitles;
    QStringList m_groupTitles;
    QString m_emptyLine;
    quint64 m_shownRevision = 0; // of the classes shown, when the screen was made
};

} // namespace tavolin
