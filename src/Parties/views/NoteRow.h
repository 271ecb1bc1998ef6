// A note of a contact's journal as the contact's detail shows it.
#pragma once

#include "UI/Surfaces.h"

class QBoxLayout;
class QMenu;
class QPlainTextEdit;

namespace tavolin {

class ContactNote;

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
    // The "…" button, the row's stop in the journal's list: Return opens its menu, Delete deletes.
    QWidget* menuButton() const { return m_more; }
    void setEditing(bool editing);
    // Replaces the clipboard's contents with the note's text.
    void copyText() const;

Q_SIGNALS:
    void editingChanged(bool editing);
    void followUpRequested();
    void deleteRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMenu();
    void showBody();

    ContactNote& m_note;
    bool m_editing;
    QBoxLayout* m_texts;
    QWidget* m_body = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QMenu* m_menu;
    QWidget* m_more;
};

} // namespace tavolin
