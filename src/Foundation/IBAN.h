// IBAN text: its compact form and the ISO 13616 check of its control key.
#pragma once

#include <QString>

namespace tavolin::IBAN {

// Upper-cased, then only the ASCII letters and digits kept, in order.
QString normalized(const QString& text);
// 15 to 34 characters (27 for France and Monaco), a letter country code, two check digits, and the
// mod 97-10 remainder 1.
bool isValid(const QString& text);
// Whether the field beside it should say that the key is wrong: only once the text holds enough
// characters to be more than the start of an IBAN being typed.
bool showsKeyWarning(const QString& text);

} // namespace tavolin::IBAN
