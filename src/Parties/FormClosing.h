// What a form's "Fermer" does with the record it edits, and the blank-name test the forms share.
#pragma once

#include <QString>

namespace tavolin {

enum class FormClosing {
    deleteRecord, // made by this opening of the form and still blank: it goes away again
    keepRecord, // saved and closed
    showMissing, // an existing record left blank: kept, and the form stays open saying what is missing
};

// A record that this opening of the form did not create is never deleted by closing it, and a record
// with dependants (documents, notes) is never deleted here either.
FormClosing formClosing(bool createdByThisOpening, bool isBlank, bool hasDependants);

// The text trimmed of spaces and tabs (every Unicode space separator) at both ends; line breaks stay.
QString trimmedOfSpaces(const QString& text);

} // namespace tavolin
