// Stores of every older schema version open at the current one with their data kept; foreign or newer
// files are refused untouched.
#include "Store/SchemaMigration.h"

#include "LegacyStore.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Entity.h"
#include "Model/Payment.h"
#include "Store/StoreContainer.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>
#include <tuple>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Folder names of copies and the lastOpenedSchemaVersion setting are compared with this text, so
// the tests follow Schema when the current version moves on.
const QString current = Schema::versionIdentifier(Schema::currentVersion);

// Entity and property counts of every version, as each version declared them.
struct VersionCounts {
    int version;
    // Kept in the order Schema::entities must return, because the names are compared as a list. A
    // count takes in properties without a column too, since it is checked against the full size of
    // Schema::properties.
    QList<std::pair<const char*, int>> counts;
};

// The order matters: versions 2, 3 and 4 take the first four, six and seven of these through
// mid(), so an entity inserted in the middle would shift what the older versions are said to hold.
const QList<std::pair<const char*, int>> versions2to4Entities = {{"Memo", 7}, {"TaskItem", 9},
    {"ServiceLink", 10}, {"InfoField", 6}, {"Contact", 16}, {"ContactNote", 6}, {"Attachment", 5}};

// Builds the expected shape of each version from literal numbers rather than from Schema, so that
// an edit to the description which alters an older version by accident shows up as a mismatch.
// Later rows reuse earlier lists where the entities are the same.
QList<VersionCounts> declaredCounts()
{
    const QList<std::pair<const char*, int>> v1 = {{"Company", 31}, {"Client", 18}, {"CatalogItem", 7},
        {"Document", 26}, {"Payment", 13}, {"Expense", 12}, {"BankTransaction", 10}};
    // Returns a new list and leaves its arguments alone, so v1 and v5 can serve as the base of
    // several versions. The nesting of calls decides the entity order.
    auto with = [](QList<std::pair<const char*, int>> list, const QList<std::pair<const char*, int>>& more) {
        return list + more;
    };
    QList<VersionCounts> table;
    table.append({1, v1});
    // Seven entities of version 1 and the first four of the shared list make eleven, from Company
    // to InfoField.
    table.append({2, with(v1, versions2to4Entities.mid(0, 4))});
    table.append({3, with(v1, versions2to4Entities.mid(0, 6))});
    table.append({4, with(v1, versions2to4Entities)});
    // Company grows from 31 to 36, Client from 18 to 19 and Document from 26 to 31.
    // RecurringInvoice goes before the Memo group, so a new entity is not always last in the
    // order.
    const auto v5 = QList<std::pair<const char*, int>>{{"Company", 36}, {"Client", 19}, {"CatalogItem", 7},
        {"Document", 31}, {"Payment", 13}, {"Expense", 12}, {"BankTransaction", 10},
        {"RecurringInvoice", 10}};
    table.append({5, with(v5, versions2to4Entities)});
    table.append({6, with(with(v5, {{"RecurringExpense", 10}}), versions2to4Entities)});
    // Written out in full because five counts grow by one over version 6 (Document, Payment,
    // Expense and both recurring entities) and Brand is added, still ahead of the Memo group.
    table.append({7,
        with({{"Company", 36}, {"Client", 19}, {"CatalogItem", 7}, {"Document", 32}, {"Payment", 14},
                 {"Expense", 13}, {"BankTransaction", 10}, {"RecurringInvoice", 11}, {"RecurringExpense", 11},
                 {"Brand", 12}},
            versions2to4Entities)});
    // From version 8 to 16 the first eleven entities stay the same and the counts given as
    // parameters are the ones to fill in; Client, BankTransaction, TimeEntry and the recurring
    // entities are fixed at one number for that whole span.
    auto eleven = [&](int company, int catalog, int document, int payment, int expense, int brand) {
        return QList<std::pair<const char*, int>>{{"Company", company}, {"Client", 19},
            {"CatalogItem", catalog}, {"Document", document}, {"Payment", payment}, {"Expense", expense},
            {"BankTransaction", 10}, {"RecurringInvoice", 11}, {"RecurringExpense", 11}, {"Brand", brand},
            {"TimeEntry", 11}};
    };
    table.append({8, with(eleven(38, 7, 41, 15, 13, 13), versions2to4Entities)});
    table.append({9, with(eleven(42, 7, 42, 15, 13, 15), versions2to4Entities)});
    table.append({10, with(eleven(43, 7, 44, 15, 13, 15), versions2to4Entities)});
    table.append({11, with(eleven(45, 8, 44, 15, 13, 15), versions2to4Entities)});
    table.append({12, with(eleven(47, 8, 46, 15, 13, 15), versions2to4Entities)});
    // FixedAsset has to come between TimeEntry and Memo, hence the inner call: the shared list is
    // appended after it.
    table.append({13, with(with(eleven(48, 8, 46, 15, 15, 15), {{"FixedAsset", 14}}), versions2to4Entities)});
    table.append({14, with(with(eleven(52, 8, 46, 15, 19, 15), {{"FixedAsset", 14}}), versions2to4Entities)});
    table.append({15, with(with(eleven(53, 8, 46, 15, 19, 15), {{"FixedAsset", 14}}), versions2to4Entities)});
    table.append({16,
        with(with(with(eleven(53, 8, 46, 15, 19, 15), {{"FixedAsset", 14}}), versions2to4Entities),
            {{"BankAccountProfile", 9}})});
    // A client's photo, then a receipt's VAT rate and stated VAT.
    for (const auto& [version, client, payment] : {std::tuple{17, 20, 15}, std::tuple{18, 20, 17}}) {
        // A copy of the row before, so 17 starts from 16 and 18 from the finished 17. The tuples
        // state both counts each time: Client goes from 19 to 20 in version 17, and Payment from
        // 15 to 17 in version 18.
        VersionCounts counts = table.last();
        counts.version = version;
        for (auto& [entity, count] : counts.counts) {
            // The view compares characters; comparing the two char pointers directly would only
            // compare addresses.
            if (entity == std::string_view("Client")) count = client;
            if (entity == std::string_view("Payment")) count = payment;
        }
        table.append(counts);
    }
    return table;
}

} // namespace

// Checks two things for each row of the table: the number of properties per entity, and the entity
// names with their order. Expectations rather than assertions let one run report every mismatch.
TEST(SchemaHistory, EveryVersionHasTheEntitiesAndPropertiesItDeclared)
{
    for (const VersionCounts& expected : declaredCounts()) {
        QStringList names;
        for (const auto& [entity, count] : expected.counts) {
            names.append(QString::fromLatin1(entity));
            EXPECT_EQ(Schema::properties(QString::fromLatin1(entity), expected.version).size(), count)
                << entity << " in version " << expected.version;
        }
        // The model list order of version 13 onwards puts the fixed asset after the time entry; the
        // description folds by the current order, which agrees.
        EXPECT_EQ(Schema::entities(expected.version), names) << "version " << expected.version;
    }
}

// The two lists must agree position by position, not just as sets, because entities read and write
// stored values by index. A property placed differently in one of them would put a value in the
// wrong column.
TEST(SchemaHistory, TheDescriptionAtTheCurrentVersionIsTheEntityClasses)
{
    for (int index = 0; index < entityKindCount; ++index) {
        const EntityClass& type = entityClass(EntityKind(index));
        const QList<PropertyDescription> described = Schema::properties(type.name, Schema::currentVersion);
        // The loop below indexes the class's list by the size of the described one, so unequal
        // sizes must stop the test here.
        ASSERT_EQ(type.properties.size(), described.size()) << type.name.toStdString();
        for (qsizetype property = 0; property < described.size(); ++property) {
            EXPECT_EQ(type.properties.at(property).name, described.at(property).name);
            EXPECT_EQ(type.properties.at(property).type, described.at(property).type);
            EXPECT_EQ(type.properties.at(property).defaultValue, described.at(property).defaultValue);
        }
    }
    // The classes' own property lists end where the description does.
    EXPECT_EQ(int(Client::Property::recurringInvoices) + 1,
        Schema::properties(QStringLiteral("Client"), 17).size());
    // Adding one to the last enumerator gives the number of properties. Document has 46 at version
    // 17, so payments must be number 45; a property added on one side alone breaks the equality.
    EXPECT_EQ(
        int(Document::Property::payments) + 1, Schema::properties(QStringLiteral("Document"), 17).size());
    EXPECT_EQ(int(Payment::Property::bankTransactions) + 1,
        Schema::properties(QStringLiteral("Payment"), Schema::currentVersion).size());
    // Each version only adds; the one replaced form is the company's discount text default.
    for (const PropertyDescription& property : Schema::description()) {
        // An until of 0 marks a form that still stands. Any other value ends the form at some
        // version, which is allowed for one property alone.
        if (property.until == 0) continue;
        EXPECT_EQ(property.entity + u'.' + property.name, u"Company.discountText");
    }
}

// Runs the generated SQL in SQLite itself, which catches bad quoting or syntax in any statement,
// then reads a few statements as text for the details that running them would not reveal.
TEST(SchemaHistory, OneTableBuilderQuotesThroughSqliteForNewStoresAndStages)
{
    for (int version : {1, 3, 4, 15, 16, 17}) {
        sqlite3* database = nullptr;
        // Each version gets an empty in-memory database of its own, so tables of the same name
        // from another version cannot collide.
        ASSERT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
        for (const QString& sql : SchemaMigration::tableStatements(version))
            EXPECT_EQ(sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sql.toStdString() << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
    // The closing quote in the filter keeps out entities whose names merely begin the same way.
    // first() needs at least one match.
    const QString document
        = SchemaMigration::tableStatements(17).filter(QStringLiteral("TABLE \"Document\"")).first();
    // An optional reference becomes NULL when its target's row is deleted, so removing a client
    // keeps its documents.
    EXPECT_TRUE(document.contains(u"\"client\" INTEGER REFERENCES \"Client\"(pk) ON DELETE SET NULL"));
    EXPECT_TRUE(document.contains(u"\"issueDate\" REAL NOT NULL"));
    EXPECT_TRUE(document.contains(u"\"kindRaw\" TEXT NOT NULL DEFAULT 'invoice'"));
    const QString note
        = SchemaMigration::tableStatements(17).filter(QStringLiteral("TABLE \"ContactNote\"")).first();
    EXPECT_TRUE(note.contains(u"ON DELETE CASCADE"));
    // SQLite accepts a NOT NULL column in ALTER TABLE only with a default that is not NULL, so the
    // stage statement must carry the whole text.
    const QString added
        = SchemaMigration::stageStatements(5).filter(QStringLiteral("emailQuoteTemplate")).first();
    EXPECT_TRUE(added.startsWith(
        u"ALTER TABLE \"Company\" ADD COLUMN \"emailQuoteTemplate\" TEXT NOT NULL DEFAULT 'Bonjour,\n"));
    // The apostrophe of "d'un" must be doubled inside an SQL literal; single, it would end the
    // text early.
    EXPECT_TRUE(added.contains(u"devis {numero} d''un montant"));
}

namespace {

// Gives each test a temporary folder, settings held in memory and a fixed clock, so that neither
// the user's own files nor the day of the run affects the result.
class MigrationFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Lives as long as the test, so what one opening records is seen by the next. Options holds
    // its address, and containers must therefore not outlive the fixture.
    MemoryDefaults defaults;

    QString storePath() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QString copiesFolder() const { return folder.filePath(QStringLiteral("Sauvegardes")); }

    StoreContainer::Options options()
    {
        StoreContainer::Options result;
        result.storePath = storePath();
        result.copiesFolder = copiesFolder();
        result.defaults = &defaults;
        // A fixed day makes the name of the copy's folder predictable; tests below spell it out.
        result.now = QDateTime(QDate(2025, 3, 7), QTime(10, 0), QTimeZone::utc());
        return result;
    }

    // Every row of every table of `version`, by table, in the stored columns of that version.
    QHash<QString, QList<QVariantList>> snapshot(int version)
    {
        Database database(storePath(), SQLITE_OPEN_READONLY);
        QHash<QString, QList<QVariantList>> tables;
        for (const QString& entity : Schema::entities(version)) {
            // pk is not among the described properties, so it is put first by hand. The test that
            // compares the rows builds its own column list in this same order.
            QStringList columns{QStringLiteral("pk")};
            for (const PropertyDescription& property : Schema::properties(entity, version)) {
                if (property.hasColumn()) columns.append(quotedName(property.name));
            }
            tables.insert(entity,
                database.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY pk")
                                  .arg(columns.join(u','), quotedName(entity))));
        }
        return tables;
    }
};

} // namespace

// For each older version, writes a store, records its rows, lets StoreContainer update it, then
// reads the file directly to check the marker, the old values, the defaults of new columns and the
// copy made beforehand.
TEST_F(MigrationFixture, AStoreOfEveryOlderVersionOpensAtTheCurrentOneWithEveryRowKept)
{
    for (int version = 1; version < Schema::currentVersion; ++version) {
        SCOPED_TRACE(version);
        // Every round uses the same paths, and the copy's folder is named after the day and the
        // current version, so a copy left by the previous round could pass for this one's.
        QFile::remove(storePath());
        QDir(copiesFolder()).removeRecursively();
        ASSERT_TRUE(writeLegacyStore(storePath(), version));
        // Rows and digest are taken before opening because the update changes this file in place.
        const auto before = snapshot(version);
        const QByteArray original = fileDigest(storePath());
        {
            // The inner block closes the container before the file is read directly and digested
            // below.
            auto container = StoreContainer::open(options());
            ASSERT_TRUE(container) << container.error().message().toStdString();
            EXPECT_EQ((*container)->openedVersion(), version);
            EXPECT_EQ((*container)->context().fetch<Document>().size(), 2);
            ASSERT_EQ((*container)->context().fetch<Client>().size(), 2);
            EXPECT_EQ((*container)->context().fetch<Document>().first()->client(),
                (*container)->context().fetch<Client>().first());
        }
        Database database(storePath(), SQLITE_OPEN_READONLY);
        EXPECT_EQ(database.value(QStringLiteral("PRAGMA user_version")).toInt(), Schema::currentVersion);
        EXPECT_EQ(database.value(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
        // foreign_key_check lists one row per reference without a target, so an empty result means
        // none was lost.
        EXPECT_TRUE(database.rows(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());

        // Old columns keep their values; new columns hold their version's declared default; new tables are
        // empty.
        for (const QString& entity : Schema::entities(Schema::currentVersion)) {
            const QList<QVariantList> rows
                = database.rows(QStringLiteral("SELECT * FROM %1 ORDER BY pk").arg(quotedName(entity)));
            if (!before.contains(entity)) {
                EXPECT_TRUE(rows.isEmpty()) << entity.toStdString();
                continue;
            }
            const QList<QVariantList> kept = before.value(entity);
            // Rows are paired by index below, which only makes sense when both sides have the same
            // number.
            ASSERT_EQ(rows.size(), kept.size()) << entity.toStdString();
            QStringList columns;
            for (const QVariantList& column :
                database.rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(entity)))
                columns.append(column.first().toString());
            // Built the same way as in snapshot(), so one index serves both this list and a kept
            // row.
            QStringList oldColumns{QStringLiteral("pk")};
            for (const PropertyDescription& property : Schema::properties(entity, version)) {
                if (property.hasColumn()) oldColumns.append(property.name);
            }
            for (int row = 0; row < rows.size(); ++row) {
                for (int column = 0; column < oldColumns.size(); ++column)
                    EXPECT_EQ(
                        rows.at(row).at(columns.indexOf(oldColumns.at(column))), kept.at(row).at(column))
                        << entity.toStdString() << "." << oldColumns.at(column).toStdString();
                for (const PropertyDescription& property :
                    Schema::properties(entity, Schema::currentVersion)) {
                    if (!property.hasColumn() || oldColumns.contains(property.name)) continue;
                    const QVariant value = rows.at(row).at(columns.indexOf(property.name));
                    const QString where = entity + u'.' + property.name;
                    // An optional column added to existing rows has to be NULL, which reads back
                    // as an invalid QVariant.
                    if (property.optional) {
                        EXPECT_FALSE(value.isValid()) << where.toStdString();
                    } else if (property.type == ValueType::text) {
                        EXPECT_EQ(value.toString(), property.defaultValue.value.toString())
                            << where.toStdString();
                    } else if (property.type == ValueType::integer || property.type == ValueType::boolean) {
                        EXPECT_EQ(value.toLongLong(), property.defaultValue.value.toLongLong())
                            << where.toStdString();
                    } else {
                        // What remains must be a list stored as JSON, empty in old rows. A new
                        // required column of another type, a date for instance, would fail here
                        // and need its own branch.
                        EXPECT_EQ(value.toString(), u"[]") << where.toStdString();
                    }
                }
            }
        }
        // The way back: a copy of the file as it was, named by the day and the version it leads to.
        const QString copy = copiesFolder() + QStringLiteral("/2025-03-07-avant-schema-") + current
            + QStringLiteral("/Zurevi.store");
        // The old marker shows that the copy was taken before the update, not after it.
        Database copied(copy, SQLITE_OPEN_READONLY);
        EXPECT_EQ(copied.value(QStringLiteral("PRAGMA user_version")).toInt(), version);
        EXPECT_EQ(copied.value(QStringLiteral("SELECT count(*) FROM \"Document\"")).toInt(), 2);
        EXPECT_EQ(defaults.string(QStringLiteral("lastOpenedSchemaVersion")), current);
        EXPECT_NE(fileDigest(storePath()), original);
    }
}

// Compares the result of running all stages from version 1 with tables made in one go, so the two
// ways of building a schema cannot drift apart.
TEST_F(MigrationFixture, AMigratedStoreHasTheTablesOfANewOne)
{
    ASSERT_TRUE(writeLegacyStore(storePath(), 1));
    ASSERT_TRUE(SchemaMigration::migrate(storePath(), 1));
    const QString fresh = folder.filePath(QStringLiteral("new.store"));
    ASSERT_TRUE(StoreContext::open(fresh));
    Database migrated(storePath(), SQLITE_OPEN_READONLY), made(fresh, SQLITE_OPEN_READONLY);
    for (const QString& entity : Schema::entities(Schema::currentVersion)) {
        const QString sql = QStringLiteral(
            "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('%1') ORDER BY name")
                                .arg(entity);
        QList<QVariantList> a = migrated.rows(sql), b = made.rows(sql);
        // The one replaced default keeps the declaration the table had when its column was added.
        if (entity == u"Company") {
            // Removed from both lists, so the rest of Company is still compared.
            for (auto* rows : {&a, &b})
                rows->erase(
                    std::remove_if(rows->begin(), rows->end(),
                        [](const QVariantList& row) { return row.first().toString() == u"discountText"; }),
                    rows->end());
        }
        EXPECT_EQ(a, b) << entity.toStdString();
    }
}

// The indexes kept for reading speed carry no version: a store updated, or written by a program that
// had none, gets them when opened, and its marker and rows stay as they were.
TEST_F(MigrationFixture, OpeningAStoreAddsTheReadingIndexesANewOneHas)
{
    ASSERT_TRUE(writeLegacyStore(storePath(), 1));
    ASSERT_TRUE(SchemaMigration::migrate(storePath(), 1));
    // Taken after the update and before opening, so a difference could only come from the opening
    // itself.
    const auto rowsBefore = snapshot(Schema::currentVersion);
    const QString fresh = folder.filePath(QStringLiteral("new.store"));
    ASSERT_TRUE(StoreContext::open(fresh));
    ASSERT_TRUE(StoreContext::open(storePath()));
    Database opened(storePath(), SQLITE_OPEN_READONLY), made(fresh, SQLITE_OPEN_READONLY);
    const QString indexes
        = QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name");
    EXPECT_EQ(opened.rows(indexes), made.rows(indexes));
    // Names one index outright: the comparison above would also succeed if neither store had it.
    EXPECT_EQ(
        opened.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'Document_listed'")).size(),
        1);
    EXPECT_EQ(
        opened.rows(QStringLiteral("PRAGMA user_version")).first().first().toInt(), Schema::currentVersion);
    EXPECT_EQ(snapshot(Schema::currentVersion), rowsBefore);
}

// The first opening makes the store, the second must leave it identical byte for byte and make no
// copy.
TEST_F(MigrationFixture, AStoreAtTheCurrentVersionOpensWithNoChangeAtAll)
{
    {
        ASSERT_TRUE(StoreContainer::open(options()));
    }
    defaults.setValue(QStringLiteral("lastOpenedSchemaVersion"), current);
    const QByteArray before = fileDigest(storePath());
    {
        ASSERT_TRUE(StoreContainer::open(options()));
    }
    EXPECT_EQ(fileDigest(storePath()), before);
    EXPECT_FALSE(QFileInfo::exists(copiesFolder() + QStringLiteral("/2025-03-07-avant-schema-") + current));
}

TEST_F(MigrationFixture, FilesThatAreNotAStoreOfAKnownVersionAreRefusedUntouched)
{
    // make() writes the file at the path it is given, and error is what opening that file must
    // report.
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        StoreOpenError error;
    };
    const QList<Case> cases = {
        {"a newer store",
            [](const QString& path) {
                writeLegacyStore(path, Schema::currentVersion, 1);
                Database(path).execute(
                    QStringLiteral("PRAGMA user_version = %1").arg(Schema::currentVersion + 1));
            },
            StoreOpenError::newerVersion},
        {"an unmarked database",
            [](const QString& path) {
                // A database that never set user_version reports 0, which no store has.
                Database(path).execute(QStringLiteral("CREATE TABLE notes (text TEXT)"));
            },
            StoreOpenError::unmarked},
        {"a text file",
            [](const QString& path) {
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                // Eighty times 63 bytes is 5,040 bytes, well past the 100-byte header by which
                // SQLite recognises its files.
                file.write(QByteArray("Ceci n'est pas une base de données, mais un texte assez long.\n")
                               .repeated(80));
            },
            StoreOpenError::notADatabase},
        {"a marker that does not match the tables",
            [](const QString& path) {
                writeLegacyStore(path, 7, 1);
                // Version 5 is a known marker, so the number alone gives no reason to refuse; the
                // tables of version 7, with Brand among them, do.
                Database(path).execute(QStringLiteral("PRAGMA user_version = 5"));
            },
            StoreOpenError::tablesDoNotMatch},
        {"a negative marker",
            [](const QString& path) {
                writeLegacyStore(path, 3, 1);
                Database(path).execute(QStringLiteral("PRAGMA user_version = -3"));
            },
            StoreOpenError::unmarked},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        QFile::remove(storePath());
        refused.make(storePath());
        const QByteArray before = fileDigest(storePath());
        // Two empty digests would compare equal and prove nothing.
        ASSERT_FALSE(before.isEmpty());
        const auto container = StoreContainer::open(options());
        ASSERT_FALSE(container);
        EXPECT_EQ(container.error().error, refused.error);
        EXPECT_FALSE(container.error().message().isEmpty());
        EXPECT_EQ(fileDigest(storePath()), before);
        EXPECT_FALSE(QFileInfo::exists(storePath() + QStringLiteral("-wal")));
    }
    // Checked once after the loop: no case removes the folder, so a copy made by any of them would
    // still be here.
    EXPECT_FALSE(QFileInfo::exists(copiesFolder()));
}

// An update must not begin without its way back, even when the settings already name the current
// version.
TEST_F(MigrationFixture, WhenTheCopyBeforeAnUpdateFailsTheStoreIsNotUpdated)
{
    ASSERT_TRUE(writeLegacyStore(storePath(), 9));
    // The copies folder cannot be made: a file stands in its place.
    QFile blocker(copiesFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    defaults.setValue(QStringLiteral("lastOpenedSchemaVersion"), current); // settings say nothing to copy
    const QByteArray before = fileDigest(storePath());
    const auto container = StoreContainer::open(options());
    ASSERT_FALSE(container);
    EXPECT_EQ(container.error().error, StoreOpenError::copyFailed);
    EXPECT_TRUE(container.error().message().contains(u"copie"));
    EXPECT_EQ(fileDigest(storePath()), before);
}

TEST_F(MigrationFixture, AFailedStageLeavesTheStoreAsItWas)
{
    ASSERT_TRUE(writeLegacyStore(storePath(), 14));
    // A view holding the name of the table that version 16 makes: stage 15 runs, then stage 16 fails.
    ASSERT_TRUE(
        Database(storePath()).execute(QStringLiteral("CREATE VIEW \"BankAccountProfile\" AS SELECT 1")));
    // Taken once the view is in place, since creating it changes the file too.
    const QByteArray before = fileDigest(storePath());
    const auto migrated = SchemaMigration::migrate(storePath(), 14);
    ASSERT_FALSE(migrated);
    EXPECT_EQ(migrated.error().error, StoreOpenError::migrationFailed);
    EXPECT_EQ(fileDigest(storePath()), before);
    Database database(storePath(), SQLITE_OPEN_READONLY);
    EXPECT_EQ(database.value(QStringLiteral("PRAGMA user_version")).toInt(), 14);
    // Version 15 takes Company from 52 to 53 properties. The absence of closures shows that the
    // stage which had succeeded was undone together with the one that failed.
    EXPECT_TRUE(
        database.rows(QStringLiteral("SELECT 1 FROM pragma_table_info('Company') WHERE name = 'closures'"))
            .isEmpty());
}

TEST_F(MigrationFixture, ANewStoreIsPrivateToTheUser)
{
    ASSERT_TRUE(StoreContainer::open(options()));
    // Masks the read and write bits of the group and of others, which must all be off; execute
    // bits are not looked at.
    EXPECT_EQ(QFileInfo(storePath()).permissions()
            & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
        QFile::Permissions());
}
