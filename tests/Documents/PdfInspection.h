// Reading rendered PDFs back with the poppler and qpdf command-line tools; text comes in drawing order.
#pragma once

#include "Installed.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tavolin::testing {

struct ToolOutput {
    int exitCode = -1;
    QString text;
};

inline ToolOutput runOnPdf(const QString& program, QStringList arguments, const QByteArray& pdf)
{
    EXPECT_TRUE(installed(program.toLatin1().constData(), program == u"qpdf" ? "qpdf" : "poppler-utils"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(pdf);
    file.close();
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("{pdf}"), path);
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(),
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

inline QString pdfText(const QByteArray& pdf)
{
    return runOnPdf(QStringLiteral("pdftotext"),
        {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("{pdf}"),
            QStringLiteral("-")},
        pdf)
        .text;
}

inline QString pdfInfo(const QByteArray& pdf)
{
    return runOnPdf(QStringLiteral("pdfinfo"), {QStringLiteral("{pdf}")}, pdf).text;
}

inline ToolOutput qpdfCheck(const QByteArray& pdf)
{
    return runOnPdf(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("{pdf}")}, pdf);
}

// Whether the texts stand in the text in this order; the first one missing or out of order otherwise.
inline QString firstOutOfOrder(const QString& text, const QStringList& expected)
{
    qsizetype from = 0;
    for (const QString& piece : expected) {
        const qsizetype at = text.indexOf(piece, from);
        if (at < 0) return piece;
        from = at + piece.size();
    }
    return {};
}

} // namespace tavolin::testing
