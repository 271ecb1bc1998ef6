// Text written by other programs: UTF-8 when it is, else Windows-1252 (a spreadsheet's CSV on Windows),
// the Latin-1 reading kept for what was keyed by it, and bytes that are no text at all.
#include "Foundation/OutsideText.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(OutsideText, TextThatIsNotUtf8IsReadAsWindows1252)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
        OutsideText::Encoding encoding;
    };
    using enum OutsideText::Encoding;
    const Case cases[] = {
        {"a spreadsheet's euro sign", QByteArray("12,50 \x80 TTC"), QStringLiteral("12,50 € TTC"),
            windows1252},
        {"curly quote, ligatures, dash", QByteArray("CB L\x92\x8CUVRE \x96 C\x8CUR"),
            QStringLiteral("CB L’ŒUVRE – CŒUR"), windows1252},
        {"Latin-1 letters alone", QByteArray("Libell\xE9 \xB0"), QStringLiteral("Libellé °"), windows1252},
        {"the bytes Windows-1252 leaves undefined", QByteArray("\x81\x8D\x8F\x90\x9D"),
            QString::fromLatin1("\x81\x8D\x8F\x90\x9D"), windows1252},
        {"UTF-8", QByteArray("L\xE2\x80\x99\xC5\x92UVRE \xE2\x82\xAC"), QStringLiteral("L’ŒUVRE €"), utf8},
        {"UTF-8 with its byte-order mark",
            QByteArray("\xEF\xBB\xBF"
                       "Date"),
            QStringLiteral("Date"), utf8},
        {"nothing", QByteArray(), QString(), utf8},
    };
    for (const Case& c : cases) {
        const OutsideText::Decoded decoded = OutsideText::decode(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.what;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.what;
    }
}

TEST(OutsideText, TheLatin1ReadingOfEveryByteComesBack)
{
    QByteArray every;
    for (int byte = 1; byte < 256; ++byte)
        every.append(char(byte));
    const QString read = OutsideText::windows1252(every);
    EXPECT_EQ(read.size(), every.size());
    EXPECT_EQ(OutsideText::asLatin1(read), QString::fromLatin1(every));
    // 27 of the 32 upper controls are printable characters.
    int replaced = 0;
    for (int byte = 0x80; byte < 0xA0; ++byte)
        replaced += read[byte - 1] != QChar(char16_t(byte));
    EXPECT_EQ(replaced, 27);
    // Characters no Windows-1252 byte gives stay as they are.
    EXPECT_EQ(OutsideText::asLatin1(u"→ 1 €"), QStringLiteral("→ 1 ") + QChar(0x80));
}

TEST(OutsideText, ControlCharactersMarkBytesThatAreNoText)
{
    for (const char* text : {"Date;Libellé\r\n01/02/2025;\"a\tb\"\n", "page\f2\v", "fin\x1A", ""})
        EXPECT_FALSE(OutsideText::hasBinary(QString::fromUtf8(text))) << text;
    for (const QString& binary : {QStringLiteral("PK\x03\x04"), QString::fromLatin1("a\0b", 3),
             QStringLiteral("\x1B[0m"), QString::fromLatin1("\x89PNG\r\n\x1A\n\0\0\0\x0D", 12)})
        EXPECT_TRUE(OutsideText::hasBinary(binary)) << binary.toStdString();
}
