// The trimming of typed texts that keeps line breaks.
#pragma once

#include <QString>

namespace tavolin {

// Removes spaces and tabs at both ends; line breaks stay.
QString trimmedSpacesAndTabs(const QString& text);
// Removes spaces of every kind (the no-break space too) and tabs at both ends; line breaks stay.
QString trimmedBlanks(const QString& text);

} // namespace tavolin
