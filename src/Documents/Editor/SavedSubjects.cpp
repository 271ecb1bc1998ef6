/*
 * Reads and edits the list of subjects kept on the first company. Each edit takes a fresh copy of
 * the list, changes it through the label helpers and passes it to update, which writes only a list
 * that differs. The changes stay pending in the store context, except in saveTitle, which also
 * saves.
 */
#include "Documents/Editor/SavedSubjects.h"

#include "Documents/Editor/EditorServices.h"
#include "Foundation/Trimming.h"
#include "Model/Company.h"
#include "Store/StoreContext.h"

namespace tavolin::SavedSubjects {

QStringList subjects(StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    return companies.isEmpty() ? QStringList() : companies.first()->documentSubjects();
}

void update(StoreContext& context, const QStringList& list)
{
    // Unlike subjects, this lookup creates a company when none exists, so there is one to write
    // to.
    Company* company = DocumentWorkflow::currentCompany(context);
    if (company->documentSubjects() != list) company->setDocumentSubjects(list);
}

bool canSaveTitle(const QString& title, const QStringList& list)
{
    return isNewUniqueLabel(title, list);
}

std::expected<void, StoreError> saveTitle(StoreContext& context, const QString& title)
{
    update(context, addingLabel(title, subjects(context)));
    return context.save();
}

void add(StoreContext& context, const QString& text)
{
    const QStringList list = subjects(context);
    if (isNewUniqueLabel(text, list)) update(context, addingLabel(text, list));
}

void rename(StoreContext& context, qsizetype index, const QString& text)
{
    const QStringList list = subjects(context);
    const QStringList renamed = replacingLabel(index, text, list);
    if (renamed != list) update(context, renamed);
}

void move(StoreContext& context, qsizetype index, qsizetype offset)
{
    const QStringList list = subjects(context);
    const QStringList moved = movingLabel(index, offset, list);
    if (moved != list) update(context, moved);
}

void remove(StoreContext& context, qsizetype index)
{
    QStringList list = subjects(context);
    // The index is tested first because removeAt requires a valid position.
    if (index < 0 || index >= list.size()) return;
    list.removeAt(index);
    update(context, list);
}

bool showsRefusal(bool focused, const QString& text, const QString& subject)
{
    // Blanks around the text do not count: "Devis " matches a stored "Devis", while "devis" shows
    // the warning as long as the field has focus.
    return focused && trimmedWhitespace(text) != subject;
}

} // namespace tavolin::SavedSubjects
