// The class table of the twenty entity kinds, made once from the current schema.
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Model/TimeEntry.h"

#include <array>

namespace tavolin {

namespace {

// The Materializing tag picks the constructor that, in classes such as Expense, calls no setter,
// so none of a new entity's starting values are written.
template <typename T> std::unique_ptr<Entity> materialize()
{
    return std::make_unique<T>(Entity::Materializing{});
}

// Leaves each constructor argument to its default: an Expense made this way is dated now with an
// amount of 0.
template <typename T> std::unique_ptr<Entity> makeNew()
{
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<Entity> (*)();
// Indexed by the number of the EntityKind, so the order must follow that enum: Expense sits at
// index 5 and must be kind 5. The entries share one pointer type, so a swapped pair still
// compiles, and a left-out entry leaves a null pointer in the last slot.
constexpr std::array<Maker, entityKindCount> makers = {
    materialize<Company>,
    materialize<Client>,
    materialize<CatalogItem>,
    materialize<Document>,
    materialize<Payment>,
    materialize<Expense>,
    materialize<BankTransaction>,
    materialize<RecurringInvoice>,
    materialize<RecurringExpense>,
    materialize<Brand>,
    materialize<TimeEntry>,
    materialize<FixedAsset>,
    materialize<Memo>,
    materialize<TaskItem>,
    materialize<ServiceLink>,
    materialize<InfoField>,
    materialize<Contact>,
    materialize<ContactNote>,
    materialize<Attachment>,
    materialize<BankAccountProfile>,
};

// Must keep the order of makers, since buildClasses reads both with one index.
constexpr std::array<Maker, entityKindCount> newMakers = {
    makeNew<Company>,
    makeNew<Client>,
    makeNew<CatalogItem>,
    makeNew<Document>,
    makeNew<Payment>,
    makeNew<Expense>,
    makeNew<BankTransaction>,
    makeNew<RecurringInvoice>,
    makeNew<RecurringExpense>,
    makeNew<Brand>,
    makeNew<TimeEntry>,
    makeNew<FixedAsset>,
    makeNew<Memo>,
    makeNew<TaskItem>,
    makeNew<ServiceLink>,
    makeNew<InfoField>,
    makeNew<Contact>,
    makeNew<ContactNote>,
    makeNew<Attachment>,
    makeNew<BankAccountProfile>,
};

std::array<EntityClass, entityKindCount> buildClasses()
{
    std::array<EntityClass, entityKindCount> classes;
    for (int index = 0; index < entityKindCount; ++index) {
        EntityClass& type = classes[index];
        type.kind = EntityKind(index);
        type.name = Schema::entityName(type.kind);
        // Needs the name set just above, as the schema is asked by name.
        type.properties = Schema::properties(type.name, Schema::currentVersion);
        for (const PropertyDescription& property : type.properties) {
            const auto target
                = property.target.isEmpty() ? std::nullopt : Schema::entityKind(property.target);
            // Appended for each property, so targetKinds[i] belongs to properties[i]. The value -1
            // covers both a property without a target and a target name that entityKind does not
            // know.
            type.targetKinds.append(target ? int(*target) : -1);
        }
        type.materialize = makers[index];
        type.make = newMakers[index];
        // Entity keeps one bit per property for the columns a save writes.
        if (type.properties.size() > 64)
            qFatal("model: %s has more than 64 properties", qPrintable(type.name));
    }
    return classes;
}

} // namespace

const EntityClass& entityClass(EntityKind kind)
{
    // Built on the first call and kept, so the references handed out stay valid while the program
    // runs.
    static const std::array<EntityClass, entityKindCount> classes = buildClasses();
    // The index is not checked: kind must lie between 0 and entityKindCount - 1.
    return classes[int(kind)];
}

} // namespace tavolin
