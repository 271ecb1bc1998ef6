// The outside programs the tests run, each with the Debian package that brings it.
#pragma once

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace tavolin::testing {

// A missing program is a failure naming what to install: a test that skipped instead would pass on a
// machine that checks nothing. Every package here is in scripts/setup.
inline ::testing::AssertionResult installed(const char* program, const char* package)
{
    if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << program << " is missing: install the Debian package " << package << " (scripts/setup does)";
}

// A file a package installs outside PATH, such as a Java library.
inline ::testing::AssertionResult installedFile(const QString& path, const char* package)
{
    if (QFile::exists(path)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path.toStdString() << " is missing: install the Debian package "
                                         << package << " (scripts/setup does)";
}

// A module of an interpreter, checked by running it: `python3 -c "import x"`, `perl -MX -e1`.
inline ::testing::AssertionResult installedModule(
    const QString& program, const QStringList& arguments, const char* package)
{
    QProcess process;
    process.start(program, arguments);
    if (process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << program.toStdString() << " " << arguments.join(u' ').toStdString()
        << " fails: install the Debian package " << package << " (scripts/setup does)";
}

// A picture format Qt reads only through a plugin of its own ("webp", "tiff").
inline ::testing::AssertionResult installedImageFormat(const char* format, const char* package)
{
    if (QImageReader::supportedImageFormats().contains(QByteArray(format)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "Qt reads no " << format << " picture: install the Debian package " << package
        << " (scripts/setup does)";
}

} // namespace tavolin::testing
