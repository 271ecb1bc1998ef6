// Settings kept in an INI file, the form the standard settings take on disk: a new object over the same
// file reads what an earlier one wrote, as the next start of the program does.
#pragma once

#include "Foundation/UserDefaults.h"

#include <memory>

class QSettings;

namespace tavolin {

class FileDefaults : public UserDefaults {
public:
    explicit FileDefaults(const QString& path);
    ~FileDefaults() override;
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    // The program's settings file is its own domain: there is no merged system view on this platform.
    std::optional<QVariantMap> persistentDomain(const QString& name) const override;
    // Writes what was set to the file now rather than later; false when the file could not be written.
    bool sync();

    // The program's own settings file (~/.config/Tavolin/Tavolin.conf).
    static QString standardPath();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tavolin
