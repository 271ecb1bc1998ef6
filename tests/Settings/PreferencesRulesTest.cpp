// The rules behind the preferences and about screens: helps that follow the company and the lock,
// the manual copy of the store, the data check's sentences, the version text and the mail
// templates' unknown placeholders.
#include "../Store/RawStore.h"
#include "Documents/Messaging/TemplateFiller.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Settings/AboutInfo.h"
#include "Settings/ManualBackup.h"
#include "Settings/Preferences.h"
#include "Settings/views/DataCheckReport.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tavolin;
using namespace tavolin::testing;

TEST(PreferenceRules, SettingsTakeTheirDefaultsWhenAbsentOrNotABoolean)
{
    MemoryDefaults defaults;
    // Nothing is stored yet, so each key answers with its own default: off for the reminders, on
    // for the other two.
    EXPECT_FALSE(SettingKeys::reminders.read(defaults));
    EXPECT_TRUE(SettingKeys::introSounds.read(defaults));
    EXPECT_TRUE(SettingKeys::bankSiteLogos.read(defaults));
    // The settings file gives a switch back as its text; anything else keeps the default.
    defaults.setValue(QStringLiteral("remindersEnabled"), QStringLiteral("true"));
    // A number is not taken as a switch: 0 leaves introSounds at its default, on, rather than
    // turning it off.
    defaults.setValue(QStringLiteral("introSounds"), 0);
    EXPECT_TRUE(SettingKeys::reminders.read(defaults));
    EXPECT_TRUE(SettingKeys::introSounds.read(defaults));
    // The reminders were on just before. An unknown word brings back the default, off, and not the
    // last valid value.
    defaults.setValue(QStringLiteral("remindersEnabled"), QStringLiteral("oui"));
    defaults.setValue(QStringLiteral("introSounds"), QStringLiteral("false"));
    EXPECT_FALSE(SettingKeys::reminders.read(defaults));
    EXPECT_FALSE(SettingKeys::introSounds.read(defaults));
    // Real booleans are accepted as well as their text; both values here differ from the defaults,
    // so a fallback would show.
    defaults.setValue(QStringLiteral("remindersEnabled"), true);
    defaults.setValue(QStringLiteral("introSounds"), false);
    EXPECT_TRUE(SettingKeys::reminders.read(defaults));
    EXPECT_FALSE(SettingKeys::introSounds.read(defaults));
}

TEST(PreferenceRules, TheRemindersHelpFollowsTheDeclarationsOfTheCompany)
{
    const QString urssaf = QStringLiteral("Déclarations URSSAF");
    const QString form2035 = QStringLiteral("Déclaration 2035");
    const QString cfe = QStringLiteral("CFE, factures");
    // No company reads like an "ei". For eiReal the activity decides between the 2035 and the CFE
    // text, while the sasu row keeps the CFE text even with a bnc activity.
    const struct {
        std::optional<Preferences::CompanyRegime> company;
        QString start;
    } cases[] = {
        {std::nullopt, urssaf},
        {Preferences::CompanyRegime{LegalForm::ei, ActivityCategory::bicSales}, urssaf},
        {Preferences::CompanyRegime{LegalForm::eiReal, ActivityCategory::bncCIPAV}, form2035},
        {Preferences::CompanyRegime{LegalForm::eiReal, ActivityCategory::bicServices}, cfe},
        {Preferences::CompanyRegime{LegalForm::sasu, ActivityCategory::bncSSI}, cfe},
        {Preferences::CompanyRegime{LegalForm::eurl, ActivityCategory::bicSales}, cfe},
    };
    // Only the opening words are compared, so the rest of the help can change without touching
    // this table.
    for (const auto& [company, start] : cases)
        EXPECT_TRUE(Preferences::remindersHelp(company).startsWith(start))
            << Preferences::remindersHelp(company).toStdString();
}

TEST(PreferenceRules, TheLockEmptiesTheSearchIndexAndItsSwitchSaysWhy)
{
    // The first argument is the user's choice and the second the lock. The lock wins: (true, true)
    // shows the switch off although the choice is on.
    EXPECT_TRUE(Preferences::searchIndexShownOn(true, false));
    EXPECT_FALSE(Preferences::searchIndexShownOn(true, true));
    EXPECT_FALSE(Preferences::searchIndexShownOn(false, false));
    EXPECT_FALSE(Preferences::searchIndexHelp(false, std::nullopt).contains(QStringLiteral("verrouillé")));
    // Without a named unlocking method the sentence falls back on the password; a name such as
    // "empreinte" takes its place below.
    EXPECT_EQ(Preferences::searchIndexHelp(true, std::nullopt),
        QStringLiteral("Désactivé tant que Tavolin est verrouillé par votre mot de passe : l'index les "
                       "montrerait sans déverrouillage."));
    EXPECT_EQ(Preferences::searchIndexHelp(true, QStringLiteral("empreinte")),
        QStringLiteral("Désactivé tant que Tavolin est verrouillé par empreinte : l'index les montrerait "
                       "sans déverrouillage."));
    EXPECT_EQ(
        Preferences::lockTitle(std::nullopt), QStringLiteral("Verrouiller Tavolin avec votre mot de passe"));
}

TEST(AboutRules, TheVersionShowsAQuestionMarkForWhatTheBuildLacksAndTheLinksFollowTheLanguage)
{
    // The version and the build number are replaced independently, so one can be missing while the
    // other still shows.
    EXPECT_EQ(AboutInfo::versionText(QStringLiteral("0.1.0"), QStringLiteral("412")),
        QStringLiteral("Version 0.1.0 (412)"));
    EXPECT_EQ(
        AboutInfo::versionText(QStringLiteral("0.1.0"), std::nullopt), QStringLiteral("Version 0.1.0 (?)"));
    EXPECT_EQ(AboutInfo::versionText(std::nullopt, std::nullopt), QStringLiteral("Version ? (?)"));
    EXPECT_EQ(AboutInfo::siteURL(AppLanguage::english), QStringLiteral("https://www.norvane.fr/en/tavolin"));
    EXPECT_EQ(AboutInfo::siteURL(AppLanguage::german), QStringLiteral("https://www.norvane.fr/de/tavolin"));
    // Every licence text said to be shipped is inside the program.
    for (const AboutInfo::Licence& licence : AboutInfo::licences()) {
        // An entry without a resource has no text to open, so only those that name one are
        // checked.
        if (licence.textResource.isEmpty()) continue;
        QFile text(licence.textResource);
        // Opening is not enough, since an empty resource opens too; the size of more than 500
        // bytes shows that there is a real text.
        EXPECT_TRUE(text.open(QIODevice::ReadOnly) && text.size() > 500)
            << licence.textResource.toStdString();
    }
}

TEST(MailTemplateRules, BracedWordsThatAreNoPlaceholderAreListedOnce)
{
    // The first text uses seven known words and reports none. The second repeats {nom}, which is
    // listed once, in order of first appearance, and shows that case counts: {Client} is unknown
    // although {client} is known. Empty braces, inner spaces and a missing closing brace do not
    // make a placeholder.
    const struct {
        const char* text;
        QStringList unknown;
    } cases[] = {
        {"Bonjour {client}, facture {numero} : {montant} avant le {echeance}. {objet} {entreprise} {lien}",
            {}},
        {"Bonjour {nom}, voici {numero} pour {nom} et {Client}",
            {QStringLiteral("{nom}"), QStringLiteral("{Client}")}},
        {"Un {} vide, un { espace } et {montant", {}},
    };
    for (const auto& [text, unknown] : cases)
        EXPECT_EQ(TemplateFiller::unknownPlaceholders(QString::fromUtf8(text)), unknown) << text;
    // The mail keeps them as written rather than emptying them.
    TemplateFiller::Values values;
    // Only client is given a value, so the result shows both paths in one sentence: {client} is
    // replaced and {nom} stays.
    values.client = QStringLiteral("Atelier Nord");
    EXPECT_EQ(TemplateFiller::fill(QStringLiteral("Bonjour {nom} de {client}"), values),
        QStringLiteral("Bonjour {nom} de Atelier Nord"));
}

namespace {

// An absent cloud means that the service gave no count, while an empty map means that it answered
// and holds nothing. The two lead to different sentences, so callers must not swap one for the
// other.
SyncMonitor::Check checkOf(bool account, std::optional<QMap<QString, qint64>> cloud,
    QMap<QString, qint64> local, std::optional<QString> error = std::nullopt)
{
    SyncMonitor::Check check;
    // A fixed moment in winter: 09:41 UTC is shown as 10:41 in Paris.
    check.date = Instant::fromDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 41), QTimeZone::utc()));
    check.accountAvailable = account;
    // Filled in even when the account is available, so the rows with an account also show that
    // this text stays out of their headline.
    check.account = QStringLiteral("Aucun compte.");
    check.cloud = std::move(cloud);
    check.local = std::move(local);
    check.error = std::move(error);
    return check;
}

} // namespace

TEST(DataCheckRules, EachCheckGetsTheSentenceThatFitsIt)
{
    // The local counts add up to 100 + 7 = 107 and the larger ones to 120 + 7 = 127. The gap of 20
    // lies in the documents alone, which is why the sentence about missing items names only them.
    const QMap<QString, qint64> local{{QStringLiteral("CD_Document"), 100}, {QStringLiteral("CD_Client"), 7}};
    const QMap<QString, qint64> more{{QStringLiteral("CD_Document"), 120}, {QStringLiteral("CD_Client"), 7}};
    // Several rows share their counts and differ by one flag. With 127 against 107, mirroring on
    // gives the blue "still missing" sentence, while mirroring off gives the orange advice to turn
    // it on.
    const struct {
        SyncMonitor::Check check;
        bool mirroring;
        bool service;
        QString headline;
        DataCheckReport::Tone tone;
    } cases[] = {
        // Where no sync service exists the count is the whole answer.
        {checkOf(false, std::nullopt, local), false, false,
            QStringLiteral("107 éléments enregistrés sur cet ordinateur."), DataCheckReport::Tone::green},
        {checkOf(false, std::nullopt, {}, QStringLiteral("table illisible")), false, false,
            QStringLiteral("Les données n'ont pas pu être comptées : table illisible"),
            DataCheckReport::Tone::red},
        {checkOf(false, std::nullopt, local), true, true, QStringLiteral("Aucun compte."),
            DataCheckReport::Tone::orange},
        {checkOf(true, std::nullopt, local, QStringLiteral("hors ligne")), true, true,
            QStringLiteral("Le service de synchronisation n'a pas pu être lu : hors ligne"),
            DataCheckReport::Tone::red},
        {checkOf(true, more, local), true, true,
            QStringLiteral("Le service de synchronisation contient 127 éléments ; il en manque encore ici : "
                           "20 devis, factures et avoirs."),
            DataCheckReport::Tone::blue},
        {checkOf(true, local, local), true, true,
            QStringLiteral(
                "Tout est là : 107 éléments dans le service de synchronisation, 107 sur cet appareil."),
            DataCheckReport::Tone::green},
        {checkOf(true, more, local), false, true,
            QStringLiteral("Le service de synchronisation contient 127 éléments, mais la synchronisation est "
                           "coupée sur cet "
                           "appareil : activez-la ci-dessus, puis fermez et rouvrez Tavolin."),
            DataCheckReport::Tone::orange},
        {checkOf(true, QMap<QString, qint64>{}, local), true, true,
            QStringLiteral(
                "Le service de synchronisation ne contient encore aucune donnée de Tavolin. Ouvrez Tavolin "
                "sur l'appareil qui a vos "
                "données, synchronisation activée, et laissez-le ouvert une minute : il les envoie."),
            DataCheckReport::Tone::orange},
    };
    for (const auto& c : cases) {
        // Two rows are red for different reasons. Without a service the error concerns the local
        // count, so localCounts must be absent. With an account the service could not be read, and
        // the local counts are still shown. The last expectation of the loop tells them apart by
        // accountAvailable.
        const DataCheckReport::Result result = DataCheckReport::result(c.check, c.mirroring, c.service);
        EXPECT_EQ(result.headline.text, c.headline);
        EXPECT_EQ(result.headline.tone, c.tone) << c.headline.toStdString();
        EXPECT_EQ(result.checkedAt, QStringLiteral("Vérifié à 10:41.")); // Paris, winter
        // Advice comes with the blue tone alone, the state where items are still on their way.
        EXPECT_EQ(result.advice.has_value(), c.tone == DataCheckReport::Tone::blue)
            << c.headline.toStdString();
        // A count that failed is never shown as zero.
        EXPECT_EQ(
            result.localCounts.has_value(), c.tone != DataCheckReport::Tone::red || c.check.accountAvailable);
    }
    // The map sorts CD_Client before CD_Document, yet the text names documents first, so the order
    // is set by the report and not by the map.
    EXPECT_EQ(
        DataCheckReport::localCountsText(local), QStringLiteral("100 devis, factures et avoirs · 7 clients"));
    // An empty map gets words of its own instead of an empty line or a zero.
    EXPECT_EQ(DataCheckReport::localCountsText({}), QStringLiteral("aucune donnée"));
}

TEST(DataCheckRules, ActivitiesSayWhetherTheyRanAndHowTheyEnded)
{
    // In July Paris is two hours ahead of UTC, so 08:05 appears as 10:05 below.
    const Instant end = Instant::fromDateTime(QDateTime(QDate(2026, 7, 1), QTime(8, 5), QTimeZone::utc()));
    // The missing second moment marks an activity that has not ended; its false must not be read
    // as a failure.
    SyncMonitor::Activity running{end, std::nullopt, false, std::nullopt};
    SyncMonitor::Activity done{end, end, true, std::nullopt};
    SyncMonitor::Activity failed{end, end, false, std::nullopt};
    const QString title = QStringLiteral("Réception");
    const QString symbol = QStringLiteral("icloud");
    // No activity at all is a third state, apart from running and ended: nothing has happened
    // since the program was opened.
    EXPECT_EQ(DataCheckReport::activityLine(title, symbol, std::nullopt).text,
        QStringLiteral("Réception : pas encore depuis l'ouverture de Tavolin"));
    EXPECT_EQ(
        DataCheckReport::activityLine(title, symbol, running).text, QStringLiteral("Réception : en cours…"));
    EXPECT_EQ(DataCheckReport::activityLine(title, symbol, done).text,
        QStringLiteral("Réception : réussi à 10:05"));
    // A failure without a recorded error still ends with a reason, "erreur inconnue".
    EXPECT_EQ(DataCheckReport::activityLine(title, symbol, failed).text,
        QStringLiteral("Réception : échec à 10:05 — erreur inconnue"));
    failed.error = QStringLiteral("quota dépassé");
    EXPECT_EQ(DataCheckReport::activityLine(title, symbol, failed).tone, DataCheckReport::Tone::red);
}

namespace {

// Each test gets a new store in a temporary folder of its own, with the copies folder beside it,
// so no copy from one test can affect the numbering in another.
class ManualCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto opened = StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store")));
        // A failed assertion in SetUp keeps the test body from running, so the bodies can use
        // context without checking it.
        ASSERT_TRUE(opened);
        context = std::move(*opened);
    }
    // Only a path: the folder is not created here, so the first test also shows that backupNow
    // creates it.
    QString copies() const { return folder.filePath(QStringLiteral("Sauvegardes")); }
    QStringList entries() const
    {
        // Hidden entries are listed too, so a partial copy under a dotted name would be noticed. A
        // folder that does not exist gives an empty list.
        return QDir(copies()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    static QDateTime utc(int year, int month, int day, int hour, int minute)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    }
    // Declared before context and therefore destroyed after it: the store is closed before its
    // folder is deleted.
    QTemporaryDir folder;
    std::unique_ptr<StoreContext> context;
};

} // namespace

TEST_F(ManualCopy, TheCopyHoldsEveryChangeEvenUnsavedOnesAndASecondOneTheSameDayIsNumbered)
{
    for (int index = 0; index < 3; ++index)
        context->create<Client>(QStringLiteral("Client %1").arg(index), true);
    ASSERT_TRUE(context->save());
    context->create<Document>(); // not saved yet: the copy saves it first
    const auto first = ManualBackup::backupNow(*context, copies(), utc(2026, 3, 5, 10, 0));
    ASSERT_TRUE(first) << ManualBackup::message(first.error()).toStdString();
    // The name is the UTC day followed by a fixed word; the hour plays no part in it.
    EXPECT_EQ(*first, QStringLiteral("2026-03-05-manuelle"));
    EXPECT_EQ(ManualBackup::statusText(first), QStringLiteral("Sauvegarde créée : 2026-03-05-manuelle"));
    const QString copy = QDir(copies()).filePath(QStringLiteral("2026-03-05-manuelle/Zurevi.store"));
    // The copy is read with plain SQL, apart from the open context, so the counts show what is
    // really in the copied file.
    EXPECT_EQ(queryRaw(copy, "SELECT COUNT(*) FROM \"Client\""), QStringLiteral("3"));
    EXPECT_EQ(queryRaw(copy, "SELECT COUNT(*) FROM \"Document\""), QStringLiteral("1"));
    // The unsaved document reached the store as well as the copy, so nothing is left pending.
    EXPECT_FALSE(context->hasChanges());

    // Eight hours later it is still the same UTC day, so the plain name is taken and the copy gets
    // "-2" instead of replacing the first.
    const auto second = ManualBackup::backupNow(*context, copies(), utc(2026, 3, 5, 18, 0));
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, QStringLiteral("2026-03-05-manuelle-2"));
    // 00:30 in Paris in winter is still the day before in UTC.
    EXPECT_EQ(ManualBackup::copyName(QDateTime(QDate(2026, 1, 10), QTime(0, 30), QTimeZone("Europe/Paris"))),
        QStringLiteral("2026-01-09-manuelle"));
    // The exact list also shows that no working file or folder stays beside the two copies.
    EXPECT_EQ(entries(),
        (QStringList{QStringLiteral("2026-03-05-manuelle"), QStringLiteral("2026-03-05-manuelle-2")}));
}

TEST_F(ManualCopy, AFailedSaveOrCopyLeavesNothingThatLooksFinishedAndSaysWhy)
{
    Client* client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
    ASSERT_TRUE(context->save());
    // Another program removed the row: the edit cannot be saved, so no copy is made without it.
    executeRaw(context->path(), "DELETE FROM \"Client\"");
    // The context still holds the client whose row is gone, so this edit is pending and its save
    // has no row to update.
    client->setName(QStringLiteral("Atelier Sud"));
    const auto refused = ManualBackup::backupNow(*context, copies(), utc(2026, 3, 5, 10, 0));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(ManualBackup::statusText(refused).startsWith(QStringLiteral(
        "Échec de la sauvegarde : les dernières modifications n'ont pas pu être enregistrées")));
    // The save comes before the copy, so its failure leaves no entry behind.
    EXPECT_TRUE(entries().isEmpty());
    // Drops the edit that cannot be saved. Otherwise the next attempts would fail on the save
    // again and never reach the folder errors tested below.
    context->rollback();

    // A file where the copies folder should be.
    QFile blocker(copies());
    // Opening for writing creates an empty file under the name the folder needs.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto blocked = ManualBackup::backupNow(*context, copies(), utc(2026, 3, 5, 10, 0));
    ASSERT_FALSE(blocked);
    EXPECT_EQ(ManualBackup::statusText(blocked),
        QStringLiteral("Échec de la sauvegarde : le dossier des copies ne peut pas être créé"));
    // Frees the name so that mkpath can create a real folder there for the next case.
    ASSERT_TRUE(QFile::remove(copies()));

    // Permission bits do not hold back the superuser, so the refusal expected below would not
    // happen.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
    ASSERT_TRUE(QDir().mkpath(copies()));
    // Reading and entering stay allowed, so the folder can be listed but nothing can be created in
    // it.
    ASSERT_TRUE(QFile::setPermissions(copies(), QFile::ReadOwner | QFile::ExeOwner));
    const auto forbidden = ManualBackup::backupNow(*context, copies(), utc(2026, 3, 5, 10, 0));
    // Restored before the assertions, because a failed ASSERT leaves the test at once and the
    // temporary folder must still be able to delete what is inside.
    QFile::setPermissions(copies(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_FALSE(forbidden);
    EXPECT_EQ(ManualBackup::message(forbidden.error()),
        QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier des copies"));
    // The refused attempt left nothing, not even an unfinished copy; the owner can read the
    // folder, so an empty list is not a listing that failed.
    EXPECT_TRUE(entries().isEmpty());
}
