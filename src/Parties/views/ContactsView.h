// The contacts section: the directory (category pills, window search, favourites first) beside the
// selected contact's detail with its coordinates, memo and dated journal (Parties/views/NoteRow.h),
// and the contact form in a sheet (Parties/views/ContactEditor.h).
#pragma once

#include <QSet>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QDialog;
class QStackedLayout;

namespace tavolin {

class AppNavigation;
class CardListView;
class ContactListModel;
class Contact;
class NoResultView;
class NoteRow;
class PremiumHeader;
class StoreContext;
class TypingPause;
class WindowSearchField;

class ContactsView : public QWidget {
    Q_OBJECT
public:
    // With a navigation model, the view serves its "Nouveau contact" requests when shown and while shown.
    explicit ContactsView(
        StoreContext& context, AppNavigation* navigation = nullptr, QWidget* parent = nullptr);

    // Creates a contact in the current category filter, saves, selects it and opens its form.
    void createContact();
    // Shows another contact; the one shown until now is saved first (its memo and note edits).
    void select(const QUuid& id);
    // Applies a search at once (the field shows it); typing in the field waits for a pause.
    void setSearch(const QString& search);
    void setCategory(std::optional<QString> category);
    QList<Contact*> visibleContacts() const;
    Contact* selectedContact() const;
    // The detail's journal actions, for the selected contact.
    void addNote(const QString& text, int kind, const QDateTime& date);
    void createFollowUpTask(int noteIndex);
    void deleteSelected();
    // Asks before deleting the selected contact, as its detail's button does.
    void askToDeleteSelected();
    // Saves what the shown detail edited in place; a failure is reported.
    void saveShownDetail();

    WindowSearchField* searchField() const { return m_searchField; }
    // When typing in the field applies the search.
    TypingPause& searchPause() const { return *m_searchPause; }
    CardListView* list() const { return m_list; }
    QList<NoteRow*> noteRows() const;
    std::optional<QString> taskMessage() const { return m_taskMessage; }

    std::function<void(QDialog&)> runSheet;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reload();
    void buildDetail();
    void consumePendingNewContact();

    StoreContext& m_context;
    AppNavigation* m_navigation;
    std::optional<QUuid> m_selected;
    QString m_search;
    std::optional<QString> m_category;
    std::optional<QString> m_taskMessage;
    QSet<QUuid> m_editingNotes;
    bool m_appeared = false;
    WindowSearchField* m_searchField;
    QWidget* m_pillBar;
    QBoxLayout* m_pills;
    QStackedLayout* m_listStack;
    NoResultView* m_noResult;
    CardListView* m_list;
    ContactListModel* m_model;
    TypingPause* m_searchPause;
    QWidget* m_detailPane;
    QBoxLayout* m_detail;
    PremiumHeader* m_listHeader;
};

} // namespace tavolin
