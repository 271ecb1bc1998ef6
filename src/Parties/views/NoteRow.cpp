/*
 * Builds the card of one journal note and switches its body between a selectable label and a text
 * editor. showBody places one or the other in the texts column according to m_editing, and
 * fillMenu words the first menu entry to match. setEditing runs both after flipping the flag, then
 * announces the change. Typing writes directly into the referenced ContactNote, which must outlive
 * the row, while follow-up and deletion leave the row as signals for its owner to act on.
 */
#include "Parties/views/NoteRow.h"

#include "Foundation/Localization.h"
#include "Model/ContactNote.h"
#include "Parties/ContactJournal.h"
#include "UI/CopyRow.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/MenuButton.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

NoteRow::NoteRow(ContactNote& note, bool editing, QWidget* parent)
    : PremiumCard(12, std::nullopt, parent)
    , m_note(note)
    , m_editing(editing)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new IconChip(symbol(note.kind()), Palette::violet(), 30), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(makeLabel(ContactJournal::noteHeader(label(note.kind()), note.date().toDateTime()), 11.5,
        QFont::DemiBold, Palette::secondary()));
    m_texts = texts;
    row->addLayout(texts, 1);

    auto* more = tavolin::menuButton(QStringLiteral("noteMenu"), QStringLiteral("ellipsis.circle"),
        Palette::secondary(), 18, L("Actions de la note"));
    m_menu = new QMenu(more);
    more->setMenu(m_menu);
    m_more = more;
    more->installEventFilter(this);
    row->addWidget(more, 0, Qt::AlignTop);
    // Both calls use m_menu and m_texts without a check, so they come after the two are assigned.
    fillMenu();
    showBody();
}

bool NoteRow::eventFilter(QObject* watched, QEvent* event)
{
    // Delete on the row's button does what its menu's "Supprimer" does, once the key is handled.
    if (watched == m_more && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Delete with a modifier, such as Shift+Delete, falls through to the base class.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            // The zero timer emits from the event loop, so a slot may destroy the row without
            // destroying the button in the middle of its own key event. With this as context,
            // nothing fires if the row goes first.
            QTimer::singleShot(0, this, [this] { Q_EMIT deleteRequested(); });
            return true;
        }
    }
    return PremiumCard::eventFilter(watched, event);
}

void NoteRow::fillMenu()
{
    // setEditing calls this again to reword the first entry; without the clear the entries would
    // double.
    m_menu->clear();
    // Follow-up and deletion rebuild the journal: they run once the menu has closed.
    auto later = [this](void (NoteRow::*signal)()) {
        return [this, signal] {
            // The queued call is addressed to the row, so it is dropped if the row is destroyed
            // before the event loop reaches it.
            QMetaObject::invokeMethod(
                this,
                [this, signal] {
                    Q_EMIT(this->*signal)
                    ();
                },
                Qt::QueuedConnection);
        };
    };
    m_menu->addAction(MenuItem{m_editing ? L("Terminer la modification") : L("Modifier"),
        QStringLiteral("pencil"), Palette::blue(), [this] {
            setEditing(!m_editing);
        }}.makeAction(m_menu));
    m_menu->addAction(MenuItem{
        L("Copier"), QStringLiteral("doc.on.doc"), Palette::indigo(), [this] {
            copyText();
        }}.makeAction(m_menu));
    m_menu->addAction(MenuItem{L("Créer une tâche de relance"), QStringLiteral("checklist"), Palette::green(),
        later(&NoteRow::followUpRequested)}
                          .makeAction(m_menu));
    m_menu->addSeparator();
    m_menu->addAction(MenuItem{
        L("Supprimer"), QStringLiteral("trash.fill"), Palette::red(), later(&NoteRow::deleteRequested)}
                          .makeAction(m_menu));
}

void NoteRow::showBody()
{
    if (m_body) {
        m_texts->removeWidget(m_body);
        // The old body may still be handling an event, hence the deferred deletion. m_editor may
        // point at this same widget, so it is reset too.
        m_body->deleteLater();
        m_editor = nullptr;
    }
    if (m_editing) {
        m_editor = new QPlainTextEdit(m_note.text());
        m_editor->setFont(styleFont(13, QFont::Normal));
        // From two to ten lines, as the text grows.
        const auto fit = [editor = m_editor, line = m_editor->fontMetrics().lineSpacing()] {
            // One line is kept spare below the paragraphs: 4 blocks give 5 lines, so 99 pixels at
            // 17 per line, and 12 blocks stop at 10 lines. Blocks are paragraphs, so a long
            // wrapped one counts once.
            editor->setFixedHeight(qBound(2, editor->document()->blockCount() + 1, 10) * line + 14);
        };
        fit();
        // Each keystroke goes straight into the note; the journal is saved when the contact is left.
        connect(m_editor, &QPlainTextEdit::textChanged, this, [this, fit] {
            m_note.setText(m_editor->toPlainText());
            fit();
        });
        m_body = m_editor;
    } else {
        auto* text = makeWrappedLabel(m_note.text(), 13, QFont::Normal, Palette::primary());
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_body = text;
    }
    m_texts->addWidget(m_body);
}

void NoteRow::setEditing(bool editing)
{
    // Rebuilding for an unchanged state would replace the open editor and lose its cursor.
    if (editing == m_editing) return;
    m_editing = editing;
    showBody();
    fillMenu();
    if (m_editor) {
        // The cursor goes after the text, where a note is usually completed.
        m_editor->moveCursor(QTextCursor::End);
        m_editor->setFocus();
    }
    // Emitted last, so that listeners find the new body, menu and editor in place.
    Q_EMIT editingChanged(editing);
}

void NoteRow::copyText() const
{
    copyPlainText(m_note.text());
}

} // namespace tavolin
