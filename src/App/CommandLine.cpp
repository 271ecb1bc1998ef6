/*
 * Turns the process's raw arguments into launch options, or answers on the terminal and hands back
 * an exit status. take() converts argv and has LaunchOptions::read() parse it; a run that asks for
 * neither the help nor the version, and is not refused, leaves there with its options. Otherwise a
 * language is bound first, because usage() and the refusal's message translate their text while
 * they build it. The answer is then printed and the status travels as the unexpected value.
 * usage() lays out three tables of rows with one shared column width.
 */
#include "App/CommandLine.h"

#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"

#include <QLocale>
#include <cstdio>

namespace tavolin::CommandLine {

namespace {

struct Row {
    QString spelling;
    QString text;
};

// The padding lengthens a short spelling but does not cut a long one, so `column` has to be at
// least the longest spelling for the explanations to line up.
void appendSection(QString& text, const QString& title, const QList<Row>& rows, qsizetype column)
{
    text += u'\n' + title + u'\n';
    for (const Row& row : rows)
        text += QStringLiteral("  ") + row.spelling.leftJustified(column) + QStringLiteral("  ") + row.text
            + u'\n';
}

// True only when the whole text got out. The count is in UTF-8 bytes, not characters ("dépense" is
// 7 characters but 8 bytes), and the flush matters because a full disk may show up only when the
// buffer is emptied.
bool print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
        && std::fflush(stream) == 0;
}

} // namespace

QString usage()
{
    // Built anew at each call rather than kept: the explanations, and the placeholder words inside
    // some spellings, follow the language bound at that moment.
    const QList<Row> actions{
        {QStringLiteral("--new-quote"), L("Ouvre un nouveau devis.")},
        {QStringLiteral("--new-invoice"), L("Ouvre une nouvelle facture.")},
        {QStringLiteral("--new-expense"), L("Ouvre une nouvelle dépense.")},
        {QStringLiteral("--start-timer [%1]").arg(L("tâche")),
            L("Démarre le chronomètre, sur la tâche nommée s'il y en a une.")},
        {QStringLiteral("--stop-timer"), L("Arrête le chronomètre.")},
        {QStringLiteral("--open-forecast"), L("Affiche la trésorerie.")},
        {QStringLiteral("--open-item=client:UUID"), L("Ouvre la fiche d'un client.")},
        {QStringLiteral("--open-item=document:UUID"), L("Ouvre un devis, une facture ou un avoir.")},
        {QStringLiteral("--search=%1").arg(L("termes")), L("Cherche les termes dans les listes.")},
        {QStringLiteral("tavolin-boutique:…"),
            L("Réponse d'une boutique en ligne à une demande de connexion.")},
    };
    const QList<Row> launch{
        {QStringLiteral("-demo"), L("Sans présentation ni vérification des mises à jour.")},
        // A name kept for the scripts that pass it: the store staying on this computer, it prepares no sync.
        // clang-format off
        {QStringLiteral("-initCloudKitSchema"), L("Sans présentation ; ne prépare aucune synchronisation, les données restant sur cet ordinateur.")},
        // clang-format on
        {QStringLiteral("-introStep[=N]"), L("La présentation se joue sans musique.")},
    };
    const QList<Row> alone{
        // clang-format off
        {QStringLiteral("--reminders"), L("Affiche les rappels échus pendant que Tavolin était fermé (lancé chaque jour par le minuteur de l'utilisateur).")},
        // clang-format on
        {QStringLiteral("--search-provider"),
            L("Répond à la recherche du bureau (lancé par le bus de session).")},
        {QStringLiteral("-h, --help"), L("Affiche cette aide.")},
        {QStringLiteral("-v, --version"), L("Affiche la version.")},
    };
    // One width for the three sections, measured after translation. With the French words the
    // longest spelling is "--open-item=document:UUID", 25 characters, so "-demo" gets 20 spaces of
    // padding and its text starts after 2 + 25 + 2 characters.
    qsizetype column = 0;
    for (const QList<Row>* rows : {&actions, &launch, &alone})
        for (const Row& row : *rows)
            column = std::max(column, row.spelling.size());

    QString text = L("Utilisation : tavolin [option]… [adresse tavolin-boutique:…]") + u'\n'
        + L("Devis, factures et comptabilité d'une petite entreprise.") + u'\n';
    // clang-format off
    appendSection(text, L("Actions, passées à la fenêtre de Tavolin déjà ouverte ou qui l'ouvrent :"), actions, column);
    // clang-format on
    appendSection(text, L("Au lancement de la fenêtre :"), launch, column);
    appendSection(text, L("Sans fenêtre :"), alone, column);
    text += u'\n' + L("Les options de Qt (-platform, -style, -session…) sont transmises à Qt.") + u'\n';
    return text;
}

QString versionLine(const QString& version, const QString& buildNumber)
{
    // Version "1.2" with build "34" gives "Tavolin 1.2 (34)"; an empty build number leaves no
    // brackets.
    QString line = QStringLiteral("Tavolin ") + version;
    if (!buildNumber.isEmpty()) line += QStringLiteral(" (") + buildNumber + u')';
    return line;
}

AppLanguage language(const UserDefaults& defaults, const QStringList& uiLanguages)
{
    // The program stores its language at its first start; before that the locale speaks.
    if (defaults.contains(QStringLiteral("appLanguage"))) return AppLanguage::storedLanguage(defaults);
    return AppLanguage::desktopLanguage(uiLanguages);
}

std::expected<LaunchOptions, int> take(
    int argc, char** argv, const QString& version, const QString& buildNumber)
{
    // The program's name stays in front, since read() takes the first entry for it and looks for
    // options from the second on.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const std::expected<LaunchOptions, CommandLineError> read = LaunchOptions::read(arguments);
    if (read && read->mode != LaunchOptions::Mode::help && read->mode != LaunchOptions::Mode::version)
        return *read;

    // The settings are only read: an answer on the terminal leaves no file behind.
    AppLanguage::Override bound(language(UserDefaults::standard(), QLocale::system().uiLanguages()));
    // The status is 2 even if standard error cannot be written. The usage follows the message,
    // separated by a blank line.
    if (!read) {
        print(stderr, QStringLiteral("tavolin: ") + message(read.error()) + QStringLiteral("\n\n") + usage());
        return std::unexpected(2);
    }
    const QString text
        = read->mode == LaunchOptions::Mode::help ? usage() : versionLine(version, buildNumber) + u'\n';
    // A script can tell an answer that was not fully written (1) from a refused command line (2).
    return std::unexpected(print(stdout, text) ? 0 : 1);
}

} // namespace tavolin::CommandLine
