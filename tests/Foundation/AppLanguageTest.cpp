/*
 * Checks how the app language is chosen at start, stored, bound for a scope and used in translated
 * texts and dates. The start-up tests fill a store with a saved choice, a per-application language
 * list and a marker, pass the desktop's languages to AppLanguage::bootstrap and look at both the
 * result and what was written back. setCurrent writes the same keys, so a choice made there must
 * survive the next bootstrap. The text and date tests pass a language directly or bind one with
 * AppLanguage::Override, which gives the previous language back when its scope ends.
 */
#include "Foundation/AppLanguage.h"

#include "Foundation/FileDefaults.h"
#include "Foundation/Localization.h"
#include "Foundation/TestHarness.h"
#include "Foundation/UserDefaults.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {
const QString appleLanguages = QStringLiteral("AppleLanguages");
const QString marker = QStringLiteral("appLanguageAppleLanguagesWritten");
const QString bundle = QStringLiteral("tavolin");

// An empty optional leaves its key absent instead of storing an empty value, since bootstrap
// decides differently for a missing entry. The per-application entry goes into the persistent
// domain named by `bundle`, the same name the tests hand to bootstrap, while the choice and the
// marker are ordinary keys.
MemoryDefaults defaultsWith(std::optional<QString> stored, std::optional<QString> perApplication,
    std::optional<QString> writtenMarker)
{
    MemoryDefaults defaults;
    if (stored) defaults.setValue(QStringLiteral("appLanguage"), *stored);
    if (writtenMarker) defaults.setValue(marker, *writtenMarker);
    QVariantMap domain;
    if (perApplication) domain.insert(appleLanguages, QStringList{*perApplication});
    defaults.setPersistentDomain(bundle, domain);
    return defaults;
}
} // namespace

TEST(LocaleCodes, ReadTheirFirstPartLowerCased)
{
    // Hyphen and underscore both separate, case is ignored and an empty first part is skipped, so
    // "_en" still gives "en". The part must be the code itself: "english" is one whole part and
    // matches nothing.
    for (const char* english : {"en-US", "EN", "en_GB", "_en"})
        EXPECT_EQ(languageOfLocaleCode(QString::fromLatin1(english)), AppLanguage::english) << english;
    for (const char* nothing : {"", "-", "it", "english"})
        EXPECT_EQ(languageOfLocaleCode(QString::fromLatin1(nothing)), std::nullopt) << nothing;
    // fromRaw is stricter than languageOfLocaleCode: it does not fold case, so "EN" is no raw
    // value.
    EXPECT_EQ(AppLanguage::fromRaw(QStringLiteral("EN")), std::nullopt);

    MemoryDefaults defaults;
    // A stored text that names no language reads as French instead of failing.
    defaults.setValue(QStringLiteral("appLanguage"), QStringLiteral("english"));
    EXPECT_EQ(AppLanguage::storedLanguage(defaults), AppLanguage::french);
}

TEST(CurrentLanguage, IsFrenchUnderTestsAndNamesLanguagesInFrench)
{
    // French is what current() gives here while no Override is bound, and the expected texts below
    // depend on it: displayName and flagLabel name a language in the current one, nativeLabel in
    // its own.
    EXPECT_EQ(AppLanguage::current(), AppLanguage::french);
    EXPECT_EQ(AppLanguage(AppLanguage::english).displayName(), QStringLiteral("Anglais"));
    EXPECT_EQ(AppLanguage(AppLanguage::german).nativeLabel(), QStringLiteral("🇩🇪 Deutsch"));
    EXPECT_EQ(AppLanguage(AppLanguage::english).flagLabel(), QStringLiteral("🇬🇧 Anglais"));
    EXPECT_EQ(AppLanguage(AppLanguage::spanish).locale().name(), QStringLiteral("es_ES"));
}

TEST(CurrentLanguage, TheStandardStoreIsNotWrittenUnderTests)
{
    // Without a store argument the call changes neither the standard store nor the current
    // language under tests, so one test cannot alter the language of the next.
    AppLanguage::setCurrent(AppLanguage::german);
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("appLanguage")));
    EXPECT_EQ(AppLanguage::current(), AppLanguage::french);

    MemoryDefaults other;
    AppLanguage::setCurrent(AppLanguage::german, other);
    EXPECT_EQ(other.value(QStringLiteral("appLanguage")), QStringLiteral("de"));
    // The marker repeats the code put in the list. A later bootstrap compares the two to tell an
    // entry the app wrote from one set elsewhere.
    EXPECT_EQ(other.value(appleLanguages), QStringList{QStringLiteral("de")});
    EXPECT_EQ(other.value(marker), QStringLiteral("de"));
}

TEST(LanguageOverride, BindsTheCurrentLanguageForItsScope)
{
    {
        AppLanguage::Override german(AppLanguage::german);
        EXPECT_EQ(AppLanguage::current(), AppLanguage::german);
        EXPECT_EQ(AppLanguage(AppLanguage::english).displayName(), QStringLiteral("Englisch"));
        {
            // Overrides nest: the end of the inner scope must bring back German, the binding
            // around it, and not the French default.
            AppLanguage::Override french(AppLanguage::french);
            EXPECT_EQ(AppLanguage::current(), AppLanguage::french);
        }
        EXPECT_EQ(AppLanguage::current(), AppLanguage::german);
    }
    EXPECT_EQ(AppLanguage::current(), AppLanguage::french);
}

TEST(Bootstrap, ReconcilesTheStoredChoiceWithThePerApplicationList)
{
    // `writesAppleLanguages` tells which outcome to check: true expects the list and the marker to
    // hold the chosen code, false expects the store to be exactly as it was.
    struct Case {
        const char* name;
        std::optional<QString> stored, perApplication, marker;
        QStringList desktop;
        AppLanguage chosen;
        bool writesAppleLanguages;
    };
    using S = QString;
    using Desktop = QStringList;
    // An entry "de" without a marker is new and beats a stored "fr". With the marker "de" it is
    // the app's own, so the stored "en" wins and the list is rewritten. A marker without an entry
    // means the entry was removed: the desktop's "en-US" then beats the stored "fr", but with no
    // desktop languages the stored "es" stays. Without entry or marker, a stored "de" outlives the
    // desktop's "en".
    const QList<Case> cases{
        {"new per-application entry wins", S("fr"), S("de"), {}, {}, AppLanguage::german, true},
        {"entry equal to marker keeps stored", S("en"), S("de"), S("de"), {}, AppLanguage::english, true},
        {"everything agrees", S("es"), S("es"), S("es"), Desktop{"de-DE"}, AppLanguage::spanish, false},
        {"entry removed follows the desktop", S("fr"), {}, S("de"), Desktop{"en-US"}, AppLanguage::english,
            true},
        {"entry removed, no desktop languages", S("es"), {}, S("es"), {}, AppLanguage::spanish, true},
        {"a stored choice outlives the desktop's", S("de"), {}, {}, Desktop{"en"}, AppLanguage::german, true},
        {"stored locale code is normalised", S("en-US"), {}, {}, {}, AppLanguage::english, true},
        {"unknown entry keeps stored", S("es"), S("it-IT"), {}, {}, AppLanguage::spanish, true},
        // A first start: nothing stored.
        {"first start in German", {}, {}, {}, Desktop{"de-DE", "de"}, AppLanguage::german, true},
        {"first start takes the first of the four", {}, {}, {}, Desktop{"it-IT", "es-ES", "en-GB"},
            AppLanguage::spanish, true},
        {"first start on an English desktop", {}, {}, {}, Desktop{"en-US"}, AppLanguage::english, true},
        {"first start with no language of the four", {}, {}, {}, Desktop{"C", "pt-BR"}, AppLanguage::french,
            true},
        {"first start without desktop languages", {}, {}, {}, {}, AppLanguage::french, true},
    };
    for (const Case& c : cases) {
        MemoryDefaults defaults = defaultsWith(c.stored, c.perApplication, c.marker);
        // Taken before bootstrap runs, as the case that writes nothing is compared with it.
        const QVariantMap before = defaults.values();
        EXPECT_EQ(AppLanguage::bootstrap(defaults, bundle, c.desktop), c.chosen) << c.name;
        // The choice is checked in every case and as a raw value: a stored "en-US" must have
        // become "en".
        EXPECT_EQ(defaults.value(QStringLiteral("appLanguage")), c.chosen.rawValue()) << c.name;
        if (c.writesAppleLanguages) {
            EXPECT_EQ(defaults.value(appleLanguages), QStringList{c.chosen.rawValue()}) << c.name;
            EXPECT_EQ(defaults.value(marker), c.chosen.rawValue()) << c.name;
        } else {
            EXPECT_EQ(defaults.values(), before) << c.name;
        }
    }
}

// The choice of a first start, read again at the next start from the settings file as text: it stays
// whatever the desktop speaks then.
TEST(Bootstrap, TheFirstStartsChoiceIsKeptAtTheNextStartWhateverTheDesktopSays)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavolin.conf"));
    {
        // The inner scope destroys this store before the next one opens the same path, so the
        // second start depends on what sync() put in the file.
        FileDefaults first(path);
        EXPECT_EQ(AppLanguage::bootstrap(first, bundle, {QStringLiteral("de_DE")}), AppLanguage::german);
        ASSERT_TRUE(first.sync());
    }
    FileDefaults next(path);
    EXPECT_EQ(AppLanguage::bootstrap(next, bundle, {QStringLiteral("en_US")}), AppLanguage::german);
    // The user's own choice, made later in the preferences, outlives the desktop's too.
    AppLanguage::setCurrent(AppLanguage::spanish, next);
    // Stops the test if the write fails, because `after` has to read the Spanish choice back from
    // the file.
    ASSERT_TRUE(next.sync());
    FileDefaults after(path);
    EXPECT_EQ(AppLanguage::bootstrap(after, bundle, {QStringLiteral("de_DE")}), AppLanguage::spanish);
}

TEST(DesktopLanguage, IsTheFirstOfTheFourInTheDesktopsList)
{
    // The order of the list decides, not the best match: "it-IT" is passed over and "en-GB" taken.
    // "C", "POSIX" and an empty list name no supported language and end in French.
    const struct {
        QStringList desktop;
        AppLanguage expected;
    } cases[] = {
        {{"de-DE", "de", "en-US"}, AppLanguage::german},
        {{"es_ES"}, AppLanguage::spanish},
        {{"it-IT", "en-GB"}, AppLanguage::english},
        {{"fr-CA"}, AppLanguage::french},
        {{"C"}, AppLanguage::french},
        {{"POSIX", "nl-NL"}, AppLanguage::french},
        {{}, AppLanguage::french},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AppLanguage::desktopLanguage(test.desktop), test.expected)
            << test.desktop.join(u',').toStdString();
}

TEST(Lookup, FallsBackToTheFrenchSourceText)
{
    // The French text is itself the lookup key, so a missing translation still gives a readable
    // text, with its %1 left in place for arg().
    EXPECT_EQ(localized(QStringLiteral("Anglais"), {}, AppLanguage::spanish), QStringLiteral("Inglés"));
    EXPECT_EQ(localized(QStringLiteral("Anglais"), {}, AppLanguage::french), QStringLiteral("Anglais"));
    EXPECT_EQ(localized(QStringLiteral("Texte sans traduction %1"), {}, AppLanguage::german).arg(3),
        QStringLiteral("Texte sans traduction 3"));
    // With "Documents" as second argument the German lookup finds nothing for this text and
    // returns the French, although German does have a name for English, "Englisch".
    EXPECT_EQ(localized(QStringLiteral("Anglais"), QStringLiteral("Documents"), AppLanguage::german),
        QStringLiteral("Anglais"));
}

TEST(DateFormatting, FollowsTheBoundLanguage)
{
    const QDateTime date(QDate(2026, 3, 5), QTime(14, 5), QTimeZone("Europe/Paris"));
    {
        AppLanguage::Override german(AppLanguage::german);
        EXPECT_EQ(formattedDate(date, DateStyle::longStyle), QStringLiteral("5. März 2026"));
        // Bound in the same scope as the German one, this hides it at once; the two are undone in
        // reverse order at the closing brace.
        AppLanguage::Override french(AppLanguage::french);
        EXPECT_EQ(formattedDate(date, DateStyle::longStyle), QStringLiteral("5 mars 2026"));
        // Omitting the date style leaves the time alone.
        EXPECT_EQ(formattedDate(date, DateStyle::omitted, DateStyle::shortStyle), QStringLiteral("14:05"));
        EXPECT_EQ(formattedInAppLocale(date, QStringLiteral("MMMMy")), QStringLiteral("mars 2026"));
    }
}

// Formatters of a skeleton are kept per language and skeleton: each call still formats in the bound
// language, whatever was formatted before.
TEST(DateFormatting, SkeletonsFollowTheBoundLanguageInTurn)
{
    const QDateTime date(QDate(2026, 3, 5), QTime(14, 5), QTimeZone("Europe/Paris"));
    // French, German, then French again with one skeleton: a formatter kept by skeleton alone
    // would give "mars" where "März" is due. "dMMMMy" likewise shows that the language alone is
    // not enough as a key.
    const struct {
        AppLanguage language;
        const char* skeleton;
        const char* expected;
    } cases[] = {{AppLanguage::french, "MMMMy", "mars 2026"}, {AppLanguage::german, "MMMMy", "März 2026"},
        {AppLanguage::french, "MMMMy", "mars 2026"}, {AppLanguage::french, "dMMMMy", "5 mars 2026"},
        {AppLanguage::english, "MMMMy", "March 2026"}, {AppLanguage::german, "MMMMy", "März 2026"}};
    // The second round repeats the cases once each pair of language and skeleton has already been
    // formatted.
    for (int round = 0; round < 2; ++round) {
        for (const auto& test : cases) {
            // Ends with each pass, so no binding reaches the next case.
            AppLanguage::Override bound(test.language);
            EXPECT_EQ(formattedInAppLocale(date, QString::fromLatin1(test.skeleton)),
                QString::fromUtf8(test.expected))
                << test.skeleton << " in " << test.language.rawValue().toStdString();
        }
    }
}
