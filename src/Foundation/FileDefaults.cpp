/*
 * Keeps settings in an INI file by passing each call to one QSettings object, which holds changes
 * in memory until they are written.
 */
#include "Foundation/FileDefaults.h"

#include <QSettings>

namespace tavolin {

FileDefaults::FileDefaults(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{ }

// Defined here because the header only declares QSettings, and unique_ptr needs the full type to
// delete it.
FileDefaults::~FileDefaults() = default;

QVariant FileDefaults::value(const QString& key) const
{
    return m_settings->value(key);
}

void FileDefaults::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void FileDefaults::remove(const QString& key)
{
    m_settings->remove(key);
}

bool FileDefaults::sync()
{
    // Also reads in changes another process made to the file.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString FileDefaults::standardPath()
{
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavolin"), QStringLiteral("Tavolin"))
        .fileName();
}

std::optional<QVariantMap> FileDefaults::persistentDomain(const QString& name) const
{
    // Any other name gets the whole file; the name selects nothing.
    if (name.isEmpty()) return std::nullopt;
    QVariantMap values;
    for (const QString& key : m_settings->allKeys())
        values.insert(key, m_settings->value(key));
    return values;
}

} // namespace tavolin
