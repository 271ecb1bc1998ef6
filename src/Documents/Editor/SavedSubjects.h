// The company's saved document subjects, offered beside the editor's subject field.
#pragma once

#include "Store/StoreError.h"

#include <QStringList>
#include <expected>

namespace tavolin {

class StoreContext;

namespace SavedSubjects {

// The first company's list; empty without a company (reading never creates one).
QStringList subjects(StoreContext& context);
// Stores the list on the first company, created when there is none; no save.
void update(StoreContext& context, const QStringList& subjects);

bool canSaveTitle(const QString& title, const QStringList& subjects);
// Appends the trimmed title to the list and saves; the document's title is left as typed.
std::expected<void, StoreError> saveTitle(StoreContext& context, const QString& title);

// The sheet's edits: each stores the list only when it changes (a refused rename leaves it).
void add(StoreContext& context, const QString& text);
void rename(StoreContext& context, qsizetype index, const QString& text);
void move(StoreContext& context, qsizetype index, qsizetype offset);
void remove(StoreContext& context, qsizetype index);

// A row's warning: its field holds another text than the stored subject (letter case counts).
bool showsRefusal(bool focused, const QString& text, const QString& subject);

} // namespace SavedSubjects
} // namespace tavolin
