/*
 * Supplies the texts and data of an about screen. buildVersion and buildNumber read what was set
 * on the application object and give none for an empty value; versionText turns such a gap into a
 * question mark. The list of components is built anew at each call, so its translated roles follow
 * the interface language.
 */
#include "Settings/AboutInfo.h"

#include "Foundation/Localization.h"

#include <QCoreApplication>
#include <QVariant>

namespace tavolin::AboutInfo {

namespace {

// Makes an empty text and an absent one the same thing for versionText.
std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

QString versionText(const std::optional<QString>& version, const std::optional<QString>& build)
{
    // Both values go in one arg call, so a percent sign inside the version cannot be taken for the
    // second placeholder. Version 0.1.0 without a build number ends in "0.1.0 (?)".
    return L("Version %1 (%2)")
        .arg(version.value_or(QStringLiteral("?")), build.value_or(QStringLiteral("?")));
}

std::optional<QString> buildVersion()
{
    return nonEmpty(QCoreApplication::applicationVersion());
}

std::optional<QString> buildNumber()
{
    // Without an application object the property reads as an invalid variant, which ends as none
    // below.
    const QVariant build = QCoreApplication::instance()
        ? QCoreApplication::instance()->property("tavolinBuildNumber")
        : QVariant();
    // The property must hold a string: the number 1234 set as an integer would give none.
    return build.typeId() == QMetaType::QString ? nonEmpty(build.toString()) : std::nullopt;
}

QString siteURL(AppLanguage language)
{
    // The language's raw value becomes a segment of the path, so changing that value changes the
    // address.
    return QStringLiteral("https://www.norvane.fr/%1/tavolin").arg(language.rawValue());
}

// clang-format off
QList<Licence> licences()
{
    const QString ofl = QStringLiteral("SIL Open Font License 1.1");
    // The values follow the order of the Licence fields. An empty last one means that no licence
    // text is shipped for the component.
    return {
        {QStringLiteral("Noto Sans, Noto Serif"), L("Polices de l'interface et des documents"), ofl, QStringLiteral(":/fonts/OFL.txt")},
        {QStringLiteral("Tavolin Fallback"), L("Signes et emoji (Noto Sans Math, Noto Sans Symbols 2, Noto Emoji)"), ofl, QStringLiteral(":/fonts/OFL.txt")},
        {QStringLiteral("Lucide"), L("Icônes"), QStringLiteral("ISC"), QStringLiteral(":/icons/LICENSE")},
        {QStringLiteral("Qt 6"), L("Fenêtres, textes et impression"), QStringLiteral("LGPL 3.0"), {}},
        {QStringLiteral("SQLite"), L("Enregistrement des données"), L("domaine public"), {}},
        {QStringLiteral("OpenSSL"), L("Chiffrement des sauvegardes et des exports"), QStringLiteral("Apache 2.0"), {}},
        {QStringLiteral("zlib"), L("Compression"), QStringLiteral("zlib"), {}},
        {QStringLiteral("ICU"), L("Nombres, dates et tri dans chaque langue"), QStringLiteral("Unicode"), {}},
        {QStringLiteral("qpdf"), L("Assemblage des PDF et Factur-X"), QStringLiteral("Apache 2.0"), {}},
        {QStringLiteral("Poppler"), L("Lecture des PDF"), QStringLiteral("GPL 2.0"), {}},
        {QStringLiteral("libqrencode"), L("QR codes de paiement"), QStringLiteral("LGPL 2.1"), {}},
        {QStringLiteral("Tesseract"), L("Lecture des justificatifs"), QStringLiteral("Apache 2.0"), {}},
        {QStringLiteral("OpenCV"), L("Cadrage des photos des clients"), QStringLiteral("Apache 2.0"), {}},
        {QStringLiteral("libpsl"), L("Adresses des sites des banques"), QStringLiteral("MIT"), {}},
        {QStringLiteral("QtKeychain"), L("Clés des boutiques dans le trousseau du système"), QStringLiteral("BSD 3-Clause"), {}},
        {QStringLiteral("Linux-PAM"), L("Verrouillage par le mot de passe du compte"), QStringLiteral("BSD 3-Clause"), {}},
    };
}
// clang-format on

} // namespace tavolin::AboutInfo
