// Document lines read straight from their stored JSON text: the store and the backup read every
// document's lines, and parsing them into QJsonObjects first costs more than the rest of the read.
#pragma once

#include "Foundation/DocumentLine.h"

#include <QByteArrayView>

namespace tavolin::DocumentLineText {

// The same lines, or the same refusal, as DocumentLine::listFromJson on the parsed text.
Decoded<QList<DocumentLine>> read(QByteArrayView json);
// The same acceptance and amounts, for a reader that only adds them up (totals, VAT): the texts of a
// plainly written line are checked, not copied (they cost most of the reading).
Decoded<QList<DocumentLine>> readAmounts(QByteArrayView json);

} // namespace tavolin::DocumentLineText
