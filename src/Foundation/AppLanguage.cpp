/*
 * Decides which of the four languages applies and gives their codes, names and locales. The
 * current language is looked up in three steps: the override bound on the calling thread, then a
 * process-wide cache, then the stored setting, which falls back to French. bootstrap() settles the
 * choice from the settings and the desktop's languages, and fills the cache when it works on the
 * standard settings. Locale codes from settings and desktop are read through
 * languageOfLocaleCode(), which looks only at their first part.
 */
#include "Foundation/AppLanguage.h"

#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"

#include <QLocale>
#include <QMutex>

namespace tavolin {

namespace {

// Guards cachedCurrent, which all threads share; boundOverride exists once per thread and needs no
// lock.
QMutex cacheLock;
std::optional<AppLanguage> cachedCurrent;
thread_local std::optional<AppLanguage> boundOverride;

void cache(AppLanguage language)
{
    QMutexLocker locker(&cacheLock);
    cachedCurrent = language;
}

} // namespace

std::optional<AppLanguage> AppLanguage::fromRaw(const QString& code)
{
    // Only the bare lower-case codes match here: "EN" or "en_GB" must go through
    // languageOfLocaleCode() first.
    if (code == u"fr") return french;
    if (code == u"en") return english;
    if (code == u"es") return spanish;
    if (code == u"de") return german;
    return std::nullopt;
}

QString AppLanguage::rawValue() const
{
    switch (m_value) {
    case french:
        return QStringLiteral("fr");
    case english:
        return QStringLiteral("en");
    case spanish:
        return QStringLiteral("es");
    case german:
        return QStringLiteral("de");
    }
    return QStringLiteral("fr");
}

QString AppLanguage::localeIdentifier() const
{
    switch (m_value) {
    case french:
        return QStringLiteral("fr_FR");
    case english:
        return QStringLiteral("en_GB");
    case spanish:
        return QStringLiteral("es_ES");
    case german:
        return QStringLiteral("de_DE");
    }
    return QStringLiteral("fr_FR");
}

QString AppLanguage::flag() const
{
    switch (m_value) {
    case french:
        return QStringLiteral("🇫🇷");
    case english:
        return QStringLiteral("🇬🇧");
    case spanish:
        return QStringLiteral("🇪🇸");
    case german:
        return QStringLiteral("🇩🇪");
    }
    return {};
}

QString AppLanguage::displayName() const
{
    switch (m_value) {
    case french:
        return L("Français");
    case english:
        return L("Anglais");
    case spanish:
        return L("Espagnol");
    case german:
        return L("Allemand");
    }
    return {};
}

QString AppLanguage::nativeName() const
{
    switch (m_value) {
    case french:
        return QStringLiteral("Français");
    case english:
        return QStringLiteral("English");
    case spanish:
        return QStringLiteral("Español");
    case german:
        return QStringLiteral("Deutsch");
    }
    return {};
}

const QLocale& AppLanguage::locale() const
{
    // Indexed by the enumeration's value, so the order must stay french, english, spanish, german.
    // The array is built once, on first use, and the returned reference stays valid afterwards.
    static const QLocale locales[] = {QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("en_GB")),
        QLocale(QStringLiteral("es_ES")), QLocale(QStringLiteral("de_DE"))};
    return locales[m_value];
}

AppLanguage AppLanguage::current()
{
    if (boundOverride) return *boundOverride;
    {
        QMutexLocker locker(&cacheLock);
        if (cachedCurrent) return *cachedCurrent;
    }
    const AppLanguage language = storedLanguage(UserDefaults::standard());
    cache(language);
    return language;
}

void AppLanguage::setCurrent(AppLanguage language)
{
    setCurrent(language, UserDefaults::standard());
}

void AppLanguage::setCurrent(AppLanguage language, UserDefaults& defaults)
{
    // Only the standard settings speak for the running program; writing to another store must not
    // change what current() returns.
    if (defaults.isStandard()) cache(language);
    defaults.setValue(SettingKeys::appLanguage, language.rawValue());
    writeAppleLanguages(language, defaults);
}

AppLanguage AppLanguage::storedLanguage(const UserDefaults& defaults)
{
    return languageOfLocaleCode(defaults.string(SettingKeys::appLanguage)).value_or(french);
}

void AppLanguage::writeAppleLanguages(AppLanguage language, UserDefaults& defaults)
{
    // Both entries get the same code. The second is a marker of what this program wrote, so
    // bootstrap() can tell its own entry from one set elsewhere.
    defaults.setValue(SettingKeys::appleLanguages, QStringList{language.rawValue()});
    defaults.setValue(SettingKeys::appleLanguagesWritten, language.rawValue());
}

AppLanguage AppLanguage::desktopLanguage(const QStringList& desktopLanguages)
{
    // Codes outside the four are passed over: "C", "pt_BR", "de_AT" gives German.
    for (const QString& code : desktopLanguages) {
        // "C" and "POSIX" name no language.
        if (const std::optional<AppLanguage> language = languageOfLocaleCode(code)) return *language;
    }
    return french;
}

AppLanguage AppLanguage::bootstrap(UserDefaults& defaults, const std::optional<QString>& bundleIdentifier,
    const QStringList& desktopLanguages)
{
    // The desktop's languages stand for the languages the platform would offer this program.
    const std::optional<AppLanguage> preferred
        = desktopLanguages.isEmpty() ? std::nullopt : std::optional(desktopLanguage(desktopLanguages));
    std::optional<QString> perApplicationEntry;
    if (bundleIdentifier) {
        if (const auto domain = defaults.persistentDomain(*bundleIdentifier)) {
            // The settings file gives a list of one back as its only text.
            const QVariant list = domain->value(SettingKeys::appleLanguages);
            if ((list.typeId() == QMetaType::QStringList || list.typeId() == QMetaType::QString)
                && !list.toStringList().isEmpty() && !list.toStringList().first().isEmpty())
                perApplicationEntry = list.toStringList().first();
        }
    }
    std::optional<QString> marker;
    // A marker that is not a text counts as absent.
    if (defaults.value(SettingKeys::appleLanguagesWritten).typeId() == QMetaType::QString)
        marker = defaults.string(SettingKeys::appleLanguagesWritten);
    const AppLanguage stored = storedLanguage(defaults);

    // A first start, with nothing stored, speaks the desktop's language from its first screen.
    const bool firstStart = !perApplicationEntry && !marker && !defaults.contains(SettingKeys::appLanguage);

    // An entry that differs from the marker, or has none, was set from outside and wins: entry
    // "es" with marker "fr" gives Spanish, while an entry outside the four keeps the stored
    // language. An entry equal to the marker is this program's own, so the stored choice holds.
    // With no entry, the desktop decides if a marker remains or on a first start; otherwise the
    // stored language stays.
    AppLanguage chosen = stored;
    if (perApplicationEntry && (!marker || *marker != *perApplicationEntry))
        chosen = languageOfLocaleCode(*perApplicationEntry).value_or(stored);
    else if (perApplicationEntry)
        chosen = stored;
    else if ((marker || firstStart) && preferred)
        chosen = *preferred;

    if (!defaults.contains(SettingKeys::appLanguage)
        || defaults.string(SettingKeys::appLanguage) != chosen.rawValue())
        defaults.setValue(SettingKeys::appLanguage, chosen.rawValue());
    // The entry and its marker are rewritten unless both already hold the chosen code, so the next
    // start finds them in agreement.
    const bool alreadyWritten = perApplicationEntry && *perApplicationEntry == chosen.rawValue() && marker
        && *marker == chosen.rawValue();
    if (!alreadyWritten) writeAppleLanguages(chosen, defaults);
    if (defaults.isStandard()) cache(chosen);
    return chosen;
}

AppLanguage AppLanguage::defaultDocumentLanguage(const UserDefaults& defaults)
{
    return languageOfLocaleCode(defaults.string(SettingKeys::defaultDocumentLanguage)).value_or(french);
}

void AppLanguage::setDefaultDocumentLanguage(AppLanguage language, UserDefaults& defaults)
{
    defaults.setValue(SettingKeys::defaultDocumentLanguage, language.rawValue());
}

std::optional<AppLanguage> AppLanguage::launchLanguage()
{
    // Worked out once per process and then kept. Only the first system language counts: if it is
    // not one of the four, the result is empty even when a later one would match.
    static const std::optional<AppLanguage> language = [] {
        const QStringList languages = QLocale::system().uiLanguages();
        return languages.isEmpty() ? std::nullopt : languageOfLocaleCode(languages.first());
    }();
    return language;
}

AppLanguage::Override::Override(AppLanguage language)
    : m_previous(boundOverride ? int(AppLanguage::Case(*boundOverride)) : -1)
{
    boundOverride = language;
}

AppLanguage::Override::~Override()
{
    // Puts back what was bound before, which lets guards nest. They must end in reverse order, on
    // the thread that created them.
    boundOverride = m_previous < 0 ? std::nullopt : std::optional<AppLanguage>(AppLanguage::Case(m_previous));
}

QStringList localeCodeParts(const QString& code)
{
    // Cut at "-" and "_" by hand: a regular expression compiled at each call costs more than the rest
    // of a document list's reading.
    QStringList parts;
    qsizetype start = 0;
    // Runs one step past the last character so that the end closes the final part as a separator
    // would: "fr_FR" gives "fr" and "FR". An empty stretch adds nothing, so "_en" gives only "en".
    for (qsizetype index = 0; index <= code.size(); ++index) {
        if (index < code.size() && code[index] != u'-' && code[index] != u'_') continue;
        if (index > start) parts.append(code.mid(start, index - start));
        start = index + 1;
    }
    return parts;
}

std::optional<AppLanguage> languageOfLocaleCode(const QString& code)
{
    const QStringList parts = localeCodeParts(code);
    // An empty code, or one made only of separators, has no first part to read.
    if (parts.isEmpty()) return std::nullopt;
    // "EN-gb" becomes "en" and gives English; the region is ignored.
    return AppLanguage::fromRaw(parts.first().toLower());
}

} // namespace tavolin
