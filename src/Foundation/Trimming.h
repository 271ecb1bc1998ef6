// What a blank is, once for every reader: the trims of typed texts, of texts read from files and of
// bytes of a protocol.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavolin {

// Removes spaces and tabs at both ends; line breaks stay.
QString trimmedSpacesAndTabs(const QString& text);
// Removes spaces of every kind (the no-break space too) and tabs at both ends; line breaks stay.
QString trimmedBlanks(const QString& text);
// Removes white space of every kind at both ends, line breaks included (QChar::isSpace): a one-line
// entry, a name, a code or a line read from a file without its margins. Stored keys and fingerprints
// are built on it (a bank's name, a reference): what it removes never changes.
QString trimmedWhitespace(const QString& text);
// The same, and each run of white space inside becomes one space: search terms, a line laid out again.
QString simplifiedWhitespace(const QString& text);
// ASCII white space (space, tab, line feed, carriage return, vertical tab, form feed) at both ends of
// bytes: a header, a line of a protocol or of a system file.
QByteArray trimmedAsciiWhitespace(const QByteArray& bytes);
// The same, and each run of ASCII white space inside becomes one space.
QByteArray simplifiedAsciiWhitespace(const QByteArray& bytes);

// Bytes never take the text's road by a silent conversion: their trim is the ASCII one above.
QString trimmedWhitespace(const QByteArray&) = delete;
QString simplifiedWhitespace(const QByteArray&) = delete;

} // namespace tavolin
