// The pieces of a backup's JSON text, shared by the writer of records and the writer of the store's
// rows (inside the Data folder only), so that both write the same bytes.
#pragma once

#include "Foundation/JsonText.h"
#include "Model/Schema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>

namespace tavolin::BackupFormat::Text {

// "/" written as "\/", as the other writers of this file do; the reader takes either.
void escapeSlashes(QByteArray& json);
// A JSON string of UTF-8 text, "/" written as "\/".
inline void appendString(QByteArray& out, QByteArrayView utf8)
{
    JsonText::appendUtf8String(out, utf8, JsonText::Slash::escaped);
}
// Bytes as a Base64 string.
void appendBase64(QByteArray& out, QByteArrayView bytes);
// The shortest text that reads back as the same double; null for what is not finite.
void appendNumber(QByteArray& out, double value);
// A coded value (lines, a snapshot, lists) as its own compact JSON.
void appendCoded(QByteArray& out, ValueType type, const QVariant& value);
void appendValue(QByteArray& out, const PropertyDescription& property, const QVariant& value);
// The index of a class's "id" property, -1 when it has none.
int idIndex(EntityKind kind);
// A record key as it stands in the text: quoted, followed by its colon.
const QByteArray& keyText(EntityKind kind, int propertyIndex);

// A record holding bytes beyond this size is deflated by Huffman coding alone.
inline constexpr qsizetype largeBytes = 16 * 1024;

} // namespace tavolin::BackupFormat::Text
