/*
 * Checks how titles are turned into file names that disks accept, and how names handed out
 * together are kept distinct. FileNames::portable works on one name and is given all it needs in
 * its arguments, while FileNames::UniqueNames remembers what it has handed out, so its answers
 * depend on the order of the calls. Lengths are compared in UTF-8 bytes rather than in characters.
 */
#include "Foundation/FileNames.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace std::literals;

namespace {

// QString::size counts UTF-16 units and would understate the length: "é" is one unit but two
// bytes.
qsizetype bytes(const QString& text)
{
    return text.toUtf8().size();
}

} // namespace

// A run of spaces and control characters becomes one space, and a refused character becomes a
// hyphen. A stem with nothing left becomes "-". A reserved device name gets its underscore before
// the first dot, as in "com1_.sauvegarde.zip", while COM0 and CONSEIL pass unchanged.
TEST(FileNames, WhatDisksRefuseOrLoseIsReplaced)
{
    const struct {
        // A view carries its length, so the NUL inside the "A B" row reaches the function instead
        // of ending the text there.
        std::u16string_view stem;
        std::u16string_view extension;
        std::u16string_view expected;
    } cases[] = {
        {u"Facture F-2026-0001 - ACME"sv, u"pdf"sv, u"Facture F-2026-0001 - ACME.pdf"sv},
        {u"Facture 12 - Atelier\tNord\r\nSAS"sv, u"pdf"sv, u"Facture 12 - Atelier Nord SAS.pdf"sv},
        {u"Facture 12 - A\0B"sv, u"pdf"sv, u"Facture 12 - A B.pdf"sv},
        {u"Devis 3 - \u2028Durand\u0085"sv, u"pdf"sv, u"Devis 3 - Durand.pdf"sv},
        {u"Devis - Durand / Fils"sv, u"pdf"sv, u"Devis - Durand - Fils.pdf"sv},
        {u"a<b>c:d\"e/f\\g|h?i*j"sv, u"txt"sv, u"a-b-c-d-e-f-g-h-i-j.txt"sv},
        {u"  Facture...  "sv, u"pdf"sv, u"Facture.pdf"sv},
        {u".bashrc"sv, u""sv, u"bashrc"sv},
        {u".."sv, u""sv, u"-"sv},
        {u"\t\n"sv, u"pdf"sv, u"-.pdf"sv},
        {u""sv, u""sv, u"-"sv},
        {u"CON"sv, u"pdf"sv, u"CON_.pdf"sv},
        {u"nul"sv, u""sv, u"nul_"sv},
        {u"com1.sauvegarde"sv, u"zip"sv, u"com1_.sauvegarde.zip"sv},
        {u"COM0"sv, u"pdf"sv, u"COM0.pdf"sv},
        {u"CONSEIL"sv, u"pdf"sv, u"CONSEIL.pdf"sv},
        {u"reçu"sv, u" JPG "sv, u"reçu.JPG"sv},
        {u"\U0001F389 fête"sv, u"pdf"sv, u"\U0001F389 fête.pdf"sv},
    };
    for (const auto& c : cases) {
        const QString stem = QStringView(c.stem).toString();
        SCOPED_TRACE(stem.toStdString());
        EXPECT_EQ(FileNames::portable(stem, QStringView(c.extension).toString()),
            QStringView(c.expected).toString());
    }
    EXPECT_EQ(FileNames::portable(QStringLiteral("recu.tar.gz")), QStringLiteral("recu.tar.gz"));
    EXPECT_EQ(FileNames::portable(QStringLiteral("sans extension")), QStringLiteral("sans extension"));
    EXPECT_EQ(FileNames::portable(QStringLiteral("facture.")), QStringLiteral("facture"));
    // A dot inside a title is no extension: the space after it stays.
    EXPECT_EQ(FileNames::portable(QStringLiteral("Pièces – janv. 2026 – pour l'expert-comptable")),
        QStringLiteral("Pièces – janv. 2026 – pour l'expert-comptable"));
}

TEST(FileNames, ALongNameIsCutOnACharacterToFitWithItsExtension)
{
    // 115 "é" are 230 bytes: with the rest of an invoice's name, well over 255.
    const QString client = QString(115, QChar(0x00E9));
    // The prefix is 22 bytes and ".pdf" is 4, so the uncut name would take 256. Dropping one "é"
    // gives 254.
    const QString name
        = FileNames::portable(QStringLiteral("Facture F-2026-0001 - ") + client, QStringLiteral("pdf"));
    EXPECT_LE(bytes(name), FileNames::maxBytes);
    // One byte may stay unused, because half of a two-byte "é" cannot fill it.
    EXPECT_GE(bytes(name), FileNames::maxBytes - 1);
    EXPECT_TRUE(name.endsWith(QStringLiteral("é.pdf")));
    EXPECT_TRUE(name.startsWith(QStringLiteral("Facture F-2026-0001 - éé")));

    // A letter and its accent written apart stay together; emoji are never split.
    const struct {
        QString unit;
        qsizetype unitBytes;
    } units[] = {{QStringLiteral("e\u0301"), 3},
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), 18}, {QStringLiteral("a"), 1}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit.toStdString());
        // The third argument goes between the stem and the extension, and its bytes count towards
        // the limit too.
        const QString cut
            = FileNames::portable(u.unit.repeated(300), QStringLiteral("pdf"), QStringLiteral("-2"));
        EXPECT_TRUE(cut.endsWith(QStringLiteral("-2.pdf")));
        // "-2.pdf" is six UTF-16 units; what remains is the shortened stem.
        const QString stem = cut.chopped(6);
        // The division rounds down, so a unit cut in the middle would make the rebuilt text
        // shorter than the stem and fail here.
        EXPECT_EQ(stem, u.unit.repeated(stem.size() / u.unit.size()));
        EXPECT_GT(bytes(cut) + u.unitBytes, FileNames::maxBytes); // no room left for one more
        EXPECT_LE(bytes(cut), FileNames::maxBytes);
    }
    // A cut that ends on a space or a dot drops it.
    const QString spaced
        = FileNames::portable(QString(250, u'a') + QStringLiteral(" . b"), QStringLiteral("pdf"));
    // With 255 bytes, 251 are left for the stem: 250 letters and the space, which is then dropped.
    EXPECT_EQ(spaced, QString(250, u'a') + QStringLiteral(".pdf"));
    // An extension too long for any name is cut as well.
    EXPECT_LE(bytes(FileNames::portable(QStringLiteral("r"), QString(300, u'x'))), FileNames::maxBytes);
}

TEST(FileNames, NamesStayApartWithoutRegardToCase)
{
    // One object serves the whole test, so the rows depend on their order: "Recu-2.pdf" becomes
    // "Recu-2-2.pdf" because "recu-2.pdf" was handed out just before.
    FileNames::UniqueNames names;
    const struct {
        const char16_t* given;
        const char16_t* expected;
    } cases[] = {
        {u"Facture 1 - ACME.pdf", u"Facture 1 - ACME.pdf"},
        {u"Facture 1 - Acme.pdf", u"Facture 1 - Acme-2.pdf"},
        {u"facture 1 - acme.PDF", u"facture 1 - acme-3.PDF"},
        {u"Recu.pdf", u"Recu.pdf"},
        {u"recu.pdf", u"recu-2.pdf"},
        {u"Recu-2.pdf", u"Recu-2-2.pdf"},
        {u"Reçu.pdf", u"Reçu.pdf"},
        {u"Rec\u0327u.pdf", u"Reçu-2.pdf"}, // the same letters, decomposed as some disks store them
        {u"ÉTÉ.pdf", u"ÉTÉ.pdf"},
        {u"été.pdf", u"été-2.pdf"},
        {u"a:b.pdf", u"a-b.pdf"},
        {u"a/b.pdf", u"a-b-2.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.given).toStdString());
        // Composing the result lets the decomposed "ç" row match its composed expectation.
        EXPECT_EQ(names.take(QString::fromUtf16(c.given)).normalized(QString::NormalizationForm_C),
            QString::fromUtf16(c.expected));
    }
    // A numbered long name still fits.
    const QString longName = QString(300, QChar(0x00E9));
    const QString first = names.take(longName, QStringLiteral("pdf"));
    const QString second = names.take(longName, QStringLiteral("pdf"));
    // Keys are compared because two names that differ in case alone would pass a plain comparison
    // and still collide.
    EXPECT_NE(FileNames::collisionKey(first), FileNames::collisionKey(second));
    EXPECT_TRUE(second.endsWith(QStringLiteral("-2.pdf")));
    EXPECT_LE(bytes(second), FileNames::maxBytes);
}
