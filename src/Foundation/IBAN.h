// IBAN text: its compact form and the ISO 13616 check of its control key.
#pragma once

#include <QString>

namespace tavolin::IBAN {

// Upper-cased, then only the ASCII letters and digits kept, in order.
QString normalized(const QString& text);
// 15 to 34 characters (27 for France and Monaco), a letter country code, two check digits, and the
// mod 97-10 remainder 1.
bool isValid(const QString& text);
// The IBAN in groups of four characters, as banks print it ("FR76 3000 6000 0112 3456 7890 189"),
// whatever its spacing and case; a text that is not shaped as an IBAN (country letters, key digits,
// 15 to 34 characters) comes back trimmed, as written.
QString grouped(const QString& text);
// Whether the field beside it should say that the key is wrong: only once the text holds enough
// characters to be more than the start of an IBAN being typed.
bool showsKeyWarning(const QString& text);

} // namespace tavolin::IBAN
