/*
 * Checks the step that turns an invoice's PDF into a Factur-X PDF by appending objects after the
 * untouched original bytes, an incremental update. The tests render a base PDF, pass it through
 * makePDF or embed, then inspect the result with the qpdf library, the qpdf command, the invoice
 * reader, and plain byte searches for layout that a PDF parser would hide. The first test runs the
 * whole chain on the shared cases; the others look at the written objects, the cross-reference
 * table, the refusals, and the text and date forms.
 */
#include "Documents/EInvoicing/FacturX.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "FacturXCases.h"
#include "Installed.h"
#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDFObjectHandle.hh>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Fixed and in UTC, so the dates expected below, such as D:20250131142530Z, do not depend on the
// clock or time zone of the machine.
const QDateTime exportDate(QDate(2025, 1, 31), QTime(14, 25, 30), QTimeZone::utc());

// The size is passed explicitly because the data is binary and may hold zero bytes. This
// constructor copies, so the result outlives the buffer.
QByteArray bytesOf(const std::shared_ptr<Buffer>& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

QByteArray streamData(QPDFObjectHandle stream)
{
    // Undoes general-purpose filters such as Flate, so callers compare the content and not how it
    // was stored.
    return bytesOf(stream.getStreamData(qpdf_dl_generalized));
}

qint64 startxref(const QByteArray& pdf)
{
    // Each incremental update adds its own startxref, so the last one is in force. The keyword has
    // 9 letters: "startxref\n5120\n%%EOF" leaves "5120 %%EOF" once simplified, and the first word
    // gives 5120.
    const qsizetype keyword = pdf.lastIndexOf("startxref");
    return pdf.mid(keyword + 9).simplified().split(' ').first().toLongLong();
}

// Runs the qpdf command on the bytes; nothing, and a failure, when qpdf is not installed.
std::optional<std::pair<int, QByteArray>> qpdfCommand(const QByteArray& pdf, const QStringList& arguments)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    // EXPECT and not ASSERT, which needs a function returning void. The test is marked as failed,
    // and the caller, which tests the returned optional, goes on with its other checks.
    EXPECT_TRUE(tavolin::testing::installed("qpdf", "qpdf"));
    if (qpdf.isEmpty()) return std::nullopt;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("facturx.pdf")));
    if (!file.open(QIODevice::WriteOnly)) return std::nullopt;
    file.write(pdf);
    // Closing flushes the bytes to disk before qpdf opens the path. The temporary folder removes
    // itself on return.
    file.close();
    QProcess process;
    process.start(qpdf, arguments + QStringList{file.fileName()});
    process.waitForFinished(60'000);
    // Both streams are joined so that a failed --check shows its reason. With --show-attachment, a
    // warning on the error stream therefore breaks the byte comparison too.
    return std::pair{process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

// A refused input gives empty bytes and no failure of its own; the checks that use them have to
// notice.
QByteArray xmlBytes(const FacturXXML::Input& input)
{
    return FacturXXML::xml(input).value_or(QString()).toUtf8();
}

} // namespace

TEST(FacturX, EveryCaseBecomesAValidPDFCarryingItsXMLThatReadsBackToTheSameTotals)
{
    const QByteArray base = rewrittenByQPDF(renderedPDF());
    for (const FacturXCase& c : facturXCases()) {
        // The same input goes to makePDF and, through xmlBytes, to the comparisons below, so the
        // attachment must be exactly what FacturXXML writes for it.
        const auto pdf
            = FacturX::makePDF(c.input, base, u"Facture " + c.input.number, c.input.seller.name, exportDate);
        ASSERT_TRUE(pdf.has_value()) << c.name << " " << message(pdf.error()).toStdString();
        // The old cross-reference table stays in use through /Prev, and its offsets hold only
        // while the original bytes keep their place.
        EXPECT_TRUE(pdf->startsWith(base)) << c.name;

        if (const auto check = qpdfCommand(*pdf, {QStringLiteral("--check")})) {
            EXPECT_EQ(check->first, 0) << c.name << ": " << check->second.toStdString();
        }
        if (const auto shown = qpdfCommand(*pdf, {QStringLiteral("--show-attachment=factur-x.xml")})) {
            EXPECT_EQ(shown->second, xmlBytes(c.input)) << c.name;
        }

        // Parsing the bare XML gives the reference. The PDF must lead the same reader to the same
        // totals, yet be reported as Factur-X.
        const auto fromXML = EInvoiceReader::parse(xmlBytes(c.input));
        const auto fromPDF = EInvoiceReader::read(*pdf);
        ASSERT_TRUE(fromXML.has_value() && fromPDF.has_value()) << c.name;
        EXPECT_EQ(fromPDF->format, QStringLiteral("Factur-X"));
        EXPECT_EQ(fromPDF->totalCents, fromXML->totalCents) << c.name;
        EXPECT_EQ(fromPDF->vatCents, fromXML->vatCents) << c.name;
        EXPECT_EQ(fromPDF->number, c.input.number) << c.name;
    }
}

TEST(FacturX, UpdateDeclaresPDFA3WithTheAssociatedFileProfileAndInformation)
{
    // Shared cases are picked by position here and in the XML tests, so reordering facturXCases()
    // changes what they check.
    const FacturXXML::Input input = facturXCases()[0].input;
    const QByteArray xml = xmlBytes(input);
    // Straight from QPdfWriter, and finished by qpdf as the document renderer does.
    for (const QByteArray& base : {renderedPDF(), rewrittenByQPDF(renderedPDF())}) {
        const QString author = QStringLiteral("Atelier Lumière & Fils \U0001F600");
        const auto pdf = FacturX::embed(xml, base, QStringLiteral("Facture F-2025-001"), author, exportDate);
        ASSERT_TRUE(pdf.has_value());

        QPDF original;
        // qpdf reads from this memory without copying it, so base and pdf must outlive the two
        // documents.
        original.processMemoryFile("base", base.constData(), size_t(base.size()));
        QPDF document;
        document.processMemoryFile("facturx", pdf->constData(), size_t(pdf->size()));
        QPDFObjectHandle trailer = document.getTrailer();
        const int oldSize = original.getTrailer().getKey("/Size").getIntValueAsInt();
        // /Size is one more than the highest object number, which makes it the first free number.
        // Five objects are new and the catalog keeps its number: with an old size of 20, the new
        // objects are 20 to 24 and the new size is 25.
        EXPECT_EQ(trailer.getKey("/Size").getIntValueAsInt(), oldSize + 5);
        // /Prev leads to the original table, where a parser finds the objects that the update does
        // not replace.
        EXPECT_EQ(trailer.getKey("/Prev").getIntValue(), startxref(base));
        EXPECT_EQ(trailer.getKey("/ID").unparse(), original.getTrailer().getKey("/ID").unparse());
        EXPECT_EQ(trailer.getKey("/Root").getObjGen(), original.getTrailer().getKey("/Root").getObjGen());

        QPDFObjectHandle info = trailer.getKey("/Info");
        EXPECT_EQ(info.getObjectID(), oldSize + 4);
        EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Facture F-2025-001");
        EXPECT_EQ(QString::fromStdString(info.getKey("/Author").getUTF8Value()), author);
        EXPECT_EQ(info.getKey("/CreationDate").getUTF8Value(), "D:20250131142530Z");

        QPDFObjectHandle root = document.getRoot();
        // The new catalog replaces the old one as a whole, so an entry such as /Pages must be
        // carried over or the document would lose its pages.
        EXPECT_EQ(root.getKey("/Pages").getObjGen(), original.getRoot().getKey("/Pages").getObjGen());
        QPDFObjectHandle fileSpec = root.getKey("/AF").getArrayItem(0);
        EXPECT_EQ(fileSpec.getKey("/AFRelationship").getName(), "/Data");
        EXPECT_EQ(fileSpec.getKey("/F").getUTF8Value(), "factur-x.xml");
        EXPECT_EQ(fileSpec.getKey("/UF").getUTF8Value(), "factur-x.xml");
        QPDFObjectHandle names = root.getKey("/Names").getKey("/EmbeddedFiles").getKey("/Names");
        EXPECT_EQ(names.getArrayItem(0).getUTF8Value(), "factur-x.xml");
        // A name tree lists keys and values in turn: item 0 is the file name, item 1 its file
        // specification, which must be the very object that /AF refers to.
        EXPECT_EQ(names.getArrayItem(1).getObjGen(), fileSpec.getObjGen());
        QPDFObjectHandle embedded = fileSpec.getKey("/EF").getKey("/F");
        EXPECT_EQ(streamData(embedded), xml);
        EXPECT_EQ(embedded.getDict().getKey("/Subtype").getName(), "/text/xml");
        // Sizes count UTF-8 bytes, not characters: the XML holds accented letters.
        ASSERT_GT(xml.size(), QString::fromUtf8(xml).size());
        EXPECT_EQ(embedded.getDict().getKey("/Params").getKey("/Size").getIntValue(), xml.size());
        // /Length counts stored bytes and /Size decoded ones. Both equal to the size of the XML
        // means that the attachment is stored uncompressed.
        EXPECT_EQ(embedded.getDict().getKey("/Length").getIntValue(), xml.size());

        QPDFObjectHandle intent = root.getKey("/OutputIntents").getArrayItem(0);
        EXPECT_EQ(intent.getKey("/S").getName(), "/GTS_PDFA1");
        EXPECT_EQ(intent.getKey("/OutputConditionIdentifier").getUTF8Value(), "sRGB IEC61966-2.1");
        EXPECT_EQ(streamData(intent.getKey("/DestOutputProfile")), FacturX::srgbProfile());
        EXPECT_EQ(intent.getKey("/DestOutputProfile").getDict().getKey("/N").getIntValue(), 3);

        const QString xmp = QString::fromUtf8(streamData(root.getKey("/Metadata")));
        // Title, author and date must match the information dictionary checked above; only the
        // date form differs, 2025-01-31T14:25:30Z here against D:20250131142530Z there.
        EXPECT_EQ(xmp,
            FacturX::xmpPacket(
                QStringLiteral("Facture F-2025-001"), author, QStringLiteral("2025-01-31T14:25:30Z")));
        EXPECT_TRUE(xmp.contains(QStringLiteral("<pdfaid:part>3</pdfaid:part><pdfaid:conformance>B")));
        EXPECT_TRUE(xmp.contains(QStringLiteral("<fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>")));
        EXPECT_TRUE(xmp.contains(QStringLiteral("<rdf:li>Atelier Lumière &amp; Fils \U0001F600</rdf:li>")));
    }
}

TEST(FacturX, UpdateLayoutChainsToThePreviousTable)
{
    const QByteArray base = rewrittenByQPDF(renderedPDF());
    // embed takes the XML as plain bytes, so a stub is enough to test the layout.
    const auto pdf = FacturX::embed("<x/>", base, QStringLiteral("T"), QStringLiteral("A"), exportDate);
    ASSERT_TRUE(pdf.has_value());
    const QByteArray update = pdf->mid(base.size());
    QPDF original;
    original.processMemoryFile("base", base.constData(), size_t(base.size()));
    const int oldSize = original.getTrailer().getKey("/Size").getIntValueAsInt();
    const int root = original.getRoot().getObjectID();

    // Six one-entry subsections in object order, each pointing at its object's header.
    const qint64 table = startxref(*pdf);
    ASSERT_TRUE(pdf->mid(table).startsWith("xref\n"));
    // A table entry is exactly 20 bytes: ten digits of offset, five of generation, the letter n,
    // the separating spaces and the line feed. A parser relies on that fixed length.
    static const QRegularExpression subsection(QStringLiteral("(\\d+) 1\\n(\\d{10}) 00000 n \\n"));
    QList<int> numbers;
    // Stops at the trailer so that its numbers cannot match, and reads Latin-1 so that one byte is
    // one character.
    const QString xref = QString::fromLatin1(pdf->mid(table, pdf->indexOf("trailer", table) - table));
    for (const auto& match : subsection.globalMatch(xref)) {
        const int number = match.captured(1).toInt();
        numbers << number;
        // Offsets count from the start of the whole file, not from the start of the update.
        EXPECT_TRUE(pdf->mid(match.captured(2).toLongLong())
                        .startsWith(QByteArray(QByteArray::number(number) + " 0 obj\n")));
    }
    QList<int> expected{root, oldSize, oldSize + 1, oldSize + 2, oldSize + 3, oldSize + 4};
    std::sort(expected.begin(), expected.end());
    // Comparing whole lists also rules out an extra or repeated entry.
    EXPECT_EQ(numbers, expected);
    EXPECT_TRUE(update.endsWith("\n%%EOF\n"));
    EXPECT_TRUE(update.contains(QByteArray("/Prev " + QByteArray::number(startxref(base)) + " /ID [<")));

    // One line feed is added only when the PDF does not end with one.
    ASSERT_TRUE(base.endsWith('\n'));
    EXPECT_TRUE(update.startsWith(QByteArray(QByteArray::number(oldSize) + " 0 obj\n")));
    // Without its last byte the base ends in an unfinished line. The update then starts at
    // base.size() - 1 with the line feed that puts the first object header on its own line.
    const auto unterminated
        = FacturX::embed("<x/>", base.chopped(1), QStringLiteral("T"), QStringLiteral("A"), exportDate);
    ASSERT_TRUE(unterminated.has_value());
    EXPECT_TRUE(unterminated->mid(base.size() - 1)
                    .startsWith(QByteArray("\n" + QByteArray::number(oldSize) + " 0 obj\n")));
}

TEST(FacturX, PDFsThatCannotCarryADeclaredPDFA3AreRefusedWithNothingWritten)
{
    const QByteArray base = rewrittenByQPDF(renderedPDF());
    QByteArray withoutIdentifier = base;
    {
        // Blank the /ID entry out, keeping every offset where it was.
        static const QRegularExpression identifier(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
        // The search starts at the last "trailer" to find the /ID in force. Latin-1 keeps
        // character positions equal to byte positions, so the match can be applied to the
        // QByteArray.
        const auto match = identifier.match(QString::fromLatin1(base), base.lastIndexOf("trailer"));
        ASSERT_TRUE(match.hasMatch());
        withoutIdentifier.replace(
            match.capturedStart(), match.capturedLength(), QByteArray(match.capturedLength(), ' '));
    }
    struct Case {
        const char* name;
        QByteArray pdf;
        QByteArray profile;
        FacturXError error;
    };
    // The profile is spelled out because the first case needs an empty one. The long comment line
    // leaves the trailer more than 3000 bytes before the end, and the last case writes a 1 in
    // front of the offset, turning 5120 into 15120.
    const Case cases[] = {
        {"no colour profile", base, QByteArray(), FacturXError::missingColorProfile},
        {"no file identifier", withoutIdentifier, FacturX::srgbProfile(),
            FacturXError::missingFileIdentifier},
        {"cross-reference stream", rewrittenByQPDF(renderedPDF(), true), FacturX::srgbProfile(),
            FacturXError::malformedPDF},
        {"trailer far from the end", base + '%' + QByteArray(3000, 'x') + '\n', FacturX::srgbProfile(),
            FacturXError::malformedPDF},
        {"truncated", base.left(base.size() / 2), FacturX::srgbProfile(), FacturXError::malformedPDF},
        {"not a PDF", QByteArray("<?xml version=\"1.0\"?><a/>"), FacturX::srgbProfile(),
            FacturXError::malformedPDF},
        {"empty", QByteArray(), FacturX::srgbProfile(), FacturXError::malformedPDF},
        {"startxref pointing elsewhere", QByteArray(base).replace("startxref\n", "startxref\n1"),
            FacturX::srgbProfile(), FacturXError::malformedPDF},
    };
    for (const Case& c : cases) {
        const auto pdf
            = FacturX::embed("<x/>", c.pdf, QStringLiteral("T"), QStringLiteral("A"), exportDate, c.profile);
        // The result holds either a PDF or an error, so a refusal hands out no partial file.
        // error() is read once the value is known to be missing.
        ASSERT_FALSE(pdf.has_value()) << c.name;
        EXPECT_EQ(pdf.error(), c.error) << c.name;
    }

    // A country that is not a code stops the export before any PDF work.
    FacturXXML::Input input = facturXCases()[0].input;
    input.buyer.country = QStringLiteral("France");
    const auto refused = FacturX::makePDF(input, base, QStringLiteral("T"), QStringLiteral("A"), exportDate);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), FacturXError::invalidCountry);
    EXPECT_FALSE(message(refused.error()).isEmpty());
}

TEST(FacturX, TextAndDateForms)
{
    // The shipped output intent: an ICC profile of an RGB display.
    const QByteArray profile = FacturX::srgbProfile();
    // An ICC header has its signature at byte 36. At byte 12 comes the device class, mntr for a
    // display, then the colour space, RGB padded to four letters.
    EXPECT_EQ(profile.mid(36, 4), QByteArray("acsp"));
    EXPECT_EQ(profile.mid(12, 8), QByteArray("mntrRGB "));

    // Four hex digits per UTF-16 unit: R is 0052 and é is 00E9. A character beyond U+FFFF takes a
    // surrogate pair, so U+1F600 becomes D83D DE00.
    EXPECT_EQ(FacturX::utf16Hex(QStringLiteral("Ré")), QByteArray("005200E9"));
    EXPECT_EQ(FacturX::utf16Hex(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("D83DDE00"));
    // Paris is one hour ahead of UTC in January, so 15:25:30 there is written as 14:25:30Z.
    EXPECT_EQ(FacturX::pdfDate(QDateTime(QDate(2025, 1, 31), QTime(15, 25, 30), QTimeZone("Europe/Paris"))),
        QByteArray("D:20250131142530Z"));

    const QString packet = FacturX::xmpPacket(
        QStringLiteral("Facture <1> & \"2\""), QStringLiteral("Ré"), QStringLiteral("2025-01-31T14:25:30Z"));
    // 23 line feeds make 24 lines, with none after the end marker.
    EXPECT_EQ(packet.count(u'\n'), 23);
    EXPECT_TRUE(
        packet.startsWith(QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n")));
    EXPECT_TRUE(packet.endsWith(QStringLiteral("\n<?xpacket end=\"w\"?>")));
    EXPECT_TRUE(packet.contains(QStringLiteral("Facture &lt;1&gt; &amp; &quot;2&quot;")));
    const auto tree = XMLTree::parse(packet.toUtf8());
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(tree->root()->name, QStringLiteral("xmpmeta"));

    // Characters that XML forbids leave both the XMP and the information dictionary, which must agree.
    const auto pdf = FacturX::embed(
        "<x/>", renderedPDF(), QStringLiteral("Facture\u0007 1"), QStringLiteral("A"), exportDate);
    ASSERT_TRUE(pdf.has_value());
    // The title is UTF-16 in hex behind its byte order mark FEFF. U+0007 goes and the space after
    // it stays, which gives "Facture 1".
    EXPECT_TRUE(
        pdf->contains(QByteArray("/Title <FEFF" + FacturX::utf16Hex(QStringLiteral("Facture 1")) + '>')));
    // A plain byte search can find this because the XMP is stored uncompressed.
    EXPECT_TRUE(pdf->contains("<rdf:li xml:lang=\"x-default\">Facture 1</rdf:li>"));
}
