// The contacts section: the directory (category pills, window search, favourites first) beside the
// selected contact's detail with its coordinates, memo and dated journal, and the contact form in a sheet.
#pragma once

#include "UI/Surfaces.h"

#include <QDialog>
#include <QSet>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QStackedLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tavolin {

class AppNavigation;
class CardListView;
class ColorChoice;
class ContactListModel;
class Contact;
class ContactNote;
class PremiumHeader;
class StoreContext;
class TypingPause;
class WindowSearchField;

class ContactEditor : public QDialog {
    Q_OBJECT
public:
    ContactEditor(StoreContext& context, Contact& contact, bool createdHere, QWidget* parent = nullptr);
    bool canSave() const;
    void save();
    void closeForm();
    // The one-line fields by property name ("name", "category"...); the address has its own.
    QLineEdit* field(const QString& name) const;
    QPlainTextEdit* addressField() const { return m_address; }
    QLabel* missingNote() const { return m_missing; }
    ColorChoice* colorChoice() const { return m_colorChoice; }
    // The categories of every contact, this one's current text included, as the category menu offers them.
    QStringList categorySuggestions() const;
    QToolButton* categoryMenuButton() const { return m_categoryMenu; }
    void reject() override { closeForm(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void finish(bool stamp);
    void fillCategoryMenu(QMenu* menu);

    StoreContext& m_context;
    Contact& m_contact;
    bool m_createdHere;
    std::optional<QStringList> m_baseline;
    QHash<QString, QLineEdit*> m_fields;
    PremiumHeader* m_header;
    QWidget* m_saveButton;
    QToolButton* m_categoryMenu;
    QPlainTextEdit* m_address;
    ColorChoice* m_colorChoice;
    QLabel* m_missing;
};

// One note of the journal: its kind and date, its text (or an editor while it is being modified) and
// the "…" menu of its actions.
class NoteRow : public PremiumCard {
    Q_OBJECT
public:
    NoteRow(ContactNote& note, bool editing, QWidget* parent = nullptr);

    ContactNote& note() const { return m_note; }
    bool isEditing() const { return m_editing; }
    // The text's editor while the note is being modified; nullptr otherwise.
    QPlainTextEdit* editor() const { return m_editor; }
    QMenu* menu() const { return m_menu; }
    void setEditing(bool editing);
    // Replaces the clipboard's contents with the note's text.
    void copyText() const;

Q_SIGNALS:
    void editingChanged(bool editing);
    void followUpRequested();
    void deleteRequested();

private:
    void fillMenu();
    void showBody();

    ContactNote& m_note;
    bool m_editing;
    QBoxLayout* m_texts;
    QWidget* m_body = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QMenu* m_menu;
};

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
    CardListView* m_list;
    ContactListModel* m_model;
    TypingPause* m_searchPause;
    QWidget* m_detailPane;
    QBoxLayout* m_detail;
    PremiumHeader* m_listHeader;
};

} // namespace tavolin
