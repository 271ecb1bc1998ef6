// A country typed in a line field: shown in the interface language while nobody types in it, whatever
// the text stored ("Frankreich" for "France" in German); what the user types is stored as typed.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace tavolin {

// `stored` gives the country as stored now; the field shows it at once and each time it is left.
void showCountryInInterfaceLanguage(QLineEdit& field, std::function<QString()> stored);

} // namespace tavolin
