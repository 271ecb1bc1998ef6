/*
 * Joins an invoice XML to a finished PDF by writing new objects after the PDF's last byte, then
 * reopens the result to check it. The bytes of the XML and the PDF meet in embed, where inspect
 * first takes from the PDF the numbers, references and offsets that the new section has to link
 * to. An Update then gathers the output: appendObject hands out object numbers and notes offsets,
 * so an object has to be appended before another can name it. The catalog, the cross-reference
 * table and the trailer follow in that order. Failures come back as FacturXError values, and
 * qpdf's exceptions are turned into them.
 */
#include "Documents/EInvoicing/FacturX.h"

#include "Foundation/Trimming.h"

#include <QFile>
#include <QTimeZone>

// qpdf's modern interface only (std::shared_ptr instead of its PointerHolder).
#define POINTERHOLDER_TRANSITION 4
#include <algorithm>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace tavolin::FacturX {

namespace {

// What the update needs to know of the rendered PDF.
struct RenderedPDF {
    // One above the highest object number in use, hence also the first number free for the update.
    qint64 size = 0; // the trailer's /Size
    qint64 root = 0; // object number of the catalog
    QByteArray pagesReference; // "2 0 R"
    QByteArray identifier; // "<hex><hex>"
    // Becomes /Prev in the new trailer, where readers look up the objects that the update does not
    // redefine.
    qint64 previousCrossReference = 0;
};

// The identifier is binary, so it is written in hexadecimal: a parenthesis or backslash among its
// bytes would otherwise need escaping. The bytes 0A FF give "<0AFF>".
QByteArray hexString(const std::string& bytes)
{
    return '<' + QByteArray::fromStdString(bytes).toHex().toUpper() + '>';
}

QByteArray reference(const QPDFObjGen& objectGeneration)
{
    return QByteArray::number(objectGeneration.getObj()) + ' ' + QByteArray::number(objectGeneration.getGen())
        + " R";
}

// The offset given after the last "startxref", when it points at a classic cross-reference table
// followed by a trailer: an update can only chain to a table of the same kind.
std::optional<qint64> classicCrossReference(const QByteArray& pdf)
{
    // The end of the file is enough, as "startxref" and its offset close a PDF. Searching
    // backwards finds the latest section when the file already holds several.
    const QByteArray tail = pdf.right(2048);
    const qsizetype keyword = tail.lastIndexOf("startxref");
    if (keyword < 0 || tail.lastIndexOf("trailer") < 0) return std::nullopt;
    // The 9 skips the word "startxref" itself. From "startxref\n1234\n%%EOF" the pieces are "1234"
    // and "%%EOF", and only the first is read.
    const QList<QByteArray> pieces = simplifiedAsciiWhitespace(tail.mid(keyword + 9)).split(' ');
    bool isNumber = false;
    const qint64 offset = pieces.isEmpty() ? 0 : pieces.first().toLongLong(&isNumber);
    // A file with a cross-reference stream has an object such as "15 0 obj" at this offset instead
    // of "xref", and is turned down here. The bounds are tested before the bytes are looked at.
    if (!isNumber || offset < 0 || offset + 4 > pdf.size() || pdf.mid(offset, 4) != "xref")
        return std::nullopt;
    return offset;
}

// Reads from the PDF all that embed needs, and refuses a file whose structure the update could not
// extend. The classic table is checked first, on the raw bytes, because qpdf would open either
// kind.
std::expected<RenderedPDF, FacturXError> inspect(const QByteArray& pdf)
{
    const auto crossReference = classicCrossReference(pdf);
    if (!crossReference) return std::unexpected(FacturXError::malformedPDF);
    RenderedPDF rendered;
    rendered.previousCrossReference = *crossReference;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // Without recovery qpdf does not rebuild a damaged table. A rebuilt one would exist only
        // in memory, while the update links to the table that is in the bytes.
        document.setAttemptRecovery(false);
        document.processMemoryFile("rendered invoice", pdf.constData(), size_t(pdf.size()));
        // Suppressed warnings are not printed but still counted, so anyWarnings sees them.
        // Encrypted files are refused because the update's objects are written in plain form, and
        // a reader would try to decrypt them.
        if (document.isEncrypted() || document.anyWarnings())
            return std::unexpected(FacturXError::malformedPDF);
        QPDFObjectHandle trailer = document.getTrailer();
        QPDFObjectHandle size = trailer.getKey("/Size");
        QPDFObjectHandle root = trailer.getKey("/Root");
        // The update rewrites the catalog as "N 0 obj" and refers to it as "N 0 R", so it must be
        // an indirect object of generation 0.
        if (!size.isInteger() || !root.isIndirect() || !root.isDictionary() || root.getGeneration() != 0)
            return std::unexpected(FacturXError::malformedPDF);
        QPDFObjectHandle pages = root.getKey("/Pages");
        // The new catalog points to the page tree by reference, so a tree written directly inside
        // the old catalog could not be carried over.
        if (!pages.isIndirect() || !pages.isDictionary()) return std::unexpected(FacturXError::malformedPDF);
        rendered.size = size.getIntValue();
        rendered.root = root.getObjectID();
        rendered.pagesReference = reference(pages.getObjGen());
        // New numbers start at /Size. With a catalog numbered 1 and a /Size of 12 they begin at
        // 12; were /Size not above the catalog's number, a new object could take that number.
        if (rendered.size <= rendered.root) return std::unexpected(FacturXError::malformedPDF);

        QPDFObjectHandle identifier = trailer.getKey("/ID");
        // PDF/A requires an /ID in the trailer, and the update copies it instead of inventing one.
        // Its absence has an error of its own, apart from a malformed file.
        if (!identifier.isArray() || identifier.getArrayNItems() != 2
            || !identifier.getArrayItem(0).isString() || !identifier.getArrayItem(1).isString()) {
            return std::unexpected(FacturXError::missingFileIdentifier);
        }
        rendered.identifier = hexString(identifier.getArrayItem(0).getStringValue())
            + hexString(identifier.getArrayItem(1).getStringValue());
    } catch (const std::exception&) {
        return std::unexpected(FacturXError::malformedPDF);
    }
    return rendered;
}

// The completed file opens without repair and lists the XML, byte for byte, as its associated file.
bool isComplete(const QByteArray& pdf, const QByteArray& xml)
{
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.setAttemptRecovery(false);
        document.processMemoryFile("Factur-X", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle root = document.getRoot();
        QPDFObjectHandle associated = root.getKey("/AF");
        // qpdf reads objects on demand, so warnings are looked at after the catalog and /AF have
        // been fetched, when those raised by reading them have been counted too.
        if (document.anyWarnings() || !associated.isArray() || associated.getArrayNItems() != 1) return false;
        // A missing link in this chain ends as something that is not a stream, or as an exception;
        // both give false.
        QPDFObjectHandle file = associated.getArrayItem(0).getKey("/EF").getKey("/F");
        if (!file.isStream()) return false;
        // The raw data is what lies in the file, with no filter undone. It can be compared with
        // the XML because streamObject writes its data unfiltered.
        const auto data = file.getRawStreamData();
        return QByteArray::fromRawData(
                   reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()))
            == xml;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// An input that cannot be written as XML stops here with the XML's own error, before the PDF is
// looked at.
std::expected<QByteArray, FacturXError> makePDF(const FacturXXML::Input& input, const QByteArray& renderedPDF,
    const QString& title, const QString& author, const QDateTime& date)
{
    const auto text = FacturXXML::xml(input);
    if (!text) return std::unexpected(text.error());
    return embed(text->toUtf8(), renderedPDF, title, author, date);
}

std::expected<QByteArray, FacturXError> embed(const QByteArray& xml, const QByteArray& pdf,
    const QString& title, const QString& author, const QDateTime& date)
{
    // When the profile resource cannot be read, the empty result makes the other overload answer
    // missingColorProfile.
    return embed(xml, pdf, title, author, date, srgbProfile());
}

std::expected<QByteArray, FacturXError> embed(const QByteArray& xml, const QByteArray& pdf,
    const QString& rawTitle, const QString& rawAuthor, const QDateTime& date, const QByteArray& colorProfile)
{
    // A file that declares PDF/A-3 must carry its output intent.
    if (colorProfile.isEmpty()) return std::unexpected(FacturXError::missingColorProfile);
    RenderedPDF rendered;
    {
        auto inspected = inspect(pdf);
        if (!inspected) return std::unexpected(inspected.error());
        rendered = *inspected;
    }

    // The information dictionary and the XMP must say the same thing, so both get the same cleaned text.
    const QString title = FacturXXML::withoutForbiddenCharacters(rawTitle);
    const QString author = FacturXXML::withoutForbiddenCharacters(rawAuthor);
    // Both date texts come from the same moment in UTC: "D:20240305120709Z" here and
    // "2024-03-05T12:07:09Z" for the XMP.
    const QByteArray dateText = pdfDate(date);
    const QString xmpDate = date.toUTC().toString(Qt::ISODate);

    Update update;
    update.out = pdf;
    // The 8192 bytes leave room for the XMP, the dictionaries and the table. Exceeding them costs
    // a reallocation, nothing else.
    update.out.reserve(pdf.size() + xml.size() + colorProfile.size() + 8192);
    // The original must stay byte for byte at the start, since its own offsets count from there;
    // at most a line end is added so that the first new object begins on a fresh line.
    if (update.out.isEmpty() || !update.out.endsWith('\n')) update.out += '\n';
    update.next = rendered.size;

    // "#2F" is how a PDF name spells a slash, so the subtype reads text/xml. /Size is the length
    // of the XML in bytes.
    const qint64 embedded
        = appendObject(streamObject("/Type /EmbeddedFile /Subtype /text#2Fxml /Params << /ModDate ("
                               + dateText + ") /Size " + QByteArray::number(xml.size()) + " >>",
                           xml),
            update);
    const QByteArray embeddedReference = QByteArray::number(embedded) + " 0 R";
    // /AFRelationship is the tie PDF/A-3 asks of an associated file. The name factur-x.xml recurs
    // in the catalog's name tree and in the XMP's DocumentFileName, so all of them have to change
    // together.
    const qint64 fileSpecification = appendObject("<< /Type /Filespec /F (factur-x.xml) /UF (factur-x.xml) "
                                                  "/Desc (Factur-X) /AFRelationship /Data /EF << /F "
            + embeddedReference + " /UF " + embeddedReference + " >> >>",
        update);
    const qint64 metadata = appendObject(
        streamObject("/Type /Metadata /Subtype /XML", xmpPacket(title, author, xmpDate).toUtf8()), update);
    // /N is the number of colour components: 3 fits an RGB profile, and another kind of profile
    // would need another value.
    const qint64 profile = appendObject(streamObject("/N 3", colorProfile), update);
    // GTS_PDFA1 is the output intent type for every part of PDF/A, part 3 included, despite its
    // final digit.
    const QByteArray outputIntents
        = " /OutputIntents [ << /Type /OutputIntent /S /GTS_PDFA1 "
          "/OutputConditionIdentifier (sRGB IEC61966-2.1) /Info (sRGB IEC61966-2.1) "
          "/DestOutputProfile "
        + QByteArray::number(profile) + " 0 R >> ]";
    // The leading FEFF is the byte order mark that tells readers the string is big-endian UTF-16.
    // Creator, Producer and both dates repeat what xmpPacket states.
    const qint64 information = appendObject("<< /Title <FEFF" + utf16Hex(title) + "> /Author <FEFF"
            + utf16Hex(author) + "> /Creator (Tavolin) /Producer (Tavolin) /CreationDate (" + dateText
            + ") /ModDate (" + dateText + ") >>",
        update);

    // The catalog keeps its number, so every reference to it in the original file stays right.
    update.offsets.append({rendered.root, update.out.size()});
    // This catalog replaces the old one entirely and takes only /Pages from it, so any other entry
    // the file needs has to be written here. /AF and /Names point to the same file specification:
    // the first associates the XML with the document, the second lists it among the attachments.
    update.out += QByteArray::number(rendered.root) + " 0 obj\n<< /Type /Catalog /Pages "
        + rendered.pagesReference + " /Metadata " + QByteArray::number(metadata) + " 0 R" + outputIntents
        + " /AF [ " + QByteArray::number(fileSpecification)
        + " 0 R ] /Names << /EmbeddedFiles << /Names [ (factur-x.xml) "
        + QByteArray::number(fileSpecification)
        + " 0 R ] >> >> /ViewerPreferences << /DisplayDocTitle true >> >>\nendobj\n";

    // Taken just before "xref" is written, so it is the exact position that "startxref" must give.
    const qint64 crossReference = update.out.size();
    // Pairs sort by object number first. The catalog was noted last but comes out first, its
    // number being below /Size.
    std::sort(update.offsets.begin(), update.offsets.end());
    update.out += "xref\n";
    for (const auto& [number, offset] : std::as_const(update.offsets)) {
        // Each object forms a subsection of its own, "12 1" meaning one entry starting at object
        // 12, so gaps between the numbers do not matter.
        update.out += QByteArray::number(number) + " 1\n";
        // An entry must take exactly 20 bytes, as readers compute its position: offset 1234 gives
        // "0000001234 00000 n " and a line end. The space before the line end is one of the 20.
        update.out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    // After the last object, next is one above the highest number used, which is what /Size has to
    // hold.
    update.out += "trailer\n<< /Size " + QByteArray::number(update.next) + " /Root "
        + QByteArray::number(rendered.root) + " 0 R /Info " + QByteArray::number(information) + " 0 R /Prev "
        + QByteArray::number(rendered.previousCrossReference) + " /ID [" + rendered.identifier
        + "] >>\nstartxref\n" + QByteArray::number(crossReference) + "\n%%EOF\n";

    // Nothing is returned unless qpdf can follow the new section and finds the same XML, so a slip
    // in an offset or a reference shows up as malformedPDF.
    if (!isComplete(update.out, xml)) return std::unexpected(FacturXError::malformedPDF);
    return update.out;
}

QString xmpPacket(const QString& title, const QString& author, const QString& date)
{
    using FacturXXML::escaped;
    // Title and author are escaped here, while the date goes in as given and must hold no markup.
    // PDF/A allows properties outside its predefined schemas only when an extension schema
    // describes them, so each fx property set above has its description below, under the same
    // namespace address and prefix.
    const QStringList lines{
        QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"),
        QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"),
        QStringLiteral("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"),
        QStringLiteral(
            "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">"
            "<pdfaid:part>3</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance></rdf:Description>"),
        u"<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title><rdf:Alt>"
        u"<rdf:li xml:lang=\"x-default\">"
            + escaped(title) + u"</rdf:li></rdf:Alt></dc:title><dc:creator><rdf:Seq><rdf:li>"
            + escaped(author) + u"</rdf:li></rdf:Seq></dc:creator></rdf:Description>",
        QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">"
                       "<pdf:Producer>Tavolin</pdf:Producer></rdf:Description>"),
        u"<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"><xmp:CreatorTool>Tavolin"
        u"</xmp:CreatorTool><xmp:CreateDate>"
            + date + u"</xmp:CreateDate><xmp:ModifyDate>" + date + u"</xmp:ModifyDate></rdf:Description>",
        QStringLiteral("<rdf:Description rdf:about=\"\" "
                       "xmlns:fx=\"urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#\">"
                       "<fx:DocumentType>INVOICE</fx:DocumentType><fx:DocumentFileName>factur-x.xml"
                       "</fx:DocumentFileName><fx:Version>1.0</fx:Version><fx:ConformanceLevel>EN 16931"
                       "</fx:ConformanceLevel></rdf:Description>"),
        QStringLiteral(
            "<rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\""
            " xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\""
            " xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">"),
        QStringLiteral("<pdfaExtension:schemas><rdf:Bag><rdf:li rdf:parseType=\"Resource\">"),
        QStringLiteral("<pdfaSchema:schema>Factur-X PDFA Extension Schema</pdfaSchema:schema>"),
        QStringLiteral("<pdfaSchema:namespaceURI>urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#"
                       "</pdfaSchema:namespaceURI>"),
        QStringLiteral("<pdfaSchema:prefix>fx</pdfaSchema:prefix>"),
        QStringLiteral("<pdfaSchema:property><rdf:Seq>"),
        QStringLiteral(
            "<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>DocumentFileName</pdfaProperty:name>"
            "<pdfaProperty:valueType>Text</pdfaProperty:valueType><pdfaProperty:category>external"
            "</pdfaProperty:category><pdfaProperty:description>Name of the embedded XML invoice file"
            "</pdfaProperty:description></rdf:li>"),
        QStringLiteral(
            "<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>DocumentType</pdfaProperty:name>"
            "<pdfaProperty:valueType>Text</pdfaProperty:valueType><pdfaProperty:category>external"
            "</pdfaProperty:category><pdfaProperty:description>INVOICE</pdfaProperty:description>"
            "</rdf:li>"),
        QStringLiteral(
            "<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>Version</pdfaProperty:name>"
            "<pdfaProperty:valueType>Text</pdfaProperty:valueType><pdfaProperty:category>external"
            "</pdfaProperty:category><pdfaProperty:description>The actual version of the Factur-X XML "
            "schema</pdfaProperty:description></rdf:li>"),
        QStringLiteral(
            "<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>ConformanceLevel</pdfaProperty:name>"
            "<pdfaProperty:valueType>Text</pdfaProperty:valueType><pdfaProperty:category>external"
            "</pdfaProperty:category><pdfaProperty:description>The conformance level of the embedded "
            "Factur-X data</pdfaProperty:description></rdf:li>"),
        QStringLiteral("</rdf:Seq></pdfaSchema:property>"),
        QStringLiteral("</rdf:li></rdf:Bag></pdfaExtension:schemas>"),
        QStringLiteral("</rdf:Description>"),
        QStringLiteral("</rdf:RDF>"),
        QStringLiteral("</x:xmpmeta>"),
        QStringLiteral("<?xpacket end=\"w\"?>"),
    };
    return lines.join(u'\n');
}

// 14:07:09 on 5 March 2024 at two hours ahead of UTC gives "D:20240305120709Z".
QByteArray pdfDate(const QDateTime& date)
{
    return "D:" + date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
}

// "Aé" gives "004100E9". A character beyond U+FFFF takes two units, hence eight digits.
QByteArray utf16Hex(const QString& text)
{
    QByteArray hex;
    hex.reserve(text.size() * 4);
    // The padding keeps every unit at four digits: without it "A" would give "41" and shift all
    // that follows.
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

QByteArray srgbProfile()
{
    // The ":/" path is a Qt resource compiled into the program, not a file on disk.
    QFile file(QStringLiteral(":/color/sRGB.icc"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

qint64 appendObject(const QByteArray& body, Update& update)
{
    const qint64 number = update.next++;
    // Noted before anything is written, so the offset points at the first digit of the object's
    // number. It counts from the start of the file only because out already holds the whole
    // original PDF.
    update.offsets.append({number, update.out.size()});
    update.out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    return number;
}

QByteArray streamObject(const QByteArray& dictionary, const QByteArray& data)
{
    // /Length counts the data alone; the line end before "endstream" is not part of it. The
    // dictionary entries passed in must not bring a /Length or a /Filter of their own.
    return "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
        + "\nendstream";
}

} // namespace tavolin::FacturX
