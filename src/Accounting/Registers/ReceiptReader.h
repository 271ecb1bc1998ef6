// What a receipt or a supplier's bill says, read from a file: the text layer of a PDF, or text
// recognised on the first page of a scan or on a photo, then the supplier, date, total and VAT found
// in its lines. Reading runs off the main thread on bytes; applying a reading changes the expense.
#pragma once

#include "Foundation/Instant.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <expected>
#include <optional>

class QImageReader;

namespace tavolin {

class Expense;

namespace ReceiptReader {

struct Reading {
    QString supplier; // capitalised word by word; empty when none was recognised
    std::optional<Instant> date; // midnight of the day printed
    std::optional<qint64> totalCents; // including VAT
    std::optional<qint64> vatCents;
    bool operator==(const Reading&) const = default;
};

// Outside files are read within these bounds: a page is rendered at twice its size (144 dpi) unless
// that passes the pixel cap, where it is rendered smaller; an image larger than the cap is decoded
// scaled down, and decoding never allocates more than the limit.
inline constexpr qint64 maximumPixels = 36'000'000;
inline constexpr int imageAllocationLimitMB = 256;
// Sets `reader` to decode within those bounds: scaled down past the cap, never past the limit.
void boundDecoding(QImageReader& reader);

// A scan or a photo needed text recognition, which this computer lacks: its library (libtesseract5) or
// its French and English data (tesseract-ocr-fra, tesseract-ocr-eng), which the package only
// recommends. The receipt is kept all the same; its fields are left to type.
enum class ReadingError { recognitionMissing };
// The complete sentence for the user.
QString message(ReadingError error);

// Nothing when the file says nothing of supplier, date or total.
std::expected<std::optional<Reading>, ReadingError> read(const QByteArray& bytes,
    const Instant& now = Instant::now(), const Calendar& calendar = Calendar::current());
// The lines of a PDF's text layer when it has more than 20 characters, else those recognised on its
// first page; those recognised on an image otherwise.
std::expected<QList<QString>, ReadingError> textLines(const QByteArray& bytes);
QImage renderFirstPage(const QByteArray& pdf);
// Recognised lines, top of the image first (French then English models).
std::expected<QList<QString>, ReadingError> recognizeText(const QImage& image);

Reading parse(const QList<QString>& lines, const Instant& now, const Calendar& calendar);
// Amounts written with a decimal comma or point and two decimals, in cents, in order.
QList<qint64> amounts(const QString& line);
// The latest date of the last three years written in the lines.
std::optional<Instant> parseDate(const QList<QString>& lines, const Instant& now, const Calendar& calendar);
QString supplierName(const QList<QString>& lines);

// Fills what the expense lacks (supplier, amount, VAT when `fillVAT`), sets the date when `fillDate`,
// and notes that the values are to be checked. True when anything changed.
bool apply(const Reading& reading, Expense& expense, bool fillDate, bool fillVAT);

} // namespace ReceiptReader

} // namespace tavolin
