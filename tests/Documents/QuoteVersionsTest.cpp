// Quote versions: each version's place in its chain and the version it replaced, worked out once for
// the whole store and kept until a document changes.
#include "Documents/Engine/QuoteVersions.h"

#include "Documents/Engine/DocumentWorkflow.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace tavolin {
namespace {

// One document of a case: its name, what it is, the name of the document it names as its source ("?" for
// an identifier no document has), and the number and previous version it must read with.
struct Entry {
    // Key of the document within its case; source and previous refer to it.
    const char* name;
    const char* kind;
    // A numbered entry gets the same number as the others, so chains can only be told apart by
    // their sources. Without one the document stays a draft.
    bool numbered;
    const char* source;
    int number;
    // Null when no earlier version can be shown, which may go with a number above 1.
    const char* previous;
};

struct Case {
    const char* name;
    QList<Entry> entries;
};

// Builds the documents of a case in a store and finds them again by name. It keeps a reference to
// the context and plain pointers to its documents, so the context must outlive it.
class Chains {
public:
    explicit Chains(StoreContext& context)
        : m_context(context)
    { }

    void add(const QList<Entry>& entries)
    {
        // All documents are made before any source is set, since an entry may name a later one or
        // itself: in the loop case "a" names "b", which comes after it.
        for (const Entry& entry : entries) {
            Document* document = m_context.create<Document>();
            document->setKindRaw(QString::fromLatin1(entry.kind));
            if (entry.numbered) document->setNumber(QStringLiteral("D-2026-0001"));
            m_byName[entry.name] = document;
        }
        for (const Entry& entry : entries) {
            if (!entry.source) continue;
            // A fresh random identifier stands for a source that is in no store.
            m_byName[entry.name]->setSourceID(
                std::string(entry.source) == "?" ? QUuid::createUuid() : m_byName.at(entry.source)->id());
        }
    }

    // An unknown name throws instead of adding a null document to the map.
    Document* operator[](const std::string& name) const { return m_byName.at(name); }

private:
    StoreContext& m_context;
    std::map<std::string, Document*> m_byName;
};

TEST(QuoteVersionsTest, VersionsNumberAlongTheirChains)
{
    // In the loop, "a" counts itself and "b" and stops on meeting "a" again, which gives 2; "tail"
    // adds its own step for 3; "self" stays at 1 and has no other version before it than itself. A
    // draft reads 1 without a previous version even though it names a source, yet "after", which
    // names the draft, reads 2. An invoice used as a source also counts as one step, but is not
    // given as the previous version.
    const QList<Case> cases{
        {"a first version and two revisions",
            {{"v1", "quote", true, nullptr, 1, nullptr}, {"v2", "quote", true, "v1", 2, "v1"},
                {"v3", "quote", true, "v2", 3, "v2"}}},
        {"a loop counts once around, a version leading into it adds its own steps",
            {{"a", "quote", true, "b", 2, "b"}, {"b", "quote", true, "a", 2, "a"},
                {"tail", "quote", true, "a", 3, "a"}, {"self", "quote", true, "self", 1, "self"}}},
        {"a source no document has still counts as a version before",
            {{"orphan", "quote", true, "?", 2, nullptr}}},
        {"an unnumbered quote ends the chain it stands in",
            {{"first", "quote", true, nullptr, 1, nullptr}, {"draft", "quote", false, "first", 1, nullptr},
                {"after", "quote", true, "draft", 2, "draft"}}},
        {"only quotes have versions",
            {{"quote", "quote", true, nullptr, 1, nullptr}, {"invoice", "invoice", true, "quote", 1, nullptr},
                {"fromInvoice", "quote", true, "invoice", 2, nullptr}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto context = StoreContext::inMemory();
        Chains chains(*context);
        chains.add(c.entries);
        // Built once the sources are set, from all documents of the store. The free functions,
        // which take the context instead, must give the same answers.
        const QuoteVersions whole(context->fetch<Document>());
        for (const Entry& entry : c.entries) {
            SCOPED_TRACE(entry.name);
            const Document& document = *chains[entry.name];
            // The null test comes first because the lookup takes a std::string, which cannot be
            // made from a null pointer.
            Document* previous = entry.previous ? chains[entry.previous] : nullptr;
            EXPECT_EQ(whole.number(document), entry.number);
            EXPECT_EQ(whole.previous(document), previous);
            EXPECT_EQ(versionNumber(document, *context), entry.number);
            EXPECT_EQ(previousVersion(document, *context), previous);
        }
    }
}

TEST(QuoteVersionsTest, LongChainsAmongManyFamiliesNumberInOrder)
{
    // 300 versions of one quote and 200 families of 5, made in a shuffled order.
    auto context = StoreContext::inMemory();
    QList<QList<Document*>> families;
    QList<Document*> made;
    for (int family = 0; family < 201; ++family) {
        families.append(QList<Document*>());
        // 300 + 200 × 5 makes 1300 documents. The versions of a family have one number in common.
        for (int version = 0; version < (family == 0 ? 300 : 5); ++version) {
            Document* document = context->create<Document>();
            document->setKindRaw(QStringLiteral("quote"));
            document->setNumber(QStringLiteral("D-%1").arg(family));
            families.last().append(document);
            made.append(document);
        }
    }
    std::shuffle(made.begin(), made.end(), *QRandomGenerator::global());
    // The first version of each family keeps no source, so it must read as number 1 with nothing
    // before it.
    for (const QList<Document*>& family : families) {
        for (qsizetype version = 1; version < family.size(); ++version)
            family[version]->setSourceID(family[version - 1]->id());
    }
    for (const QList<Document*>& family : families) {
        for (qsizetype version = 0; version < family.size(); ++version) {
            // The index starts at 0 and the version number at 1: the last of the long family, at
            // index 299, must read 300.
            ASSERT_EQ(versionNumber(*family[version], *context), version + 1);
            ASSERT_EQ(previousVersion(*family[version], *context), version ? family[version - 1] : nullptr);
        }
    }
}

TEST(QuoteVersionsTest, KeptNumbersFollowChangesToTheDocuments)
{
    auto context = StoreContext::inMemory();
    Chains chains(*context);
    chains.add({{"v1", "quote", true, nullptr, 1, nullptr}, {"v2", "quote", true, "v1", 2, "v1"},
        {"v3", "quote", true, "v2", 3, "v2"}});
    // Saves the state that the rollback further down returns to.
    ASSERT_TRUE(context->save());
    // This first reading works the numbers out, so the later ones show whether kept numbers are
    // renewed.
    EXPECT_EQ(versionNumber(*chains["v3"], *context), 3);

    // Another store read meanwhile on the same thread does not stand in for this one.
    auto other = StoreContext::inMemory();
    Chains elsewhere(*other);
    elsewhere.add({{"w1", "quote", true, nullptr, 1, nullptr}, {"w2", "quote", true, "w1", 2, "w1"}});
    EXPECT_EQ(versionNumber(*elsewhere["w2"], *other), 2);
    EXPECT_EQ(versionNumber(*chains["v3"], *context), 3);

    // Without a source v2 starts a chain of its own, so v3 drops from 3 to 2. The change counts
    // before it is saved.
    chains["v2"]->setSourceID(std::nullopt);
    EXPECT_EQ(versionNumber(*chains["v3"], *context), 2);
    // The rollback gives v2 its source back, and the numbers must follow that too.
    context->rollback();
    EXPECT_EQ(versionNumber(*chains["v3"], *context), 3);
    // v3 still names the removed v2. As with any source no document has, it counts as one step,
    // hence 2, but there is no previous version to return.
    context->remove(chains["v2"]);
    EXPECT_EQ(versionNumber(*chains["v3"], *context), 2);
    EXPECT_EQ(previousVersion(*chains["v3"], *context), nullptr);
}

} // namespace
} // namespace tavolin
