// A store file of the test's own, opened as the program opens its store: what reads the file (the lists'
// first reads, the imports, the registers, backups, the search index) then reads it as it does for a
// user. Each is a copy of an empty store made once per test program, and goes with its context.
#pragma once

#include "Store/StoreContext.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace tavolin::testing {

// The empty store every store file starts as, made at the first call.
inline const QString& emptyStoreTemplate()
{
    static const QString path = [] {
        const QString folder = QDir::temp().filePath(QStringLiteral("empty-store"));
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("Zurevi.store"));
        // Closed at once: its log folded into the file, which is then whole on its own.
        if (!StoreContext::open(file))
            ADD_FAILURE() << "no empty store could be made in " << qPrintable(folder);
        return file;
    }();
    return path;
}

// A new store file in the test program's temporary folder, opened; the file and its log are removed once
// the context is gone.
inline std::unique_ptr<StoreContext> storeFile()
{
    const QString folder = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("Zurevi.store"));
    if (!QFile::copy(emptyStoreTemplate(), path)) ADD_FAILURE() << "no store file at " << qPrintable(path);
    auto opened = StoreContext::open(path);
    if (!opened) {
        ADD_FAILURE() << "the store file " << qPrintable(path) << " could not be opened";
        return StoreContext::inMemory();
    }
    QObject::connect(opened->get(), &QObject::destroyed, [folder] { QDir(folder).removeRecursively(); });
    return std::move(*opened);
}

} // namespace tavolin::testing
