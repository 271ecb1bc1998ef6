// Small pieces shared by the clients, catalogue and contacts screens.
#pragma once

#include "Store/StoreError.h"
#include "UI/Labels.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <expected>
#include <functional>
#include <optional>

class QBoxLayout;
class QDialog;
class QVBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

namespace tavolin {

class StoreContext;
class WindowSearchField;

// Applies a search field's text once the typing pauses, so that a long list is filtered once per
// word rather than once per letter; an emptied field applies at once (everyone shows again).
class TypingPause : public QObject {
public:
    static constexpr int defaultPauseMs = 180;

    TypingPause(WindowSearchField& field, std::function<void(const QString&)> apply, QObject* parent);
    // Shows `text` in the field and applies it at once.
    void setText(const QString& text);

    // How long the typing must pause; benchmarks leave the wait out.
    int pauseMs = defaultPauseMs;

private:
    void typed(const QString& text);

    WindowSearchField& m_field;
    std::function<void(const QString&)> m_apply;
    QTimer m_timer;
};

// A failed save is never silent: the store's message in an alert over the view. True when saved.
bool reportSave(QWidget* view, const std::expected<void, StoreError>& result);

// A vertical scroll area without frame on the screen background, and its content column.
QScrollArea* makeScrollColumn(
    QWidget* parent, QBoxLayout*& column, int left, int top, int right, int bottom, int spacing);

// A card that runs an action when clicked, with the hover lift in `tint`.
class ClickableCard : public PremiumCard {
public:
    ClickableCard(qreal cornerRadius, std::function<void()> action, const QColor& tint,
        std::optional<QColor> highlighted = {});

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space and Return run the action; the arrows move to the card beside it.
    void keyPressEvent(QKeyEvent* event) override;
    // A card not named by its screen is named by what it says, as a button by its text.
    bool event(QEvent* event) override;

private:
    std::function<void()> m_action;
};

// The save after a pause in a record's sheet: nothing while the record lacks its name (a new one is left
// for its close to discard, an existing one for its close to refuse), nothing when nothing changed, a
// failure shown as the close shows it. `beforeSave` runs only when something is saved (a stamp).
void autoSaveNamedRecord(
    QWidget* sheet, StoreContext& context, bool named, const std::function<void()>& beforeSave = {});

// Saves the store and closes the sheet whatever the result; a failure is reported over the screen
// behind it, and the changes stay in the context for the next save.
void saveAndClose(QDialog* sheet, const std::expected<void, StoreError>& saved);

// Removes and deletes every item of a layout.
void clearLayout(QBoxLayout* layout);

} // namespace tavolin
