/*
 * Keeps at most one Qt translator on the application, held in a single static slot that install()
 * empties and then refills. isInstalled() only looks for the catalogue file and loads nothing, and
 * both fall back to the system's folder when given an empty one.
 */
#include "App/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tavolin::QtTranslations {

namespace {

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString systemFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool isInstalled(AppLanguage language, const QString& folder)
{
    if (language == AppLanguage::english) return true;
    // A raw value of "fr" looks for qt_fr.qm.
    return QFileInfo::exists(QDir(folder.isEmpty() ? systemFolder() : folder)
                                 .filePath(QStringLiteral("qt_%1.qm").arg(language.rawValue())));
}

bool install(AppLanguage language, const QString& folder)
{
    std::unique_ptr<QTranslator>& current = installed();
    // The old catalogue goes before the new one loads, so English or a failed load leaves none
    // installed here.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    if (language == AppLanguage::english) return true;
    auto translator = std::make_unique<QTranslator>();
    // "qt_xx" gathers the catalogues of every Qt module (qtbase_xx and the others).
    if (!translator->load(
            QStringLiteral("qt_") + language.rawValue(), folder.isEmpty() ? systemFolder() : folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

} // namespace tavolin::QtTranslations
