// Store files changed behind the program's back, as another program, a crash or a failing disk would.
#pragma once

#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tavolin::testing {

// Runs SQL on the file through a connection of its own, waiting its turn as another program would while
// the program writes (it begins the store's log on a thread of its own).
inline void executeRaw(const QString& path, const char* sql)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
    sqlite3_busy_timeout(database, 5000);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// The first column of the first row, as text; empty for none or NULL. As another program reads, it waits
// for a lock the program's own threads hold a moment (a flush of the log, the log begun again).
inline QString queryRaw(const QString& path, const char* sql)
{
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8().constData(), &database);
    sqlite3_busy_timeout(database, 10000);
    sqlite3_stmt* statement = nullptr;
    QString result;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return result;
}

// Overwrites the first page of a table's rows with zeros, as a failing disk would. Every connection to
// the file must be closed (the log is folded into the file on the last close).
inline void zeroPageOf(const QString& path, const char* table)
{
    const int page = queryRaw(path,
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '%1'")
            .arg(QString::fromLatin1(table))
            .toUtf8()
            .constData())
                         .toInt();
    const int pageSize = queryRaw(path, "PRAGMA page_size").toInt();
    ASSERT_GT(page, 1);
    ASSERT_GT(pageSize, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
    ASSERT_EQ(file.write(QByteArray(pageSize, '\0')), pageSize);
}

// Overwrites the file's first bytes with random ones (the same for a seed), as a program that writes
// over the wrong file would.
inline void overwriteStart(const QString& path, qsizetype bytes, quint32 seed = 17)
{
    QByteArray noise(bytes, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(noise), bytes);
}

} // namespace tavolin::testing
