#include "Foundation/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <optional>

using namespace tavolin;

// The reader passes over plain letters several bytes at a time: whatever ends or breaks a string must
// be seen wherever it falls, at the start, inside or at the edge of such a run, or in the bytes left
// after the last whole run.
TEST(JsonTextReader, SeesWhatEndsOrBreaksAStringWhereverItFalls)
{
    const struct {
        QByteArray bytes;
        std::optional<QString> means; // none: the string is refused
    } specials[] = {
        {"\\\"", QStringLiteral("\"")}, {"\\n", QStringLiteral("\n")}, {"\\u00e9", QStringLiteral("é")},
        {"\\/", QStringLiteral("/")}, {"\x7f", QStringLiteral("\x7f")}, {"\xc3\xa9", QStringLiteral("é")},
        {"\xe2\x82\xac", QStringLiteral("€")}, {"\xf0\x9f\x98\x80", QString::fromUtf8("\xf0\x9f\x98\x80")},
        {"\\x", std::nullopt}, // not an escape
        {"\x01", std::nullopt}, {"\x1f", std::nullopt}, {"\n", std::nullopt},
        {"\xc3", std::nullopt}, // a sequence cut short
        {"\xff", std::nullopt}, {"\xc0\xaf", std::nullopt}, // an overlong form
        {"\xed\xa0\x80", std::nullopt}, // a surrogate
    };
    for (int before = 0; before <= 18; ++before) {
        for (int after : {0, 1, 7, 8, 9}) {
            const QString around = QString(before, u'a');
            const QString behind = QString(after, u'b');
            for (const auto& special : specials) {
                const QByteArray json = "\"" + around.toLatin1() + special.bytes + behind.toLatin1() + "\"";
                const std::string label = json.toHex().toStdString();
                JsonText::Reader reader(json);
                JsonText::Span span;
                bool escaped = false;
                const bool read = reader.string(span, escaped) && reader.atEnd();
                ASSERT_EQ(read, special.means.has_value()) << label;
                if (read) {
                    EXPECT_EQ(JsonText::stringText(span, escaped), around + *special.means + behind) << label;
                }
            }
            // A quote ends the string where it stands.
            const QByteArray json = "\"" + around.toLatin1() + "\"" + behind.toLatin1() + "\"";
            JsonText::Reader reader(json);
            JsonText::Span span;
            bool escaped = false;
            ASSERT_TRUE(reader.string(span, escaped)) << json.toStdString();
            EXPECT_EQ(span.view(), around.toLatin1()) << json.toStdString();
            EXPECT_EQ(reader.position(), json.constData() + before + 2) << json.toStdString();
        }
    }
}

// Both writers give QJsonDocument's compact bytes (with "/" as "\/" when asked), the same for a text
// as UTF-16 and as UTF-8, and the reader gives the text back.
TEST(JsonTextWriter, WritesWhatQJsonDocumentWritesFromUtf16OrUtf8AndReadsBack)
{
    QString everyAscii;
    for (char16_t c = 0; c < 0x80; ++c)
        everyAscii.append(QChar(c));
    const QString texts[] = {everyAscii, QStringLiteral("café / 5 € 😀"), QStringLiteral("//"), QString()};
    for (const QString& text : texts) {
        QByteArray expected = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        expected = expected.sliced(1, expected.size() - 2);
        for (const JsonText::Slash slash : {JsonText::Slash::plain, JsonText::Slash::escaped}) {
            const QByteArray wanted
                = slash == JsonText::Slash::plain ? expected : QByteArray(expected).replace("/", "\\/");
            QByteArray fromUtf16("[");
            JsonText::appendString(fromUtf16, text, slash);
            QByteArray fromUtf8("[");
            JsonText::appendUtf8String(fromUtf8, text.toUtf8(), slash);
            EXPECT_EQ(fromUtf16.sliced(1), wanted) << text.toStdString();
            EXPECT_EQ(fromUtf8.sliced(1), wanted) << text.toStdString();

            const QByteArray written = fromUtf8.sliced(1);
            JsonText::Reader reader(written);
            JsonText::Span span;
            bool escaped = false;
            ASSERT_TRUE(reader.string(span, escaped) && reader.atEnd()) << wanted.toStdString();
            EXPECT_EQ(JsonText::stringText(span, escaped), text);
        }
    }
}
