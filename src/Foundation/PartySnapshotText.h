// Frozen party copies read straight from their stored JSON text, for readers that show only a part
// of them: making every text of each copy costs most of such a reading.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tavolin::PartySnapshotText {

// The name of a copy written plainly, as PartySnapshot::toJson() writes it, when PartySnapshot::fromJson
// takes it; none otherwise (decoding the whole text then says).
std::optional<QString> plainName(QByteArrayView json);
// Whether the copy is written so (a logo in it or not); fromJson() takes every such copy.
bool isPlain(QByteArrayView json);

} // namespace tavolin::PartySnapshotText
