#include "Foundation/UserDefaults.h"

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

class StandardDefaults final : public UserDefaults {
public:
    QVariant value(const QString& key) const override { return m_settings.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_settings.setValue(key, value); }
    void remove(const QString& key) override { m_settings.remove(key); }
    bool isStandard() const override { return true; }

    // The program's settings file is its own domain: there is no merged system view on this platform.
    std::optional<QVariantMap> persistentDomain(const QString& name) const override
    {
        if (name.isEmpty())
            return std::nullopt;
        QVariantMap values;
        for (const QString& key : m_settings.allKeys())
            values.insert(key, m_settings.value(key));
        return values;
    }

private:
    mutable QSettings m_settings {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavolin"),
                                  QStringLiteral("Tavolin")};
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
