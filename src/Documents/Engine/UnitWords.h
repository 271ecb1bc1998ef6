// The recognised unit words of document lines, printed in the document's language and number.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QString>
#include <optional>
#include <utility>

namespace tavolin {

enum class UnitKind { unit, hour, day, halfDay, lumpSum, month, item, screen };

// The singular and the plural of the kind in the language.
std::pair<QString, QString> unitWords(AppLanguage language, UnitKind kind);
// The kind of a typed unit, in any of the four languages, either number, or an alias.
std::optional<UnitKind> unitKind(const QString& unit);
// The unit to print for that quantity (thousandths); an unrecognised unit prints as typed.
QString localizedUnit(const QString& unit, qint64 quantityMilli, AppLanguage language);

} // namespace tavolin
