// A ZIP archive built in memory: deflated entries, CRC-32, UTF-8 names, Unix permissions.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

namespace tavolin {

class ZipWriter {
public:
    // An entry name is a relative path with "/" separators; a folder entry ends with "/". Names that
    // could escape the folder they are unpacked into ("..", a leading "/", a drive, a backslash) or
    // that exceed the format's limits are refused.
    static bool isSafeEntryName(const QString& name);
    // The name every unzip program reads the same way and every disk keeps: each "/"-separated part
    // made a portable file name (FileNames::portable: a backslash, a colon, control characters...),
    // which legal file names on Linux can hold, its leading dots kept. "." and ".." stay, to be refused.
    static QString safeEntryName(const QString& name);

    // Names go through safeEntryName; a name that two entries would then share, without regard to
    // case, gets "-2", "-3"... before its extension.
    bool addFile(
        const QString& name, const QByteArray& content, const QDateTime& modified, int unixMode = 0644);
    bool addFolder(const QString& name, const QDateTime& modified, int unixMode = 0755);

    // The archive: local entries, the central directory and its end record.
    QByteArray finish() const;

private:
    struct Entry {
        QByteArray name;
        quint16 method = 0;
        quint16 dosTime = 0;
        quint16 dosDate = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 externalAttributes = 0;
        quint32 offset = 0;
    };

    bool add(const QString& name, const QByteArray& content, const QDateTime& modified, quint32 unixMode);

    QByteArray m_body;
    QList<Entry> m_entries;
    QSet<QString> m_names; // FileNames::collisionKey of each
};

} // namespace tavolin
