// The comparison keys of bank texts: names, labels and column titles compared as a French reader
// does, ignoring case and accents.
#pragma once

#include <QString>

namespace tavolin::BankText {

// Case and accents folded away, then lower-cased; nothing else is removed.
QString folded(const QString& text);
// The folded text reduced to its letters: "Date d'opération" gives "datedoperation".
QString letters(const QString& text);
// The folded text reduced to its letters and digits: "Caisse d'Épargne" gives "caissedepargne".
QString lettersAndDigits(const QString& text);
// Spaces and tabs (every Unicode space separator) removed at both ends; line ends stay.
QString trimmedBlanks(const QString& text);

} // namespace tavolin::BankText
