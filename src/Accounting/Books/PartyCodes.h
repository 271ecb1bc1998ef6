// Clients and suppliers in the books: the folded names that tell parties apart and the codes of
// their auxiliary accounts ("CDUPONT", "FEDF2").
#pragma once

#include "Accounting/Books/Records.h"

#include <QHash>

namespace tavolin::Accounting {

// Case, accents and width folded, white space collapsed: "Société   LUMIÈRE" gives "societe lumiere".
QString foldedPartyName(const QString& name);

// Up to 8 capitals and digits of the name in Latin letters without its legal form ("SARL Dupont &
// Fils" gives "DUPONTFI"), or "DIVERS" when nothing is left.
QString partyCodeStem(const QString& name);

// Each party key's code: prefix and stem, the oldest party of a stem keeping it plain and the next
// ones taking 2, 3, ...
QHash<QString, QString> partyCodes(const QList<Party>& parties, const QString& prefix);

} // namespace tavolin::Accounting
