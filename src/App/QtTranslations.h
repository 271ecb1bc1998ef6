// Qt's own texts (standard buttons, the file dialog, the context menus of text fields) in the
// interface language, from the catalogues the system ships with Qt.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QString>

namespace tavolin::QtTranslations {

// Installs Qt's catalogue of the language on the application, in place of the one installed before.
// English needs none; false when the catalogue of another language is missing.
bool install(AppLanguage language, const QString& folder = {});
// Whether Qt's catalogue of the language is there (qt6-translations-l10n, which the package only
// recommends); English needs none.
bool isInstalled(AppLanguage language, const QString& folder = {});
// The system's folder of Qt's catalogues.
QString systemFolder();

} // namespace tavolin::QtTranslations
