// Validation of Factur-X XML invoices against the official schema and schematron.
#pragma once

#include "Installed.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace tavolin::testing {

// Checks XML invoices against the Factur-X 1.0.9 EN 16931 XSD and schematron, each named by its key. The
// schematron runs once, in one Java process over the whole folder, because starting Saxon costs seconds.
inline void expectValidFacturX(const QList<std::pair<QString, QString>>& invoices)
{
    const QString folderOfRules = fixturePath(QStringLiteral("third_party/factur-x"));
    const QString schema = folderOfRules + QStringLiteral("/Factur-X_EN16931.xsd");
    const QString schematron = folderOfRules + QStringLiteral("/Factur-X_1.09_EN16931.xsl");
    // ASSERT leaves only this function, not the test that called it, so callers make this call
    // their last step.
    ASSERT_TRUE(QFile::exists(schema) && QFile::exists(schematron))
        << "Factur-X validation files missing under " << folderOfRules.toStdString();
    const QString saxon = QStringLiteral("/usr/share/java/Saxon-HE.jar");
    ASSERT_TRUE(installed("xmllint", "libxml2-utils"));
    ASSERT_TRUE(installed("java", "default-jre-headless"));
    ASSERT_TRUE(installedFile(saxon, "libsaxonhe-java"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkdir(QStringLiteral("in"));
    QDir(folder.path()).mkdir(QStringLiteral("out"));
    QStringList files;
    // The key becomes the file name, "reverse charge" giving in/reverse-charge.xml. Keys must
    // therefore stay distinct once their spaces are hyphens, or one invoice overwrites another.
    for (const auto& [name, xml] : invoices) {
        const QString path = folder.filePath(
            QStringLiteral("in/") + QString(name).replace(u' ', u'-') + QStringLiteral(".xml"));
        // The file is closed, and so flushed, at the end of each turn, before xmllint and Saxon
        // read it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        files << path;
    }

    QProcess lint;
    lint.start(xmllint, QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"), schema} + files);
    ASSERT_TRUE(lint.waitForFinished(120'000));
    // Not fatal, so the schematron findings are still reported alongside schema errors.
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    QProcess transform;
    // Given folders as source and output, Saxon writes one report per invoice under the invoice's
    // own file name, which the loop below relies on.
    transform.start(java,
        {QStringLiteral("-cp"), saxon, QStringLiteral("net.sf.saxon.Transform"),
            u"-s:" + folder.filePath(QStringLiteral("in")), u"-xsl:" + schematron,
            u"-o:" + folder.filePath(QStringLiteral("out"))});
    ASSERT_TRUE(transform.waitForFinished(300'000));
    // Exit code 0 says that the reports were produced, not that the invoices pass: broken rules
    // appear only inside the reports.
    ASSERT_EQ(transform.exitCode(), 0) << transform.readAllStandardError().toStdString();

    // The lazy matches keep each failed assertion apart, and the dot has to cross line ends
    // because an assertion can span several lines.
    static const QRegularExpression failure(
        QStringLiteral("<svrl:failed-assert.*?<svrl:text>(.*?)</svrl:text>.*?</svrl:failed-assert>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QString& path : files) {
        QFile report(folder.filePath(QStringLiteral("out/") + QFileInfo(path).fileName()));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString svrl = QString::fromUtf8(report.readAll());
        // An empty or unrelated file would hold no failed assertion and pass unnoticed, so the
        // report must first prove to be schematron output.
        EXPECT_TRUE(svrl.contains(QStringLiteral("schematron-output"))) << path.toStdString();
        for (const auto& match : failure.globalMatch(svrl))
            ADD_FAILURE() << QFileInfo(path).baseName().toStdString() << ": "
                          << match.captured(1).simplified().toStdString();
    }
}

} // namespace tavolin::testing
