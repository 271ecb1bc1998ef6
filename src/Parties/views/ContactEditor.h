// The contact form in a sheet: the identity, the coordinates, the category with the menu of those in
// use, and the colour; saved by itself as it is typed, and on close unless left blank.
#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tavolin {

class ColorChoice;
class Contact;
class PremiumHeader;
class StoreContext;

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

} // namespace tavolin
