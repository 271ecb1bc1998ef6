// The contacts section: the directory (category pills, search, favourites first) beside the selected
// contact's detail with its memo and dated journal, and the contact form in a sheet.
#pragma once

#include <QDialog>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;

namespace tavolin {

class Contact;
class StoreContext;

class ContactEditor : public QDialog {
    Q_OBJECT
public:
    ContactEditor(StoreContext& context, Contact& contact, bool createdHere, QWidget* parent = nullptr);
    bool canSave() const;
    void save();
    void closeForm();
    QLineEdit* field(const QString& name) const;
    QLabel* missingNote() const { return m_missing; }
    void reject() override { closeForm(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void finish(bool stamp);

    StoreContext& m_context;
    Contact& m_contact;
    bool m_createdHere;
    std::optional<QStringList> m_baseline;
    QHash<QString, QLineEdit*> m_fields;
    QWidget* m_header;
    QWidget* m_saveButton;
    QLabel* m_missing;
};

class ContactsView : public QWidget {
    Q_OBJECT
public:
    explicit ContactsView(StoreContext& context, QWidget* parent = nullptr);

    // Creates a contact in the current category filter, saves, selects it and opens its form. The shell's
    // "Nouveau contact" command calls it after showing the section.
    void createContact();
    void select(const QUuid& id);
    void setSearch(const QString& search);
    void setCategory(std::optional<QString> category);
    QList<Contact*> visibleContacts() const;
    Contact* selectedContact() const;
    // The detail's journal actions, for the selected contact.
    void addNote(const QString& text, int kind, const QDateTime& date);
    void createFollowUpTask(int noteIndex);
    void deleteSelected();

    std::function<void(QDialog&)> runSheet;

private:
    void reload();
    void buildDetail();

    StoreContext& m_context;
    std::optional<QUuid> m_selected;
    QString m_search;
    std::optional<QString> m_category;
    std::optional<QString> m_taskMessage;
    QBoxLayout* m_pills;
    QBoxLayout* m_rows;
    QBoxLayout* m_detail;
    QLabel* m_subtitle;
};

} // namespace tavolin
