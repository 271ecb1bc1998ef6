// The four languages of the interface and of printed documents, and which one is current.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

class UserDefaults;

class AppLanguage {
public:
    enum Case : quint8 { french, english, spanish, german };

    constexpr AppLanguage(Case value = french)
        : m_value(value)
    { }
    constexpr operator Case() const { return m_value; }

    static std::optional<AppLanguage> fromRaw(const QString& code);
    static QList<AppLanguage> allCases() { return {french, english, spanish, german}; }

    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString localeIdentifier() const;
    QString flag() const;
    QString displayName() const;
    QString nativeName() const;
    QString nativeLabel() const { return flag() + u' ' + nativeName(); }
    QString flagLabel() const { return flag() + u' ' + displayName(); }
    const QLocale& locale() const;

    // The current interface language: the override bound on this thread, else the cached stored choice.
    static AppLanguage current();
    static void setCurrent(AppLanguage language);
    static void setCurrent(AppLanguage language, UserDefaults& defaults);

    static AppLanguage storedLanguage(const UserDefaults& defaults);
    static void writeAppleLanguages(AppLanguage language, UserDefaults& defaults);
    // The language a desktop's list of languages asks for (`QLocale::uiLanguages`, which reads
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the first of the four found there, else French.
    static AppLanguage desktopLanguage(const QStringList& desktopLanguages);
    // Settles the interface language at start-up and stores it as the user's choice: a start with
    // nothing stored follows the desktop's languages; later starts keep the choice stored (an empty
    // list of desktop languages asks for nothing).
    static AppLanguage bootstrap(UserDefaults& defaults, const std::optional<QString>& bundleIdentifier,
        const QStringList& desktopLanguages);
    static AppLanguage defaultDocumentLanguage(const UserDefaults& defaults);
    static void setDefaultDocumentLanguage(AppLanguage language, UserDefaults& defaults);
    // The language the platform chose for this process at launch, if it is one of the four.
    static std::optional<AppLanguage> launchLanguage();

    // Binds the current language on this thread for the guard's lifetime. Work handed to another
    // thread carries its language explicitly and binds it there.
    class Override {
    public:
        explicit Override(AppLanguage language);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        int m_previous; // the language bound before, or -1
    };

private:
    Case m_value;
};

// Splits a locale code on "-" and "_", dropping empty parts.
QStringList localeCodeParts(const QString& code);
// The language of a locale code: its first part, lower-cased.
std::optional<AppLanguage> languageOfLocaleCode(const QString& code);

} // namespace tavolin
