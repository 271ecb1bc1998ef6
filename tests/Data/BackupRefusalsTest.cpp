// A backup that would not come back as it was made is refused before anything changes: two records of
// one class with one id, a file of a newer release, a key this release does not know, an amount or a
// rate beyond what the program can add up. The restore sheet says why, the restore itself refuses, and
// the store file holds what it held.
#include "BackupTestData.h"
#include "Data/BackupService.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Model/Schema.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// The backup of a small business: its profile, a client, an invoice of one line and its payment.
QJsonObject writtenBackup()
{
    // One record of each class is created here, so the first record that changeFirst alters is the
    // one the messages call n° 1.
    auto source = tavolin::testing::storeFile();
    source->create<Company>()->setName(QStringLiteral("Atelier Lune"));
    auto* client = source->create<Client>(QStringLiteral("Boulangerie Martin"));
    auto* invoice = source->create<Document>();
    invoice->setClient(client);
    DocumentLine line;
    line.label = QStringLiteral("Conseil");
    // 50,000 cents, the same amount as the payment below. The line's quantity stays at its
    // default, and a case further down raises it to push the line beyond the limit.
    line.unitPriceCents = 50'000;
    invoice->setLines({line});
    auto* payment = source->create<Payment>(Instant::now(), 50'000);
    payment->setDocument(invoice);
    EXPECT_TRUE(source->save());
    const auto bytes = BackupService::encodeStore(*source, {});
    EXPECT_TRUE(bytes);
    // Turns the file back into a JSON object that the cases can alter key by key. A failed
    // encoding ends up as empty bytes here, after the expectation above has reported it.
    QJsonObject root
        = QJsonDocument::fromJson(tavolin::testing::inflatedText(bytes.value_or(QByteArray()))).object();
    // Changed by hand from here: the digest no longer holds, and files without one still read.
    root.remove(QStringLiteral("contentSHA256"));
    return root;
}

// Changes the first record of an array.
void changeFirst(QJsonObject& root, const char* array, const std::function<void(QJsonObject&)>& change)
{
    // Qt's JSON classes hand out copies, so the changed record has to be put back into the array
    // and the array back into the root, or the change would be lost. The array must exist and hold
    // at least one record.
    QJsonArray records = root.value(QLatin1StringView(array)).toArray();
    QJsonObject first = records.first().toObject();
    change(first);
    records.replace(0, first);
    root.insert(QLatin1StringView(array), records);
}

// A key no version of the schema has, in the first payment.
void withUnknownKey(QJsonObject& root)
{
    changeFirst(root, "payments", [](QJsonObject& payment) {
        payment.insert(QStringLiteral("receiptColour"), QStringLiteral("bleu"));
    });
}

QStringList clientNames(StoreContext& context)
{
    QStringList names;
    for (Client* client : context.fetch<Client>())
        names.append(client->name());
    return names;
}

} // namespace

// Each case alters a copy of one good backup and takes it through the restore sheet, then through
// the restore without a sheet. Messages are compared whole, so a change of wording has to be made
// here too.
TEST(BackupRefusals, WhatWouldNotRestoreAsItWasMadeIsRefusedWithWhyAndTheStoreStaysAsItWas)
{
    // Fixes the language while this object lives, that is for the whole test, because the expected
    // sentences are in French whatever the machine's settings.
    AppLanguage::Override french(AppLanguage::french);
    const QLocale& locale = AppLanguage::current().locale();
    // The ending shared by the three cases beyond a limit. The limits are formatted from the same
    // constants in the same locale, so a new limit does not call for a new sentence here.
    const QString beyond
        = QStringLiteral(" un montant de plus de %1 ou un taux de plus de %2, au-delà de ce "
                         "que Tavolin sait calculer. Rien n'a changé.")
              .arg(formattedEuros(largestAmountCents, locale), percentText(largestRateBP, locale));
    const QString unknown = QStringLiteral("Cette sauvegarde ne peut pas être restaurée : dans « payments », "
                                           "l'enregistrement n° 1 porte la clé « receiptColour », que cette "
                                           "version de Tavolin ne connaît pas et perdrait. Rien n'a changé.");
    // Written once, since the cases differ only in what they change. Each iteration copies it
    // before altering it.
    const QJsonObject written = writtenBackup();
    const struct {
        const char* name;
        std::function<void(QJsonObject&)> craft;
        QString refusal; // empty: the file restores
    } cases[] = {
        {"two clients with one id",
            [](QJsonObject& root) {
                // The twin keeps the first client's id and differs in its name alone. It is
                // appended, so the message must name records n° 1 and n° 2.
                QJsonArray clients = root.value(QStringLiteral("clients")).toArray();
                QJsonObject twin = clients.first().toObject();
                twin.insert(QStringLiteral("name"), QStringLiteral("Cabinet Roux"));
                clients.append(twin);
                root.insert(QStringLiteral("clients"), clients);
            },
            QStringLiteral(
                "Cette sauvegarde ne peut pas être restaurée : dans « clients », les enregistrements "
                "n° 1 et n° 2 portent le même identifiant. Rien n'a changé.")},
        {"a newer release's file",
            [](QJsonObject& root) { root.insert(QStringLiteral("schemaVersion"), QStringLiteral("99.0.0")); },
            QStringLiteral(
                "Cette sauvegarde a été faite par une version plus récente de Tavolin : mettez Tavolin "
                "à jour d'abord. Rien n'a changé.")},
        {"a newer release's file with a key of its own",
            [](QJsonObject& root) {
                // A minor version after this release's own.
                root.insert(
                    QStringLiteral("schemaVersion"), QStringLiteral("%1.1.0").arg(Schema::currentVersion));
                // Both faults are present, and the message must be the one about the version:
                // updating the program is the advice that helps, and the unknown key is to be
                // expected in such a file.
                withUnknownKey(root);
            },
            QStringLiteral(
                "Cette sauvegarde a été faite par une version plus récente de Tavolin : mettez Tavolin "
                "à jour d'abord. Rien n'a changé.")},
        {"a key this release does not know", withUnknownKey, unknown},
        {"a key no older release knew either",
            [](QJsonObject& root) {
                // An older schema version does not excuse an unknown key. The refusal is the same
                // as with the current version.
                root.insert(QStringLiteral("schemaVersion"), QStringLiteral("12.0.0"));
                withUnknownKey(root);
            },
            unknown},
        {"a version that is none",
            [](QJsonObject& root) {
                // A text that is no version number is reported as a value of the wrong type, not
                // taken for an old or a new release.
                root.insert(QStringLiteral("schemaVersion"), QStringLiteral("récente"));
            },
            QStringLiteral(
                "Cette sauvegarde est illisible : la clé « schemaVersion » manque ou n'a pas le bon "
                "type.")},
        {"the largest payment the program computes",
            [](QJsonObject& root) {
                // The limit itself is still allowed, so the comparison has to be inclusive. This
                // is the one case that goes on to restore.
                changeFirst(root, "payments", [](QJsonObject& payment) {
                    payment.insert(QStringLiteral("amountCents"), largestAmountCents);
                });
            },
            QString()},
        {"a payment beyond it",
            [](QJsonObject& root) {
                changeFirst(root, "payments", [](QJsonObject& payment) {
                    // The largest value a qint64 can hold. It is a valid whole number for the
                    // field, so the limit refuses it and not the check of types.
                    payment.insert(QStringLiteral("amountCents"), std::numeric_limits<qint64>::max());
                });
            },
            QStringLiteral(
                "Cette sauvegarde ne peut pas être restaurée : dans « payments », l'enregistrement n° 1 "
                "porte sous la clé « amountCents »")
                + beyond},
        {"a rate beyond it",
            [](QJsonObject& root) {
                changeFirst(root, "companies", [](QJsonObject& company) {
                    // One step beyond the limit on the negative side, which shows that the limit
                    // applies to the size of a rate whatever its sign.
                    company.insert(QStringLiteral("defaultVATRateBP"), -largestRateBP - 1);
                });
            },
            QStringLiteral(
                "Cette sauvegarde ne peut pas être restaurée : dans « companies », l'enregistrement "
                "n° 1 porte sous la clé « defaultVATRateBP »")
                + beyond},
        {"a line whose quantity takes it beyond it",
            [](QJsonObject& root) {
                changeFirst(root, "documents", [](QJsonObject& document) {
                    QJsonArray lines = document.value(QStringLiteral("lines")).toArray();
                    QJsonObject line = lines.first().toObject();
                    // The unit price stays at 50,000 cents, which is fine alone. 2,000,001 units
                    // bring the line to 100,000,050,000 cents, so the check must look at the
                    // product and not just at each field.
                    line.insert(QStringLiteral("quantityMilli"), qint64(2'000'001) * 1000);
                    lines.replace(0, line);
                    document.insert(QStringLiteral("lines"), lines);
                });
            },
            QStringLiteral(
                "Cette sauvegarde ne peut pas être restaurée : dans « documents », l'enregistrement "
                "n° 1 porte sous la clé « lines »")
                + beyond},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        QJsonObject root = written;
        example.craft(root);
        const QByteArray file = tavolin::testing::fileOf(root);

        // A new store for each case, with one client whose name is not in the backup. The names
        // found afterwards therefore tell which data the store holds.
        auto target = tavolin::testing::storeFile();
        target->create<Client>(QStringLiteral("Ancien client"));
        ASSERT_TRUE(target->save());
        MemoryDefaults defaults;
        RestoreSheet sheet({QUuid::createUuid(), tavolin::testing::chosenFile(file),
                               QStringLiteral("Tavolin sauvegarde.tavolinbackup")},
            *target, defaults, nullptr);
        // The spy is set up before the sheet is shown, so loadFinished cannot be emitted
        // unnoticed.
        QSignalSpy loaded(&sheet, &RestoreSheet::loadFinished);
        sheet.show();
        // wait returns as soon as the signal comes. The 20 seconds are only the most a slow
        // machine may take.
        ASSERT_TRUE(loaded.wait(20'000));

        if (example.refusal.isEmpty()) {
            ASSERT_FALSE(sheet.error()) << sheet.error()->toStdString();
            // Connected before restore() for the same reason as the spy above.
            QSignalSpy finished(&sheet, &RestoreSheet::restoreFinished);
            sheet.restore();
            ASSERT_TRUE(finished.wait(20'000));
            EXPECT_TRUE(sheet.done());
            // The old client is gone and the backup's client stands alone: a restore replaces the
            // data and does not merge it.
            EXPECT_EQ(clientNames(*target), QStringList{QStringLiteral("Boulangerie Martin")});
            continue;
        }
        ASSERT_TRUE(sheet.error());
        EXPECT_EQ(*sheet.error(), example.refusal);
        // With a refused file the sheet has no button to go on with, so the user cannot start the
        // restore from there.
        EXPECT_EQ(sheet.replaceButton(), nullptr);
        // The restore itself refuses the file, whatever a screen did before it.
        QTemporaryDir copies;
        // Takes the same bytes straight to the service, and the message must be the sheet's own,
        // so the reason does not depend on which way the file came in.
        const auto restored = BackupService::restoreFile(file, *target, defaults, {copies.path()});
        ASSERT_FALSE(restored);
        EXPECT_EQ(restored.error().message(), example.refusal);
        // Read back from the file by a reader of its own.
        auto reread = StoreContext::openReadOnly(target->path());
        ASSERT_TRUE(reread);
        EXPECT_EQ(clientNames(**reread), QStringList{QStringLiteral("Ancien client")});
        // The context that was open during the refusals is checked as well as the file, since it
        // could hold changes that were never saved.
        EXPECT_EQ(clientNames(*target), QStringList{QStringLiteral("Ancien client")});
    }
}
