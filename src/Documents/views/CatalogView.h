// The catalogue section: reusable document lines grouped by category, the card of the categories
// offered in the document editor's menu, the item form and the built-in examples. The lines are painted
// rows of a list under headings, so that a long catalogue opens and refreshes at once.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

class QStackedLayout;

namespace tavolin {

class CardListView;
class CatalogItem;
class CatalogListModel;
class StoreContext;

class CatalogView : public QWidget {
    Q_OBJECT
public:
    explicit CatalogView(StoreContext& context, QWidget* parent = nullptr);

    // Inserts an empty line (not saved) and opens its form.
    void createItem();
    void edit(CatalogItem* item, bool createdHere = false);
    void showExamples();
    // The sheet of the saved document subjects, also offered beside the editor's subject field.
    void showSubjects();
    // The section headings shown, in order ("" for rows without heading).
    QStringList sectionTitles() const { return m_sectionTitles; }
    CardListView* list() const { return m_list; }

    std::function<void(QDialog&)> runSheet;

private:
    void reload();
    // Runs a sheet over the list, and makes the list again after it only for what the sheet left that
    // no save or rollback has shown yet (a blank item it took out, say).
    void runSheetAndCatchUp(QDialog& sheet);
    quint64 shownKindsRevision() const;

    StoreContext& m_context;
    QStackedLayout* m_stack;
    CardListView* m_list;
    CatalogListModel* m_model;
    QStringList m_sectionTitles;
    quint64 m_shownRevision = 0; // of the classes shown, when the list was made
};

} // namespace tavolin
