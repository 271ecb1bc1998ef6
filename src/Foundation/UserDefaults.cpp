/*
 * Reads typed settings on top of the virtual value(), so that file-backed and in-memory stores
 * share the same conversion rules. string and boolean look at the stored type before converting,
 * and standard() hands out one shared file-backed instance.
 */
#include "Foundation/UserDefaults.h"

#include "Foundation/FileDefaults.h"
#include "Foundation/Trimming.h"

#include <QSettings>

namespace tavolin {

QString UserDefaults::string(const QString& key) const
{
    const QVariant stored = value(key);
    // A stored number 5 gives an empty string, not "5".
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

bool UserDefaults::boolean(const QString& key, bool fallback) const
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::Bool) return stored.toBool();
    // The settings file holds a Boolean as this text, and gives it back as text at the next start.
    if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray) {
        const QString text = trimmedWhitespace(stored.toString());
        // " TRUE " counts as true; "1" or "yes" matches neither word and gives the fallback.
        if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0) return false;
    }
    return fallback;
}

std::optional<QVariantMap> UserDefaults::persistentDomain(const QString&) const
{
    return std::nullopt;
}

std::optional<QVariantMap> MemoryDefaults::persistentDomain(const QString& name) const
{
    if (!m_domains.contains(name)) return std::nullopt;
    return m_domains.value(name);
}

namespace {

class StandardDefaults final : public FileDefaults {
public:
    StandardDefaults()
        : FileDefaults(FileDefaults::standardPath())
    { }
    bool isStandard() const override { return true; }
};

} // namespace

UserDefaults& UserDefaults::standard()
{
    // Built on the first call, which C++ makes safe between threads; later calls get the same
    // object.
    static StandardDefaults defaults;
    return defaults;
}

} // namespace tavolin
