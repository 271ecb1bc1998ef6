// The desktop's programs for the documents' tests: the mail program (xdg-email) and the opener of
// links and folders (xdg-open) answer as told, and what each was handed is kept.
#pragma once

#include "Foundation/DesktopLauncher.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace tavolin::testing {

class FakeLauncher : public DesktopLauncher {
public:
    bool mailProgram = true; // xdg-email takes the drafts
    bool opens = true; // xdg-open opens what it is given
    QList<QStringList> drafts; // the arguments each draft taken was handed over with
    QList<QUrl> opened;

    bool run(const QString& program, const QStringList& arguments) override
    {
        if (program == u"xdg-email") {
            if (mailProgram) drafts << arguments;
            return mailProgram;
        }
        opened << QUrl(arguments.value(0));
        return opens;
    }
    // The file attached to a draft taken.
    QString attachment(qsizetype index) const
    {
        const QStringList& arguments = drafts.at(index);
        return arguments.value(arguments.indexOf(QStringLiteral("--attach")) + 1);
    }
};

} // namespace tavolin::testing
