// The program as a terminal user runs it, without a display: --help and --version answer on standard
// output, a command line it does not understand is refused on standard error with status 2, in the
// user's language, and none of them writes anything in the home folder.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tavolin"));
}

// A file that cannot be read gives an empty text, not a failure. The test guards against that by
// asking for a list of known options before it relies on the documents.
QString sourceText(const char* path)
{
    QFile file(QStringLiteral(TAVOLIN_SOURCE_DIR "/") + QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every option the manual page, the desktop entry's actions and the README name.
QStringList documentedOptions()
{
    // One or two hyphens, then at least two letters, so "-h" and "-v" are not collected. The
    // look-behind keeps a hyphen inside a word from starting an option: "--new-quote" is found
    // once, whole, and gives no "-quote". In "-demo=1" the match stops before the equals sign.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[A-Za-z][A-Za-z-]*[A-Za-z])"));
    QStringList texts;
    QString manual = sourceText("resources/package/tavolin.1");
    // Takes the manual's typesetting codes out: "\fB\-\-search\fR" becomes "--search". If the font
    // codes stayed, the letter B right before the hyphens would make the look-behind refuse the
    // option.
    manual.replace(QRegularExpression(QStringLiteral("\\\\f[BIRP]")), QString())
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    texts << manual;
    for (const QString& line : sourceText("resources/desktop/fr.norvane.Tavolin.desktop").split(u'\n'))
        if (line.startsWith(QStringLiteral("Exec="))) texts << line.mid(5);
    // The README's commands of the program, in backquotes ("tavolin --x" or "--x").
    static const QRegularExpression quoted(QStringLiteral("`((tavolin )?-[^`]+)`"));
    // Only quotes that begin with a hyphen or with "tavolin -" count, so a quoted "cmake --build"
    // adds no option of another program.
    for (const auto& match : quoted.globalMatch(sourceText("README.md")))
        texts << match.captured(1);
    QStringList options;
    for (const QString& text : texts)
        for (const auto& match : option.globalMatch(text))
            if (!options.contains(match.captured(1))) options << match.captured(1);
    return options;
}

// Every file under a folder with its bytes and time, to see that nothing was written.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    // Hidden entries are included because the settings folder, .config, is one.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QFile file(entry.filePath());
        // A folder, or a file that cannot be opened, counts with no bytes; its path and time still
        // show a change.
        const QByteArray bytes
            = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The time is kept next to the bytes, so a file rewritten with the same content is noticed
        // too.
        entries << entry.filePath() + u' ' + QString::fromLatin1(bytes.toHex()) + u' '
                + QString::number(entry.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two snapshots are compared entry by entry.
    entries.sort();
    return entries;
}

// The status stays -1 when the program did not finish, which matches neither the 0 nor the 2 the
// tests expect.
struct Answer {
    int status = -1;
    QString out;
    QString err;
};

// The program in a home of its own, with no display and nothing of Qt's platform set.
Answer runProgram(const QString& home, const QStringList& arguments, const QString& language)
{
    // Starts empty rather than from the test's environment, so no display, Qt or XDG variable of
    // the machine reaches the program. Without XDG variables, its settings are looked for under
    // the given home.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LANG"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(programPath(), arguments);
    Answer run;
    // Also false when the program could not start at all. After a time-out the process is killed
    // and waited for, and the answer keeps its empty texts.
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // After a crash 128 is added, so that a crash cannot pass for an orderly 0 or 2.
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

TEST(CommandLine, HelpVersionAndARefusedLineAnswerWithoutADisplayAndWriteNothing)
{
    ASSERT_TRUE(QFileInfo(programPath()).isExecutable())
        << "build the program first: " << programPath().toStdString();
    const QStringList documented = documentedOptions();
    // Makes sure the documents were really read: with an empty list, the loop over the options
    // below would check nothing and still pass.
    for (const char* expected : {"--new-quote", "--open-item", "--search", "--search-provider", "--reminders",
             "--help", "--version", "-demo", "-introStep"})
        ASSERT_TRUE(documented.contains(QString::fromLatin1(expected))) << expected << " is not documented";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // One home serves all the runs of this test, and the comparison at the end covers them
    // together: a write by any one of them shows.
    const QStringList before = snapshot(home.path());

    for (const char* help : {"--help", "-h"}) {
        const Answer answer = runProgram(home.path(), {QString::fromLatin1(help)}, QStringLiteral("C.UTF-8"));
        EXPECT_EQ(answer.status, 0) << help << answer.err.toStdString();
        EXPECT_TRUE(answer.err.isEmpty()) << answer.err.toStdString();
        EXPECT_TRUE(answer.out.startsWith(QStringLiteral("Utilisation : tavolin ")))
            << answer.out.toStdString();
        for (const QString& option : documented)
            EXPECT_TRUE(answer.out.contains(option)) << option.toStdString() << " is missing from " << help;
    }
    for (const char* version : {"--version", "-v"}) {
        const Answer answer
            = runProgram(home.path(), {QString::fromLatin1(version)}, QStringLiteral("C.UTF-8"));
        EXPECT_EQ(answer.status, 0) << answer.err.toStdString();
        // Accepts "Tavolin 1.2.3" and "Tavolin 1.2.3 (45)", each ended by a line break.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tavolin \\d+\\.\\d+\\.\\d+( \\(\\d+\\))?\\n$"))
                        .match(answer.out)
                        .hasMatch())
            << answer.out.toStdString();
        EXPECT_TRUE(answer.err.isEmpty()) << answer.err.toStdString();
    }
    // One bad argument refuses the whole line, even beside a valid one: "--new-quote" does not
    // save "-demo=1", and "--help" after a stray file name prints no help on standard output.
    const struct {
        QStringList arguments;
        const char* message;
    } refused[]{
        {{QStringLiteral("--bogus")}, "tavolin: Option inconnue : --bogus\n\nUtilisation : tavolin "},
        {{QStringLiteral("--new-quote"), QStringLiteral("-demo=1")},
            "tavolin: L'option -demo ne prend pas de valeur.\n"},
        {{QStringLiteral("--search")}, "tavolin: L'option --search demande une valeur.\n"},
        {{QStringLiteral("facture.pdf"), QStringLiteral("--help")},
            "tavolin: Argument inattendu : facture.pdf\n"},
    };
    for (const auto& line : refused) {
        const Answer answer = runProgram(home.path(), line.arguments, QStringLiteral("C.UTF-8"));
        EXPECT_EQ(answer.status, 2) << line.arguments.join(u' ').toStdString();
        EXPECT_TRUE(answer.out.isEmpty()) << answer.out.toStdString();
        EXPECT_TRUE(answer.err.startsWith(QString::fromUtf8(line.message))) << answer.err.toStdString();
        // The line break before it means that the usage starts on a line of its own, after the
        // message.
        EXPECT_TRUE(answer.err.contains(QStringLiteral("\nUtilisation : tavolin ")))
            << answer.err.toStdString();
    }
    EXPECT_EQ(snapshot(home.path()), before) << "nothing is written in the home folder";
}

// The usage speaks the language chosen in the program, else the locale's, else French; the settings
// are only read.
TEST(CommandLine, TheUsageSpeaksTheUsersLanguage)
{
    ASSERT_TRUE(QFileInfo(programPath()).isExecutable())
        << "build the program first: " << programPath().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Without settings, the locale decides; C, POSIX and Italian, which has no usage text of its
    // own, end in French. In the last two rows the stored language wins over the locale, also when
    // it is French.
    const struct {
        const char* locale;
        const char* settings;
        const char* usage;
    } cases[]{
        {"C.UTF-8", nullptr, "Utilisation : tavolin "},
        {"POSIX", nullptr, "Utilisation : tavolin "},
        {"de_DE.UTF-8", nullptr, "Aufruf: tavolin "},
        {"en_GB.UTF-8", nullptr, "Usage: tavolin "},
        {"it_IT.UTF-8", nullptr, "Utilisation : tavolin "},
        {"de_DE.UTF-8", "[General]\nappLanguage=es\n", "Uso: tavolin "},
        {"es_ES.UTF-8", "[General]\nappLanguage=fr\n", "Utilisation : tavolin "},
    };
    const QString settingsPath = home.filePath(QStringLiteral(".config/Tavolin/Tavolin.ini"));
    for (const auto& example : cases) {
        // Clears what the previous row wrote, so a row without settings runs without the file.
        QFile::remove(settingsPath);
        if (example.settings) {
            QDir().mkpath(QFileInfo(settingsPath).path());
            // The file is closed at the end of this block, which puts its bytes on disk before the
            // snapshot and the run read them.
            QFile settings(settingsPath);
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write(example.settings);
        }
        // Taken after the test's own writing, so any difference found at the end of the row comes
        // from the two runs.
        const QStringList before = snapshot(home.path());
        const Answer help
            = runProgram(home.path(), {QStringLiteral("--help")}, QString::fromLatin1(example.locale));
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(QString::fromUtf8(example.usage)))
            << example.locale << ": " << help.out.left(40).toStdString();
        const Answer refused
            = runProgram(home.path(), {QStringLiteral("--nope")}, QString::fromLatin1(example.locale));
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.err.contains(u'\n' + QString::fromUtf8(example.usage)))
            << refused.err.toStdString();
        EXPECT_EQ(snapshot(home.path()), before) << example.locale;
    }
}
