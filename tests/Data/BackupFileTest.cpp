// The backup file: every entity written and restored to the bit, and the refusals of bad files.
#include "Data/BackupFile.h"

#include "BackupTestData.h"
#include "Data/BackupService.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/EncryptedArchive.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/UserDefaults.h"
#include "Model/Entity.h"
#include "Store/StoreContext.h"
#include "Store/SyncCleanup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tavolin;
using namespace tavolin::testing;

// Fills one store, encodes it, decodes the bytes and restores them over a second store, then opens
// both files afresh and compares them. Encoding, decoding and restoring are thus checked as one
// chain, and a value lost at one step shows as a difference at the end.
TEST(BackupFile, EveryEntityComesBackToTheBitThroughAFileAndARestore)
{
    QTemporaryDir folder;
    // open gives a result that wraps a pointer, so a context is reached with two dereferences once
    // the result has been checked. StoreContext::inMemory, used in the next test, gives the
    // pointer directly.
    auto source = StoreContext::open(folder.filePath(QStringLiteral("source.store")));
    ASSERT_TRUE(source);
    fillStore(**source);

    const auto bytes = BackupService::encodeStore(**source, QStringLiteral("1.2/3"));
    ASSERT_TRUE(bytes) << bytes.error().message().toStdString();
    // The header is plain text ahead of the deflated JSON and ends in a bare line feed. A carriage
    // return before it makes the file unrecognisable, as a case further down shows.
    ASSERT_TRUE(bytes->startsWith("TAVOLIN-SAUVEGARDE-1\n"));
    const auto document = BackupFormat::decode(*bytes);
    ASSERT_TRUE(document) << document.error().message().toStdString();
    EXPECT_EQ(document->appVersion, QStringLiteral("1.2/3"));
    EXPECT_EQ(document->schemaVersion, Schema::versionIdentifier(Schema::currentVersion));

    // The target holds data of its own, all of which the restore replaces.
    const QString targetPath = folder.filePath(QStringLiteral("target.store"));
    {
        // The inner block ends this context's life before the file is opened again below, so the
        // comparison cannot be served from objects it still holds.
        auto target = StoreContext::open(targetPath);
        ASSERT_TRUE(target);
        fillStore(**target);
        MemoryDefaults defaults;
        const auto outcome = BackupService::restore(*document, **target, defaults,
            {folder.filePath(QStringLiteral("Sauvegardes")), QDateTime::currentDateTimeUtc(), false});
        ASSERT_TRUE(outcome) << outcome.error().message().toStdString();
        // The copy made before the data is replaced is a folder, not a single file, and its suffix
        // tells it apart as one made ahead of a restore.
        EXPECT_TRUE(QFileInfo(outcome->safetyCopy).isDir());
        EXPECT_TRUE(outcome->safetyCopy.endsWith(QStringLiteral("-avant-restauration")));
        // Both sides are arrays of counts indexed by int(EntityKind), so one comparison covers the
        // whole set of classes.
        EXPECT_EQ(outcome->restored, document->counts());
        // Fixed numbers on top of the comparison above: two arrays of zeros would be equal too,
        // and these lines prove that records really went through.
        EXPECT_EQ(outcome->restored[int(EntityKind::document)], 2);
        EXPECT_EQ(outcome->restored[int(EntityKind::client)], 2);
    }
    // Read again from disk: what was stored, not what the context remembers.
    auto reopened = StoreContext::open(targetPath);
    ASSERT_TRUE(reopened);
    // The source is read again from its file as well, so both sides of the comparison have made
    // the same trip through the disk.
    auto sourceAgain = StoreContext::open(folder.filePath(QStringLiteral("source.store")));
    ASSERT_TRUE(sourceAgain);
    expectSameStores(**sourceAgain, **reopened);
}

// Builds a backup by hand with most keys left out and restores it into an empty store. What a
// record does not say must keep the value its constructor gave, and links are resolved through the
// id text.
TEST(BackupFile, ARecordHoldingOnlySomeKeysKeepsTheConstructorsValuesAndLinksByIdInEitherCase)
{
    QJsonObject root = minimalDocument();
    const QString clientId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    // The client's id is written in lower case here, while the document below refers to it in
    // upper case. Comparing the two as plain text would lose the link.
    root["clients"] = QJsonArray{QJsonObject{{"id", clientId.toLower()}, {"name", "Premier"}},
        QJsonObject{{"id", "7F9619FF-8B86-D011-B42D-00C04FC964FF"}, {"name", "Second"}}};
    // The first document has a client that exists and a line with nothing but a label. The second
    // names an id that no record carries and gives null for its number, so both must come back
    // without a value.
    root["documents"]
        = QJsonArray{QJsonObject{{"clientID", clientId}, {"lines", QJsonArray{QJsonObject{{"label", "L"}}}}},
            QJsonObject{{"clientID", "00000000-0000-0000-0000-000000000001"}, {"number", QJsonValue::Null}}};
    root["companies"] = QJsonArray{QJsonObject{}};
    // A file without this array is still accepted, and hasFixedAssets records its absence. The
    // array is an exception: a file without contactNotes is refused in the next test.
    root.remove("fixedAssets");
    // An unknown key at the top level, with a value of any shape, is passed over by decode rather
    // than refused.
    root.insert("somethingNew", QJsonArray{1, 2});
    const auto document = BackupFormat::decode(fileOf(root));
    ASSERT_TRUE(document) << document.error().message().toStdString();
    EXPECT_FALSE(document->hasFixedAssets);

    auto context = StoreContext::inMemory();
    MemoryDefaults defaults;
    const auto outcome = BackupService::restore(*document, *context, defaults, {});
    ASSERT_TRUE(outcome) << outcome.error().message().toStdString();
    // The braces set each count to zero, so the comparison also proves that classes not named
    // below had nothing restored.
    std::array<qint64, entityKindCount> restored{};
    restored[int(EntityKind::company)] = 1;
    restored[int(EntityKind::client)] = 2;
    restored[int(EntityKind::document)] = 2;
    EXPECT_EQ(outcome->restored, restored);
    // The business comes back whole: the welcome dialog is not offered at the next start.
    EXPECT_TRUE(defaults.boolean(QStringLiteral("onboardingDone")));

    // The checks below count on the documents coming back in the order of the file's array: index
    // 0 is the one with the client and the line.
    const QList<Entity*> documents = *context->fetchAll(EntityKind::document);
    ASSERT_EQ(documents.size(), 2);
    // Looks a property up by its name and reads the stored value at the same index. A name the
    // entity does not have gives an invalid QVariant, which looks the same as an empty value, so
    // the names given to the isValid checks must be spelled exactly.
    auto at = [&](const Entity* entity, const char* name) {
        const auto& properties = entity->properties();
        for (int index = 0; index < properties.size(); ++index) {
            if (properties[index].name == QLatin1String(name)) return entity->storedValue(index);
        }
        return QVariant();
    };
    // None of these three keys is in the record, so the texts come from the constructor and not
    // from the file.
    EXPECT_EQ(at(documents[0], "kindRaw").toString(), QStringLiteral("invoice"));
    EXPECT_EQ(at(documents[0], "statusRaw").toString(), QStringLiteral("draft"));
    EXPECT_EQ(at(documents[0], "currencyCode").toString(), QStringLiteral("EUR"));
    const auto lines = at(documents[0], "lines").value<QList<DocumentLine>>();
    ASSERT_EQ(lines.size(), 1);
    // The line held nothing but its label. Its quantity falls back to 1000 thousandths, that is 1,
    // and its unit to the default text, so defaults apply inside nested lines as they do in
    // records.
    EXPECT_EQ(lines[0].quantityMilli, 1000);
    EXPECT_EQ(lines[0].unit, QStringLiteral("unité"));
    const Entity* client = at(documents[0], "client").value<Entity*>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(at(client, "name").toString(), QStringLiteral("Premier")); // ids read in either case
    // A link to an id that is in no record is left empty. It neither makes the restore fail nor
    // attaches the document to some other client.
    EXPECT_FALSE(at(documents[1], "client").isValid());
    EXPECT_FALSE(at(documents[1], "number").isValid());
}

// Runs a table of bad files through both readers, decode and preview, and compares the kind of
// error and the place it names. A new way to refuse a file belongs in the table, so that both
// readers are held to it.
TEST(BackupFile, BadFilesAreRefusedWithTheirReason)
{
    // Puts an empty record before the bad one. The empty one must be accepted, and the bad one is
    // then the second, which is why the message checked below says n° 2.
    auto withRecord = [](const char* array, const QJsonObject& record) {
        QJsonObject root = minimalDocument();
        root[QLatin1String(array)] = QJsonArray{QJsonObject{}, record};
        return fileOf(root);
    };
    QJsonObject noNotes = minimalDocument();
    noNotes.remove("contactNotes");
    QJsonObject newer = minimalDocument();
    newer["format"] = 2;
    QJsonObject half = minimalDocument();
    // JSON has one type for numbers, so 1.5 is well-formed text. It must be refused as damaged and
    // not be rounded down to format 1.
    half["format"] = 1.5;
    const QByteArray json = QJsonDocument(minimalDocument()).toJson(QJsonDocument::Compact);
    // qCompress puts a four-byte length before its zlib stream, and mid(4) takes it off. What is
    // left still has the zlib header and checksum, whereas the format wants the raw deflate
    // stream, so this must fail although the data inside is sound.
    const QByteArray zlibWrapped = BackupFormat::magic() + qCompress(json).mid(4);
    const QByteArray good = fileOf(minimalDocument());
    const QJsonObject snapshotWithoutSiren{{"name", "A"}, {"contactName", ""}, {"isCompany", true}};
    QJsonObject snapshotWithBadLogo = PartySnapshot().toJson();
    // The padding sign stands before a data character, which strict Base64 does not allow. The
    // rest of the snapshot is valid, so the logo alone causes the refusal.
    snapshotWithBadLogo.insert(u"logoData", QStringLiteral("QQ=A"));

    // array and key are the place the error must name. Both stay empty when the fault concerns the
    // file as a whole rather than a record.
    struct Case {
        const char* name;
        QByteArray bytes;
        BackupError::Kind kind;
        QString array;
        QString key;
    };
    // An intact header followed by bad contents is damaged, while a header with a carriage return
    // or in lower case is notABackup. Past that, badValue tells where: a missing array is given as
    // the key with no array name, a record that is no object as the array with no key, and a bad
    // nested value, such as a closure or a snapshot, by the outer property that holds it. Paths in
    // file names have a kind of their own, badFileName.
    const QList<Case> cases = {
        {"header only", BackupFormat::magic(), BackupError::damaged, {}, {}},
        {"carriage return", "TAVOLIN-SAUVEGARDE-1\r\n" + rawDeflate(json), BackupError::notABackup, {}, {}},
        {"lower case", "tavolin-sauvegarde-1\n" + rawDeflate(json), BackupError::notABackup, {}, {}},
        {"zlib wrapper", zlibWrapped, BackupError::damaged, {}, {}},
        {"truncated", good.left(good.size() - 3), BackupError::damaged, {}, {}},
        {"not json", plainFile("{\"format\":1,"), BackupError::damaged, {}, {}},
        {"format not whole", fileOf(half), BackupError::damaged, {}, {}},
        {"newer format", fileOf(newer), BackupError::newerFormat, {}, {}},
        {"array missing", fileOf(noNotes), BackupError::badValue, {}, "contactNotes"},
        {"text for a number", withRecord("companies", {{"paymentTermDays", "30"}}), BackupError::badValue,
            "companies", "paymentTermDays"},
        {"fraction for cents", withRecord("payments", {{"amountCents", 12.5}}), BackupError::badValue,
            "payments", "amountCents"},
        {"bad uuid", withRecord("payments", {{"documentID", "nope"}}), BackupError::badValue, "payments",
            "documentID"},
        {"bad base64", withRecord("attachments", {{"data", "!!!"}}), BackupError::badValue, "attachments",
            "data"},
        {"snapshot lacks siren", withRecord("documents", {{"clientSnapshot", snapshotWithoutSiren}}),
            BackupError::badValue, "documents", "clientSnapshot"},
        {"logo not Base64", withRecord("documents", {{"companySnapshot", snapshotWithBadLogo}}),
            BackupError::badValue, "documents", "companySnapshot"},
        {"closure lacks closedAt",
            withRecord("companies", {{"closures", QJsonArray{QJsonObject{{"through", 1.0}}}}}),
            BackupError::badValue, "companies", "closures"},
        {"record not an object", plainFile(QByteArray(json).replace("\"memos\":[]", "\"memos\":[{},3]")),
            BackupError::badValue, "memos", {}},
        {"path as receipt name", withRecord("attachments", {{"fileName", "../../.bashrc"}}),
            BackupError::badFileName, "attachments", "fileName"},
        {"path as expense receipt", withRecord("expenses", {{"attachmentFileName", "/etc/passwd"}}),
            BackupError::badFileName, "expenses", "attachmentFileName"},
    };
    for (const Case& test : cases) {
        const auto result = BackupFormat::decode(test.bytes);
        // The assertion has to stop the test here, since error() below may be read only on a
        // result that failed.
        ASSERT_FALSE(result) << test.name;
        EXPECT_EQ(result.error().kind, test.kind) << test.name;
        EXPECT_EQ(result.error().array, test.array) << test.name;
        EXPECT_EQ(result.error().key, test.key) << test.name;
        EXPECT_FALSE(result.error().message().isEmpty());
        // The restore's reading, which keeps no values, refuses the same.
        const auto previewed = BackupFormat::preview(test.bytes);
        ASSERT_FALSE(previewed) << test.name;
        EXPECT_EQ(previewed.error().kind, test.kind) << test.name;
        EXPECT_EQ(previewed.error().key, test.key) << test.name;
    }
    // The message of a wrong type names the array, the record (from 1) and the key.
    const auto wrong = BackupFormat::decode(withRecord("companies", {{"paymentTermDays", "30"}}));
    EXPECT_EQ(wrong.error().message(),
        QStringLiteral(
            "Cette sauvegarde est illisible : dans « companies », l'enregistrement n° 2 a une valeur "
            "inattendue pour la clé « paymentTermDays »."));
    // "\/" is read as "/", format 0 as format 1.
    QByteArray escaped = QByteArray(json).replace("\"format\":1", "\"format\":0");
    // The C++ literal doubles the backslash, so the JSON text holds a\/b, where the escaped slash
    // is legal but optional.
    escaped.replace("\"memos\":[]", "\"memos\":[{\"title\":\"a\\/b\"}]");
    const auto read = BackupFormat::decode(plainFile(escaped));
    ASSERT_TRUE(read);
    // values follows the order of the class's properties, and index 1 is the memo's title. A
    // change of that order would need a new index here, which indexOf in a later test avoids by
    // searching for the key.
    EXPECT_EQ(read->of(EntityKind::memo)[0].values[1]->toString(), QStringLiteral("a/b"));
}

// Checks both limits with small values passed to decode, so that neither a huge file nor a huge
// number of records has to be built.
TEST(BackupFile, InflatedSizeAndRecordCountAreCapped)
{
    // A bomb: far more inflated bytes than the cap from a few kilobytes.
    QByteArray zeros(qsizetype(4) << 20, ' ');
    QByteArray bomb = "{\"format\":1,\"memos\":[" + zeros;
    const QByteArray file = plainFile(bomb);
    // Proves that the file itself is small: its size on disk says nothing about the memory it
    // would take once inflated.
    EXPECT_LT(file.size(), 10'000);
    // The JSON is cut off inside its array, so a reader that parsed it to the end would report
    // damaged. Getting tooLarge shows that the cap takes precedence.
    const auto limited = BackupFormat::decode(file, {1 << 20, BackupFormat::maximumRecords});
    ASSERT_FALSE(limited);
    EXPECT_EQ(limited.error().kind, BackupError::tooLarge);

    QJsonObject many = minimalDocument();
    // Three memos and one task make 4 records against a cap of 3. Neither array exceeds the cap
    // alone, so the refusal proves that the count runs across arrays.
    many["memos"] = QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}};
    many["tasks"] = QJsonArray{QJsonObject{}};
    const auto counted = BackupFormat::decode(fileOf(many), {BackupFormat::maximumInflatedBytes, 3});
    ASSERT_FALSE(counted);
    EXPECT_EQ(counted.error().kind, BackupError::tooManyRecords);
}

// Covers the steps around a sealed file: recognising it, asking for the password, reporting a
// wrong one, and checking that what comes out is a backup at all.
TEST(BackupFile, AProtectedFileNeedsItsPasswordAndMustHoldABackup)
{
    const QByteArray plain = fileOf(minimalDocument());
    const auto sealed = EncryptedArchive::seal(plain, QStringLiteral("correct horse"), 1000);
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(BackupFormat::isEncrypted(*sealed));
    EXPECT_FALSE(BackupFormat::isEncrypted(plain));
    // The first 16 bytes of the archive's magic are not enough for a file to count as encrypted.
    EXPECT_FALSE(BackupFormat::isEncrypted(EncryptedArchive::magic().left(16)));

    EXPECT_TRUE(BackupFormat::read(*sealed, QStringLiteral("correct horse")));
    // An empty password has its own error kind, distinct from a wrong one, so a caller can tell
    // that it must ask for a password from having to report a failure.
    EXPECT_EQ(BackupFormat::read(*sealed, QString()).error().kind, BackupError::passwordRequired);
    const auto wrong = BackupFormat::read(*sealed, QStringLiteral("wrong horse"));
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().kind, BackupError::archive);
    // The archive's own sentence is passed on unchanged, so the wording for a wrong password is
    // kept in one place.
    EXPECT_EQ(
        wrong.error().message(), EncryptedArchive::message(EncryptedArchive::ArchiveError::wrongPassword));
    // Sealed properly and opened with the right password, but the contents start like a zip file.
    // The header check therefore has to run on the decrypted bytes too.
    const auto exported
        = EncryptedArchive::seal(QByteArray("PK\x03\x04 a zip"), QStringLiteral("correct horse"), 1000);
    EXPECT_EQ(
        BackupFormat::read(*exported, QStringLiteral("correct horse")).error().kind, BackupError::notABackup);
    // BackupService::seal applies a check of its own to the password and refuses this one of five
    // characters, reporting it under the same kind as other archive errors.
    EXPECT_EQ(BackupService::seal(plain, QStringLiteral("short")).error().kind, BackupError::archive);
}

// Files from other writers: any key order, white space, escapes, keys of no property (a to-many side, a
// top-level key), a key given twice.
// And what strict JSON forbids is refused whole, whatever the records hold.
TEST(BackupFile, TheReaderTakesAnyStrictJsonAndRefusesTheRest)
{
    // Finds a property's position from its JSON key, so the checks do not depend on the order of
    // properties. The loop has no upper bound and ends only on a match, so the key must be one the
    // class has.
    auto indexOf = [](EntityKind kind, const char* key) {
        for (int index = 0;; ++index) {
            if (BackupFormat::recordKey(kind, index) == QLatin1String(key)) return index;
        }
    };
    // Empty arrays for the classes not filled in below, with spaces and line feeds between the
    // tokens. Each ends in a comma, so more text has to follow.
    QByteArray arrays;
    for (EntityKind kind : BackupFormat::documentOrder()) {
        if (kind != EntityKind::memo && kind != EntityKind::attachment && kind != EntityKind::contact)
            arrays += "\"" + BackupFormat::arrayKey(kind).toLatin1() + "\" : [ ] ,\n";
    }
    const QByteArray text = "{ " + arrays
        + "\"tasks\":[{},{}], \"tasks\":[],\n"
          "\"contacts\":[{\"notes\":{\"a\":[1,2.5e-3,null,true,{\"b\":\"\\\"\"}]},\"name\":\"x\"}],\n"
          "\"unknown\":{\"a\":[1,{\"b\":[]}]},\n"
          "\"me\\u006dos\":[ "
          "{\"title\":\"caf\\u00e9 \\/ "
          "\\ud83d\\ude00\\n\"} ],\n"
          "\"attachments\":[{\"data\":\"\\/\\/"
          "8=\",\"fileName\":\"r\\u00e9\\u00e7u.pdf\"},{\"data\":\"AQID\"},{\"data\":\"\"}],\n"
          "\"createdAt\":-1.25e2, \"appVersion\":\"\", \"schemaVersion\":\"17.0.0\", \"format\":1.0 }\n";
    const auto read = BackupFormat::decode(plainFile(text));
    ASSERT_TRUE(read) << read.error().message().toStdString();
    // -1.25e2 is -125, so both the sign and the exponent are read.
    EXPECT_EQ(read->createdAt.secondsSinceReference, -125.0);
    // tasks is given first with two records and then empty. The later value replaces the earlier
    // one instead of adding to it.
    EXPECT_TRUE(read->of(EntityKind::taskItem).isEmpty());
    // The contact survives although its notes key holds nested arrays and objects. The reader must
    // skip such a value to its exact end, past the escaped quote inside it, to find the name that
    // follows.
    EXPECT_EQ(read->of(EntityKind::contact).size(), 1);
    ASSERT_EQ(read->of(EntityKind::memo).size(), 1);
    EXPECT_EQ(read->of(EntityKind::memo)[0].values[indexOf(EntityKind::memo, "title")]->toString(),
        QString::fromUtf16(u"café / \U0001F600\n"));
    const QList<BackupRecord>& attachments = read->of(EntityKind::attachment);
    ASSERT_EQ(attachments.size(), 3);
    const int data = indexOf(EntityKind::attachment, "data");
    // The escaped text \/\/8= is //8= once read. Its characters stand for 63, 63 and 60, whose
    // first 16 bits are all ones, hence two bytes of 0xff. Escapes must be resolved before Base64
    // is decoded.
    EXPECT_EQ(attachments[0].values[data]->toByteArray(), QByteArray("\xff\xff"));
    EXPECT_EQ(attachments[0].values[indexOf(EntityKind::attachment, "fileName")]->toString(),
        QStringLiteral("réçu.pdf"));
    EXPECT_EQ(attachments[1].values[data]->toByteArray(), QByteArray("\x01\x02\x03"));
    // Empty text is valid Base64 for no bytes, so the record is accepted with empty data.
    EXPECT_TRUE(attachments[2].values[data]->toByteArray().isEmpty());

    const QByteArray good = QJsonDocument(minimalDocument()).toJson(QJsonDocument::Compact);
    // Works on the compact form, so the text to replace must match it without spaces. If it is not
    // found the JSON stays good, decode accepts it, and the case fails loudly.
    auto replaced = [&](const char* before, const QByteArray& after) {
        return QByteArray(good).replace(before, after);
    };
    struct Case {
        const char* name;
        QByteArray json;
        BackupError::Kind kind;
        QString array;
        QString key;
    };
    // Each case breaks one rule of strict JSON, apart from the last two, which are sound JSON with
    // a bad value. In the bad UTF-8, 0xc3 announces a two-byte character but 0x28 cannot continue
    // one. The deep case nests 3000 arrays under a key that would otherwise be skipped, so the
    // depth limit holds for skipped values as well.
    const QList<Case> cases = {
        {"trailing comma", replaced("\"memos\":[]", "\"memos\":[{},]"), BackupError::damaged, {}, {}},
        {"single quotes", replaced("\"memos\":[]", "\"memos\":[{'title':'a'}]"), BackupError::damaged, {},
            {}},
        {"bad UTF-8", replaced("\"memos\":[]", "\"memos\":[{\"title\":\"\xc3\x28\"}]"), BackupError::damaged,
            {}, {}},
        {"raw control character", replaced("\"memos\":[]", "\"memos\":[{\"title\":\"a\tb\"}]"),
            BackupError::damaged, {}, {}},
        {"leading zero", replaced("\"format\":1", "\"format\":01"), BackupError::damaged, {}, {}},
        {"too deep",
            replaced(
                "\"memos\":[]", "\"memos\":[{\"x\":" + QByteArray(3000, '[') + QByteArray(3000, ']') + "}]"),
            BackupError::damaged, {}, {}},
        {"text after the end", good + "{}", BackupError::damaged, {}, {}},
        // A bad record is named before a later class's missing array, whatever the key order.
        {"class order", replaced("\"clients\":[]", "\"clients\":[{\"name\":1}]").replace("\"memos\":[],", ""),
            BackupError::badValue, "clients", "name"},
        {"padding inside Base64", replaced("\"attachments\":[]", "\"attachments\":[{\"data\":\"AQ==AQID\"}]"),
            BackupError::badValue, "attachments", "data"},
    };
    for (const Case& test : cases) {
        // plainFile puts each text into an otherwise valid file, so the refusal comes from the
        // JSON and not from the header or the compression.
        const auto result = BackupFormat::decode(plainFile(test.json));
        ASSERT_FALSE(result) << test.name;
        EXPECT_EQ(result.error().kind, test.kind) << test.name;
        EXPECT_EQ(result.error().array, test.array) << test.name;
        EXPECT_EQ(result.error().key, test.key) << test.name;
    }
}

// The name must not depend on the time zone of the given moment: two times on different days in
// Paris that share one day in UTC give the same name.
TEST(BackupFile, FileNameTakesTheDayInUTC)
{
    const QDateTime lateInParis(QDate(2025, 3, 14), QTime(23, 30), QTimeZone("Europe/Paris"));
    // Paris is one hour ahead of UTC in mid-March, so 00:30 on the 15th is 23:30 UTC on the 14th.
    // The time above, 23:30 on the 14th, is 22:30 UTC on the same day.
    const QDateTime afterMidnight(QDate(2025, 3, 15), QTime(0, 30), QTimeZone("Europe/Paris"));
    EXPECT_EQ(
        BackupFormat::fileName(lateInParis), QStringLiteral("Tavolin sauvegarde 2025-03-14.tavolinbackup"));
    EXPECT_EQ(
        BackupFormat::fileName(afterMidnight), QStringLiteral("Tavolin sauvegarde 2025-03-14.tavolinbackup"));
}

// Makes the restore fail at two points, first at the safety copy and then at the save, and checks
// after the second that neither the open context nor the file has changed.
TEST(BackupRestore, AFailedRestoreLeavesTheStoreAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.store"));
    auto context = StoreContext::open(path);
    ASSERT_TRUE(context);
    fillStore(**context);
    const auto bytes = BackupService::encodeStore(**context, {});
    ASSERT_TRUE(bytes);
    QJsonObject root = minimalDocument();
    // One memo and one document, where the filled store has two of each, so a restore that got
    // through in part would show in the counts at the end. The document is also needed to set off
    // the trigger below.
    root["memos"] = QJsonArray{QJsonObject{{"title", "restored"}}};
    root["documents"] = QJsonArray{QJsonObject{}};
    const auto document = BackupFormat::decode(fileOf(root));
    ASSERT_TRUE(document);
    MemoryDefaults defaults;

    // The safety copy cannot be made: nothing is touched, and the message says so.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto noCopy = BackupService::restore(*document, **context, defaults, {blocker.fileName()});
    ASSERT_FALSE(noCopy);
    EXPECT_TRUE(noCopy.error().message().contains(QStringLiteral("copie de sécurité")));
    EXPECT_TRUE(noCopy.error().message().contains(QStringLiteral("n'ont pas été touchées")));
    // The restore sheet's sentence names no copy that was not made.
    EXPECT_EQ(BackupService::failureMessage(noCopy.error()), noCopy.error().message());
    EXPECT_FALSE(BackupService::failureMessage(noCopy.error())
                     .contains(QStringLiteral("dans le dossier Sauvegardes")));

    // The store refuses the final save: the context and the file keep the old data.
    sqlite3* database = nullptr;
    // A second connection to the same file, made with SQLite directly. A trigger is part of the
    // database's schema, so one created here also acts on the inserts of the store's own
    // connection.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                  "CREATE TRIGGER refuse BEFORE INSERT ON \"Document\" BEGIN SELECT RAISE(ABORT, 'no'); END;",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    // This time the folder for the copies can be created, so the restore gets past the safety copy
    // and fails at the insert the trigger aborts.
    const auto refused = BackupService::restore(
        *document, **context, defaults, {folder.filePath(QStringLiteral("Sauvegardes"))});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, BackupError::store);
    const QString refusedText = BackupService::failureMessage(refused.error());
    EXPECT_TRUE(refusedText.startsWith(QStringLiteral("Échec de la restauration : ")))
        << refusedText.toStdString();
    EXPECT_TRUE(refusedText.endsWith(QStringLiteral(". Vos données n'ont pas été remplacées.")))
        << refusedText.toStdString();
    // The restore had already worked on this context when the save failed. Nothing may stay
    // pending, or the next ordinary save would write the refused data after all.
    EXPECT_FALSE((*context)->hasChanges());
    EXPECT_TRUE((*context)->restoredRows()->isEmpty());
    // The trigger lives in the file and would outlast this connection, so it is dropped before the
    // store is opened again.
    sqlite3_exec(database, "DROP TRIGGER refuse;", nullptr, nullptr, nullptr);
    sqlite3_close(database);

    auto reopened = StoreContext::open(path);
    ASSERT_TRUE(reopened);
    // Two of each are what fillStore wrote. The refused backup would have left one.
    EXPECT_EQ((*reopened)->fetchAll(EntityKind::memo)->size(), 2);
    EXPECT_EQ((*reopened)->fetchAll(EntityKind::document)->size(), 2);
    // Compares the context that went through both failures with a fresh reading of the file, so
    // memory and disk are shown to agree.
    expectSameStores(**context, **reopened);
}
