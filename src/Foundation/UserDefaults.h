// Key-value settings: the program's settings file (QSettings) and an in-memory store for tests.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

namespace tavolin {

class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    bool contains(const QString& key) const { return value(key).isValid(); }
    QString string(const QString& key) const;
    // A switch: the stored Boolean, whether it came typed (in memory) or as the text "true" or "false"
    // that the settings file holds; anything else, or nothing, is the fallback.
    bool boolean(const QString& key, bool fallback = false) const;

    // The application's own stored settings for a domain name, outside any merged view.
    virtual std::optional<QVariantMap> persistentDomain(const QString& name) const;

    virtual bool isStandard() const { return false; }

    // The application's settings: the settings file of the user's configuration folder
    // (FileDefaults::standardPath).
    static UserDefaults& standard();
};

class MemoryDefaults final : public UserDefaults {
public:
    QVariant value(const QString& key) const override { return m_values.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }
    std::optional<QVariantMap> persistentDomain(const QString& name) const override;
    void setPersistentDomain(const QString& name, const QVariantMap& values)
    {
        m_domains.insert(name, values);
    }
    const QVariantMap& values() const { return m_values; }

private:
    QVariantMap m_values;
    QMap<QString, QVariantMap> m_domains;
};

} // namespace tavolin
