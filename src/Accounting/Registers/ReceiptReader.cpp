/*
 * Turns a receipt's bytes into a supplier, a total, a VAT amount and a date, then writes them into
 * an expense. `read` gets lines from `textLines`, which takes a PDF's own text or else has an
 * image recognized, and `parse` searches those lines by patterns and words. The recognition
 * library is opened once and shared, while each recognition makes its own handle. `apply` is a
 * separate step and the only one that touches an expense.
 */
#include "Accounting/Registers/ReceiptReader.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"
#include "Model/Expense.h"

#include <QBuffer>
#include <QImageReader>
#include <QLibrary>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <poppler-qt6.h>
#include <tesseract/capi.h>
#include <tesseract/version.h>

namespace tavolin::ReceiptReader {

namespace {

bool isPDF(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF");
}

// The range takes in line feed, vertical tab, form feed and carriage return; NEL and the Unicode
// line and paragraph separators follow. A "\r\n" counts as two breaks, and `parse` drops the empty
// line between them.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QList<QString> splitLines(const QString& text)
{
    QList<QString> lines;
    qsizetype start = 0;
    // The index runs one past the last character, so the last line is kept without a break after
    // it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text[i])) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

// The Unicode category also covers the no-break spaces found around French amounts.
bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmed(const QString& line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isSpaceOrTab(line[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

// Null for a document that is damaged, locked or without pages; callers take that as a receipt
// with nothing to read.
std::unique_ptr<Poppler::Document> openPDF(const QByteArray& bytes)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document || document->isLocked() || document->numPages() < 1) return nullptr;
    return document;
}

// Group 1 holds the units, plain or in groups of three split by a space or a no-break space, and
// group 2 the two decimals: "1 234,56" gives "1 234" and "56". A rate such as "20,00%" does not
// match.
const QRegularExpression& amountExpression()
{
    // A dotted date ("12.05.2024") is not an amount: a decimal part followed by a point or a comma and
    // a digit belongs to something else.
    static const QRegularExpression expression(QStringLiteral(
        "(?<![\\d/.,])(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})*|\\d+)[,.](\\d{2})(?![\\d/%])(?![.,]\\d)"));
    return expression;
}

// Day first fills groups 1 to 3, year first groups 4 to 6; `parseDate` tells the two shapes apart
// by which groups were captured.
const QRegularExpression& dateExpression()
{
    static const QRegularExpression expression(QStringLiteral(
        "\\b(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{2,4})\\b|\\b(\\d{4})-(\\d{2})-(\\d{2})\\b"));
    return expression;
}

// Searched inside the lowercased line. "sous-total" and "total ht" must be here because both
// contain the keyword "total" and would otherwise pass for the amount paid.
const QStringList& exclusions()
{
    static const QStringList words{QStringLiteral("sous-total"), QStringLiteral("sous total"),
        QStringLiteral("total ht"), QStringLiteral("ht "), QStringLiteral("tva"), QStringLiteral("rendu"),
        QStringLiteral("monnaie"), QStringLiteral("remise"), QStringLiteral("economie"),
        QStringLiteral("économie")};
    return words;
}

// The order is the ranking: `parse` takes the first word found in a line, and a lower index beats
// a higher one. "total ttc" must stay before "total", which it contains. Accented words are listed
// without their accents too, for receipts printed or recognized without them.
const QStringList& keywords()
{
    static const QStringList words{QStringLiteral("total ttc"), QStringLiteral("net a payer"),
        QStringLiteral("net à payer"), QStringLiteral("montant ttc"), QStringLiteral("total a payer"),
        QStringLiteral("total à payer"), QStringLiteral("a payer"), QStringLiteral("à payer"),
        QStringLiteral("total"), QStringLiteral("montant du"), QStringLiteral("montant dû"),
        QStringLiteral("carte bancaire"), QStringLiteral("cb")};
    return words;
}

// "BOULANGERIE DU PORT" becomes "Boulangerie Du Port".
QString capitalizedWords(const QString& text)
{
    QString result = text.toLower();
    bool atStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        if (c.isSpace()) {
            atStart = true;
            continue;
        }
        if (atStart) result[i] = c.toUpper();
        atStart = false;
    }
    return result;
}

} // namespace

QImage renderFirstPage(const QByteArray& pdf)
{
    std::unique_ptr<Poppler::Document> document = openPDF(pdf);
    if (!document) return {};
    std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page) return {};
    const QSizeF points = page->pageSizeF();
    // 144 dots per inch is twice the 72 points of an inch, hence the factor of two below: a page
    // of 595 × 842 points makes 1190 × 1684 pixels.
    double resolution = 144;
    const double width = points.width() * 2;
    const double height = points.height() * 2;
    // The page size comes from the file: one that is not finite or makes less than a pixel is
    // dropped before any arithmetic rests on it.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) return {};
    // Pixels grow with the square of the resolution, hence the root: a page of four times the cap
    // is rendered at 72 instead of 144.
    if (width * height > double(maximumPixels))
        resolution *= std::sqrt(double(maximumPixels) / (width * height));
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    document->setPaperColor(Qt::white);
    return page->renderToImage(resolution, resolution);
}

// Text recognition through its C interface, from the library opened when the first receipt is read:
// linked to the program, it would be loaded and bound, with the dozens of libraries it needs (image
// formats, archives, network), at every start.
struct Recognition {
    // `decltype` takes each signature from the C header without calling or linking the function.
    // The pointers stay null until `recognition` resolves them.
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessBaseAPIInit2) init = nullptr;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&TessBaseAPIRecognize) recognize = nullptr;
    decltype(&TessBaseAPIGetIterator) iterator = nullptr;
    decltype(&TessResultIteratorGetUTF8Text) text = nullptr;
    decltype(&TessResultIteratorGetPageIteratorConst) pageIterator = nullptr;
    decltype(&TessPageIteratorBoundingBox) boundingBox = nullptr;
    decltype(&TessResultIteratorNext) next = nullptr;
    decltype(&TessResultIteratorDelete) deleteIterator = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    decltype(&TessBaseAPIEnd) end = nullptr;
    // omp_set_max_active_levels of the OpenMP runtime the library itself loaded, when it has one: the
    // program's own compiler may bring another runtime, whose setting the library would not see.
    void (*setMaxActiveLevels)(int) = nullptr;
    // True only when every function of the C interface was found; the OpenMP setting does not
    // count.
    bool usable = false;
};

const Recognition& recognition()
{
    // Initialized once, with other threads waiting meanwhile. A failure is kept as well: the
    // library is not tried again before the program restarts.
    static const Recognition loaded = [] {
        Recognition api;
        // The major version is that of the header compiled against, so the pointers' types match
        // the library opened. QLibrary does not unload when it is destroyed, which keeps the
        // pointers valid after this function.
        QLibrary library(QStringLiteral("tesseract"), TESSERACT_MAJOR_VERSION);
        if (!library.load()) {
            qWarning(
                "receipts: text recognition is not available: %s", qUtf8Printable(library.errorString()));
            return api;
        }
        bool all = true;
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(api.create, "TessBaseAPICreate");
        resolve(api.destroy, "TessBaseAPIDelete");
        resolve(api.init, "TessBaseAPIInit2");
        resolve(api.setPageSegMode, "TessBaseAPISetPageSegMode");
        resolve(api.setImage, "TessBaseAPISetImage");
        resolve(api.setSourceResolution, "TessBaseAPISetSourceResolution");
        resolve(api.recognize, "TessBaseAPIRecognize");
        resolve(api.iterator, "TessBaseAPIGetIterator");
        resolve(api.text, "TessResultIteratorGetUTF8Text");
        resolve(api.pageIterator, "TessResultIteratorGetPageIteratorConst");
        resolve(api.boundingBox, "TessPageIteratorBoundingBox");
        resolve(api.next, "TessResultIteratorNext");
        resolve(api.deleteIterator, "TessResultIteratorDelete");
        resolve(api.deleteText, "TessDeleteText");
        resolve(api.end, "TessBaseAPIEnd");
        if (!all) qWarning("receipts: the text recognition library lacks functions of its C interface");
        // Looked up apart from the others because a library built without OpenMP is still usable.
        api.setMaxActiveLevels
            = reinterpret_cast<void (*)(int)>(library.resolve("omp_set_max_active_levels"));
        api.usable = all;
        return api;
    }();
    return loaded;
}

QString message(ReadingError error)
{
    switch (error) {
    case ReadingError::recognitionMissing:
        // clang-format off
        return L("La reconnaissance de texte n'est pas installée sur cet ordinateur : le justificatif est gardé, ses montants et sa date sont à saisir.");
        // clang-format on
    }
    return {};
}

std::expected<QList<QString>, ReadingError> recognizeText(const QImage& image)
{
    // No image is no error: it gives no lines, as a receipt without text does. The error is kept
    // for recognition that cannot run on this computer.
    if (image.isNull()) return QList<QString>();
    const Recognition& api = recognition();
    if (!api.usable) return std::unexpected(ReadingError::recognitionMissing);
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // Recognition would run its loops on a team of threads that meet at each step: on a busy machine
    // each step waits for the team's slowest, at the workers' low priority, and a receipt read in half a
    // second on one thread took over two minutes. One thread reads a receipt as fast on an idle machine
    // for half the processor time. The library asks for its teams by number, which only a limit of
    // zero levels of parallel regions overrides.
    if (api.setMaxActiveLevels) api.setMaxActiveLevels(0);
    const std::unique_ptr<TessBaseAPI, decltype(api.destroy)> handle(api.create(), api.destroy);
    // Fails when the French or English data is not installed.
    if (!handle || api.init(handle.get(), nullptr, "fra+eng", tesseract::OEM_LSTM_ONLY) != 0) {
        qWarning("receipts: text recognition has no French and English data");
        return std::unexpected(ReadingError::recognitionMissing);
    }
    api.setPageSegMode(handle.get(), tesseract::PSM_AUTO);
    // One byte per pixel, as the 8-bit gray image has. The length of a line is passed separately
    // because QImage pads lines to four bytes: 1190 pixels take 1192 bytes.
    api.setImage(handle.get(), gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    // The resolution `renderFirstPage` aims for; raw pixels carry none of their own.
    api.setSourceResolution(handle.get(), 144);
    if (api.recognize(handle.get(), nullptr) != 0) return QList<QString>();
    struct Line {
        int middle;
        QString text;
    };
    QList<Line> found;
    const std::unique_ptr<TessResultIterator, decltype(api.deleteIterator)> it(
        api.iterator(handle.get()), api.deleteIterator);
    if (it) {
        do {
            char* text = api.text(it.get(), tesseract::RIL_TEXTLINE);
            // The library allocated this text, so its own function must free it.
            const std::unique_ptr<char, decltype(api.deleteText)> owned(text, api.deleteText);
            int left = 0, top = 0, right = 0, bottom = 0;
            // `continue` in a do-while still evaluates the condition, so the iterator moves on
            // past a line without text or box.
            if (!text
                || !api.boundingBox(
                    api.pageIterator(it.get()), tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                continue;
            QString line = QString::fromUtf8(text);
            while (!line.isEmpty() && isLineBreak(line.back()))
                line.chop(1);
            found.append({(top + bottom) / 2, line});
        } while (api.next(it.get(), tesseract::RIL_TEXTLINE));
    }
    api.end(handle.get());
    // Recognition goes block by block, so a column of labels can come before the column of its
    // amounts. Sorting by the middle of each line puts a label next to its amount, which `parse`
    // relies on; equal middles keep the order of recognition.
    std::stable_sort(
        found.begin(), found.end(), [](const Line& a, const Line& b) { return a.middle < b.middle; });
    QList<QString> lines;
    for (const Line& line : found)
        lines.append(line.text);
    return lines;
}

// To be called before the reader decodes, since both limits only act on a later `read`.
void boundDecoding(QImageReader& reader)
{
    reader.setAllocationLimit(imageAllocationLimitMB);
    const QSize size = reader.size();
    // The size comes from the header, before any pixel is decoded. The root keeps the proportions:
    // a picture of four times the cap is decoded at half its width and half its height. The
    // minimum of one keeps a very narrow picture from being scaled to nothing.
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPixels) {
        const double scale = std::sqrt(double(maximumPixels) / (double(size.width()) * size.height()));
        reader.setScaledSize(
            QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale))));
    }
}

std::expected<QList<QString>, ReadingError> textLines(const QByteArray& bytes)
{
    if (isPDF(bytes)) {
        std::unique_ptr<Poppler::Document> document = openPDF(bytes);
        if (!document) return QList<QString>();
        QString text;
        for (int index = 0; index < document->numPages(); ++index) {
            if (std::unique_ptr<Poppler::Page> page = document->page(index)) {
                // Keeps the last line of a page from running into the first line of the next.
                if (index > 0) text += u'\n';
                text += page->text(QRectF());
            }
        }
        // A scanned PDF has no text of its own, or hardly more than the breaks added between
        // pages. With 20 characters or fewer, its first page is rendered and recognized instead.
        if (text.size() > 20) return splitLines(text);
        return recognizeText(renderFirstPage(bytes));
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation a camera stores beside the pixels; without it a photo taken sideways
    // would reach recognition with its lines on their side.
    reader.setAutoTransform(true);
    boundDecoding(reader);
    const QImage image = reader.read();
    if (image.isNull()) return QList<QString>();
    return recognizeText(image);
}

// Amounts in cents, in the order of the line: "1 234,56" is stripped to 1234 units and gives
// 123456. A sign is not read, so "-5,00" gives 500.
QList<qint64> amounts(const QString& line)
{
    QList<qint64> found;
    QRegularExpressionMatchIterator matches = amountExpression().globalMatch(line);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString digits;
        for (const QChar c : match.capturedView(1))
            if (c >= u'0' && c <= u'9') digits += c;
        bool ok = false;
        const qint64 units = digits.toLongLong(&ok);
        if (!ok) continue;
        const qint64 decimals = match.capturedView(2).toLongLong(&ok);
        // A million units or more is passed over, which also keeps the multiplication below far
        // from overflow.
        if (!ok || units >= 1'000'000) continue;
        found.append(units * 100 + decimals);
    }
    return found;
}

// The latest plausible date wins: read on 10 June 2025, "03/01/2024" and "12/05/2025" give 12 May
// 2025, while "15/07/2025" is in the future and passed over. None when no date qualifies.
std::optional<Instant> parseDate(const QList<QString>& lines, const Instant& now, const Calendar& calendar)
{
    const QDate today = calendar.day(now);
    // The window keeps the time of day while dates are compared at midnight: at 14:00 on 10 June
    // 2025, the earliest date kept is 11 June 2022.
    const Instant windowStart = Instant::fromDateTime(calendar.dateTime(now).addYears(-3));
    std::optional<Instant> latest;
    for (const QString& line : lines) {
        QRegularExpressionMatchIterator matches = dateExpression().globalMatch(line);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            int day = 0, month = 0, year = 0;
            bool okDay = false, okMonth = false, okYear = false;
            if (match.hasCaptured(1) && match.hasCaptured(2) && match.hasCaptured(3)) {
                day = match.capturedView(1).toInt(&okDay);
                month = match.capturedView(2).toInt(&okMonth);
                year = match.capturedView(3).toInt(&okYear);
                // A year of two digits belongs to this century: "24" is read as 2024.
                if (year < 100) year += 2000;
            } else if (match.hasCaptured(4) && match.hasCaptured(5) && match.hasCaptured(6)) {
                year = match.capturedView(4).toInt(&okYear);
                month = match.capturedView(5).toInt(&okMonth);
                day = match.capturedView(6).toInt(&okDay);
            }
            if (!okDay || !okMonth || !okYear || month < 1 || month > 12 || day < 1 || day > 31) continue;
            const QDate date(year, month, day);
            // The ranges above let 31 February through; QDate finds it invalid.
            if (!date.isValid() || date > today) continue;
            const Instant midnight = calendar.startOfDay(date);
            if (midnight < windowStart || now < midnight) continue;
            if (!latest || *latest < midnight) latest = midnight;
        }
    }
    return latest;
}

QString supplierName(const QList<QString>& lines)
{
    // Only the first six lines are tried, blank ones already removed by `parse`, and the first
    // that passes every test is the name.
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 6); ++i) {
        const QString& line = lines[i];
        qsizetype letters = 0;
        for (const QChar c : line)
            if (c.isLetter()) ++letters;
        // At least three letters, making up more than half of the line: "75011 Paris" has 5
        // letters out of 11 characters and is passed over.
        if (letters <= 2 || double(letters) / double(std::max<qsizetype>(line.size(), 1)) <= 0.5) continue;
        if (!amounts(line).isEmpty()) continue;
        const QString lower = line.toLower();
        if (lower.contains(u"ticket") || lower.contains(u"facture")) continue;
        if (line.size() > 40) continue;
        return capitalizedWords(line);
    }
    return {};
}

// One pass over the lines finds the total and the VAT, and the largest amount as a fallback. The
// supplier and the date are then searched separately in the same lines.
Reading parse(const QList<QString>& rawLines, const Instant& now, const Calendar& calendar)
{
    QList<QString> lines;
    for (const QString& line : rawLines) {
        QString kept = trimmed(line);
        if (!kept.isEmpty()) lines.append(kept);
    }
    Reading reading;
    std::optional<qsizetype> best;
    bool sawVAT = false;
    std::optional<qint64> largestAnywhere;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<qint64> own = amounts(lines[i]);
        for (qint64 amount : own)
            if (!largestAnywhere || *largestAnywhere < amount) largestAnywhere = amount;
        QList<qint64> found = own;
        // A label can stand alone with its amount on the next line. Borrowed amounts are left out
        // of `largestAnywhere`, which meets them on their own line.
        if (found.isEmpty() && i + 1 < lines.size()) found = amounts(lines[i + 1]);
        if (found.isEmpty()) continue;
        const QString lower = lines[i].toLower();
        if (lower.contains(u"tva") && !lower.contains(u"ttc")) {
            // The first VAT line with an amount counts. Its smallest amount is taken because the
            // line may give the base as well: "TVA 20 % 100,00 20,00" gives 2000.
            if (!sawVAT) reading.vatCents = *std::min_element(found.begin(), found.end());
            sawVAT = true;
            continue;
        }
        // A line naming both "tva" and "ttc" is not taken as VAT above and stops here, so it gives
        // no total either.
        if (std::any_of(exclusions().begin(), exclusions().end(),
                [&](const QString& w) { return lower.contains(w); }))
            continue;
        std::optional<qsizetype> priority;
        for (qsizetype k = 0; k < keywords().size(); ++k) {
            if (lower.contains(keywords()[k])) {
                priority = k;
                break;
            }
        }
        if (!priority) continue;
        const qint64 amount = *std::max_element(found.begin(), found.end());
        // A better keyword replaces the total whatever the amounts: after "Total 18,00", "Total
        // TTC 21,60" gives 2160, and a later "CB 50,00" changes nothing. Between lines of the same
        // keyword the larger amount stays.
        if (!best || *priority < *best) {
            reading.totalCents = amount;
            best = priority;
        } else if (*priority == *best && (!reading.totalCents || *reading.totalCents < amount)) {
            reading.totalCents = amount;
        }
    }
    // Without any keyword line the largest amount of the receipt stands in, including those on VAT
    // and excluded lines.
    if (!best) reading.totalCents = largestAnywhere;
    reading.supplier = supplierName(lines);
    reading.date = parseDate(lines, now, calendar);
    return reading;
}

std::expected<std::optional<Reading>, ReadingError> read(
    const QByteArray& bytes, const Instant& now, const Calendar& calendar)
{
    QList<QString> lines;
    // Only missing recognition leaves here as an error; a file that cannot be read gives no lines,
    // and so no reading.
    TRY_ASSIGN(lines, textLines(bytes));
    if (lines.isEmpty()) return std::nullopt;
    Reading reading = parse(lines, now, calendar);
    // A VAT amount alone is not enough to make a reading.
    if (!reading.totalCents && !reading.date && reading.supplier.isEmpty()) return std::nullopt;
    return reading;
}

// Supplier, amount and VAT are filled only where the expense has none, so what the user typed
// meanwhile stays. False means the expense was left untouched, note included.
bool apply(const Reading& reading, Expense& expense, bool fillDate, bool fillVAT)
{
    bool changed = false;
    if (expense.supplier().isEmpty() && !reading.supplier.isEmpty()) {
        expense.setSupplier(reading.supplier);
        changed = true;
    }
    // The amount is set before the VAT, which is checked against it: with 120,00 just filled in, a
    // VAT of 20,00 is accepted, whereas an amount still at zero would refuse it.
    if (expense.amountCents() == 0 && reading.totalCents) {
        expense.setAmountCents(*reading.totalCents);
        changed = true;
    }
    if (fillVAT && expense.vatCents() == 0 && reading.vatCents && *reading.vatCents > 0
        && *reading.vatCents < expense.amountCents()) {
        expense.setVatCents(*reading.vatCents);
        changed = true;
    }
    // Unlike the other fields the date replaces the one present, and it counts as a change even
    // when it is the same.
    if (fillDate && reading.date) {
        expense.setDate(*reading.date);
        changed = true;
    }
    if (!changed) return false;
    QString note = L("Lu sur le justificatif, à vérifier");
    // Under the franchise no VAT is ever deducted: the receipt's VAT is not worth a word.
    if (fillVAT && reading.vatCents && *reading.vatCents > 0) {
        note += QStringLiteral(" · ")
            + L("dont TVA %1")
                  .arg(NumberFormats::currencyText(
                      *reading.vatCents, QStringLiteral("EUR"), AppLanguage::current().locale()));
    }
    // Added after the notes already there, never in their place.
    expense.setNotes(expense.notes().isEmpty() ? note : expense.notes() + QStringLiteral(" · ") + note);
    return true;
}

} // namespace tavolin::ReceiptReader
