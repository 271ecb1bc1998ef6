// The sheets and editors in place that SectionsBench opens, types into and saves, and the search
// fields it types into, each driven as a user drives it from its section.
#pragma once

#include "BenchApplication.h"
#include "Shell/AppSection.h"

#include <QList>
#include <QString>
#include <functional>

class QDateTimeEdit;
class QDialog;
class QLineEdit;
class QWidget;

namespace tavolin::bench {

// The pause before an edit in place is saved, shortened so that the settling sees the save; an editor
// in place is given a little longer than that to save.
constexpr int autoSavePauseMs = 100;

// What the bench does while a sheet is open over the section.
using WhileOpen = std::function<void(QWidget& sheet)>;

// A sheet as the user meets it: opened from the section as a click opens it, a change typed into one
// of its fields, and its save button.
struct SheetDriver {
    // Makes what the sheet needs in the store (a record of its kind) or in the program's settings,
    // before the section opens.
    std::function<void(RunningProgram&)> prepare;
    // Brings the section's screen to where the user opens the sheet from (a document selected), for
    // the turn; not measured.
    std::function<void(RunningProgram&, int turn)> arrive;
    // Opens the sheet over the section's screen and runs `whileOpen` while it is open; the sheet is
    // closed afterwards if the bench left it open. The set-up fails when the sheet does not open.
    std::function<void(RunningProgram&, const WhileOpen&)> open;
    // Types a change into the sheet: on odd turns a change, on even ones its reverse.
    std::function<void(QWidget&, int turn)> type;
    std::function<void(QWidget&)> save;
    // Whether what the save of the turn was to write is in the store; none: the context saved is
    // enough.
    std::function<bool(RunningProgram&, int turn)> landed;
};

struct NamedSheet {
    // The section's name, followed by the sheet's when the section has more than one.
    QString name;
    AppSection section;
    SheetDriver driver;
    // False for a form that is the section's screen itself, opened by the section's own opening.
    bool opens = true;
};

// Every sheet and editor in place that a user saves from, by section.
QList<NamedSheet> sectionSheets();
// Those of the quotes and invoices sections.
QList<NamedSheet> documentSheets();

// A search field as the user meets it: on the section's screen or in a sheet opened over it.
struct SearchDriver {
    QString name;
    AppSection section;
    // Runs `typing` with the field once it shows (a sheet opened first, closed afterwards).
    std::function<void(RunningProgram&, const std::function<void(QLineEdit&)>& typing)> open;
};

QList<SearchDriver> sectionSearches();

// Helpers the drivers share.
template <typename T> T* firstOrMade(StoreContext& context, const std::function<void(T&)>& fill = {})
{
    const QList<T*> all = context.fetch<T>();
    if (!all.isEmpty()) return all.first();
    T* made = context.create<T>();
    if (fill) fill(*made);
    require(bool(context.save()), "the record the sheet opens could not be saved");
    return made;
}
template <typename View> View& screenOf(RunningProgram& program)
{
    return required(qobject_cast<View*>(program.screen()), "the section shows another screen");
}
template <typename Sheet> Sheet& sheetAs(QWidget& widget)
{
    return required(qobject_cast<Sheet*>(&widget), "another sheet opened");
}
// A sheet that the screen runs modally through `runSheet`: shown, handed to the bench, then closed as
// Escape closes it if still open. The program may run it from its event loop: a failed set-up is held
// for the bench's wait.
void runSheetsWith(std::function<void(QDialog&)>& runSheet, const WhileOpen& whileOpen);
// A sheet that the screen opens and leaves open: handed to the bench, then closed if still open.
void whileShown(QWidget* sheet, const WhileOpen& whileOpen);
// A letter added at the end on odd turns, taken away on even ones.
void typeInto(QLineEdit* field, int turn);
// A digit put in front of a number on odd turns, taken away on even ones.
void typeDigitInto(QLineEdit* field, int turn);
// A day typed whole after a click on the field's line, where the user's click lands.
void typeDate(QDateTimeEdit* field, const QDate& day);

} // namespace tavolin::bench
