#include "Foundation/UserDefaults.h"

#include "Foundation/FileDefaults.h"
#include "Foundation/TestHarness.h"

#include <QSettings>

namespace tavolin {

QString UserDefaults::string(const QString& key) const
{
    const QVariant stored = value(key);
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

bool UserDefaults::boolean(const QString& key, bool fallback) const
{
    const QVariant stored = value(key);
    return stored.isValid() ? stored.toBool() : fallback;
}

std::optional<QVariantMap> UserDefaults::persistentDomain(const QString&) const { return std::nullopt; }

std::optional<QVariantMap> MemoryDefaults::persistentDomain(const QString& name) const
{
    if (!m_domains.contains(name))
        return std::nullopt;
    return m_domains.value(name);
}

namespace {

class StandardDefaults final : public FileDefaults {
public:
    StandardDefaults()
        : FileDefaults(QSettings(
            QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavolin"), QStringLiteral("Tavolin"))
                           .fileName())
    { }
    bool isStandard() const override { return true; }
};

class StandardTestDefaults final : public UserDefaults {
public:
    QVariant value(const QString& key) const override { return m_memory.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_memory.setValue(key, value); }
    void remove(const QString& key) override { m_memory.remove(key); }
    bool isStandard() const override { return true; }

private:
    MemoryDefaults m_memory;
};

} // namespace

UserDefaults& UserDefaults::standard()
{
    if (isRunningTests()) {
        static StandardTestDefaults testDefaults;
        return testDefaults;
    }
    static StandardDefaults defaults;
    return defaults;
}

} // namespace tavolin
