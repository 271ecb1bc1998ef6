// The pictures the intro keeps (shapes, cards, shadows, blurred stages), by name, within a memory
// bound: when a new picture would pass it, the pictures used least recently make room, so the ones
// that every frame draws stay.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace tavolin {

class IntroPictureCache {
public:
    explicit IntroPictureCache(qint64 byteLimit)
        : m_byteLimit(byteLimit)
    { }

    // The picture kept under `key`, counted as just used; null when none.
    const QImage* find(const QString& key);
    // Keeps `image` under `key` (replacing what was there) and returns it.
    const QImage& insert(const QString& key, const QImage& image);
    void clear();

    qint64 bytes() const { return m_bytes; }
    qint64 byteLimit() const { return m_byteLimit; }
    int count() const { return int(m_entries.size()); }
    bool contains(const QString& key) const { return m_entries.contains(key); }

private:
    struct Entry {
        QImage image;
        quint64 used = 0;
    };
    void makeRoom(qint64 needed);

    qint64 m_byteLimit;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
    QHash<QString, Entry> m_entries;
};

} // namespace tavolin
