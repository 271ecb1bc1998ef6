#include "Intro/IntroPictureCache.h"

namespace tavolin {

const QImage* IntroPictureCache::find(const QString& key)
{
    auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    found->used = ++m_clock;
    return &found->image;
}

const QImage& IntroPictureCache::insert(const QString& key, const QImage& image)
{
    if (auto existing = m_entries.find(key); existing != m_entries.end()) {
        m_bytes -= existing->image.sizeInBytes();
        m_entries.erase(existing);
    }
    makeRoom(image.sizeInBytes());
    m_bytes += image.sizeInBytes();
    return m_entries.insert(key, Entry{image, ++m_clock})->image;
}

void IntroPictureCache::makeRoom(qint64 needed)
{
    // Misses are rare (a picture is made once per pose): a scan for the oldest is cheap beside
    // drawing the picture that comes in.
    while (!m_entries.isEmpty() && m_bytes + needed > m_byteLimit) {
        auto oldest = m_entries.begin();
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
            if (entry->used < oldest->used) oldest = entry;
        m_bytes -= oldest->image.sizeInBytes();
        m_entries.erase(oldest);
    }
}

void IntroPictureCache::clear()
{
    m_entries.clear();
    m_bytes = 0;
}

} // namespace tavolin
