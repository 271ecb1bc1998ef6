// The Factur-X file: the printed PDF of an invoice, completed by one incremental update into a PDF/A-3
// that carries its CII XML as the associated file "factur-x.xml".
#pragma once

#include "Documents/EInvoicing/FacturXError.h"
#include "Documents/EInvoicing/FacturXXML.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <expected>
#include <utility>

namespace tavolin::FacturX {

inline constexpr const char* embeddedFileName = "factur-x.xml";

// The XML of the input embedded in the rendered PDF of the same invoice.
std::expected<QByteArray, FacturXError> makePDF(const FacturXXML::Input& input, const QByteArray& renderedPDF,
    const QString& title, const QString& author, const QDateTime& date);

// The rendered PDF's bytes unchanged, followed by the update that embeds the XML and declares PDF/A-3 B
// with the Factur-X extension. The PDF must have a classic cross-reference table, a trailer and a file
// identifier, and the colour profile must not be empty: nothing is written otherwise.
std::expected<QByteArray, FacturXError> embed(const QByteArray& xml, const QByteArray& pdf,
    const QString& title, const QString& author, const QDateTime& date, const QByteArray& colorProfile);
std::expected<QByteArray, FacturXError> embed(const QByteArray& xml, const QByteArray& pdf,
    const QString& title, const QString& author, const QDateTime& date);

// The XMP metadata: PDF/A-3 B identification, title, author, dates, and the Factur-X properties with
// their extension schema. The date is already an ISO 8601 text.
QString xmpPacket(const QString& title, const QString& author, const QString& date);

// D:yyyyMMddHHmmssZ in UTC.
QByteArray pdfDate(const QDateTime& date);
// Every UTF-16 code unit as four upper-case hexadecimal digits.
QByteArray utf16Hex(const QString& text);

// The sRGB IEC 61966-2.1 profile shipped with the program; empty when the resource is missing.
QByteArray srgbProfile();

// The objects of one incremental update as they are appended.
struct Update {
    qint64 next = 0; // the next free object number
    QList<std::pair<qint64, qint64>> offsets; // (object number, byte offset from the start of the file)
    QByteArray out;
};

// Writes the object under the next free number and returns that number.
qint64 appendObject(const QByteArray& body, Update& update);
// The body of a stream object: dictionary entries, /Length, and the data.
QByteArray streamObject(const QByteArray& dictionary, const QByteArray& data);

} // namespace tavolin::FacturX
