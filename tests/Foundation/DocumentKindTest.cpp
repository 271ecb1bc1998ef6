/*
 * Checks how document kinds, statuses, numbers and amounts are read from stored values and put
 * into words. Raw texts are turned into enumerators with a fallback when they match nothing, and
 * labels depend on both the current language and the kind of document. The remaining tests cover
 * number formatting, duplicate numbers, the choice of client name and the sum paid.
 */
#include "Foundation/DocumentKind.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(DocumentKinds, ReadStoredTextsWithTheirFallbacks)
{
    EXPECT_EQ(DocumentFields::kind(QStringLiteral("creditNote")), DocumentKind::creditNote);
    EXPECT_EQ(DocumentFields::kind(QStringLiteral("quote")), DocumentKind::quote);
    // The match is exact, without trimming or case folding, and whatever fails it is read as an
    // invoice.
    for (const char* raw : {"Invoice", "avoir", "", " quote"})
        EXPECT_EQ(DocumentFields::kind(QString::fromUtf8(raw)), DocumentKind::invoice) << raw;
    EXPECT_EQ(DocumentFields::status(QString()), DocumentStatus::draft);
    EXPECT_EQ(DocumentFields::status(QStringLiteral("partiallyPaid")), DocumentStatus::partiallyPaid);
    // Unlike the DocumentFields readers, fromRaw has no fallback and reports an unknown text as
    // nullopt.
    EXPECT_EQ(fromRaw<DocumentStatus>(QStringLiteral("Paid")), std::nullopt);
    // Adding a status means raising this count; the loop below then requires its raw text to read
    // back to the same status, which two statuses sharing a text would fail.
    EXPECT_EQ(allCases<DocumentStatus>().size(), 11);
    for (DocumentStatus status : allCases<DocumentStatus>())
        EXPECT_EQ(fromRaw<DocumentStatus>(rawValue(status)), status);
}

TEST(DocumentKinds, StatusLabelsAgreeWithTheKind)
{
    AppLanguage::Override french(AppLanguage::french);
    struct Case {
        DocumentStatus status;
        const char* quote;
        const char* invoice;
        const char* creditNote;
    };
    // In French an invoice is feminine while a quote and a credit note are masculine, hence
    // "Payée" beside "Payé". An issued quote also has its own word, and superseded keeps one form
    // for all three kinds.
    const Case cases[] = {
        {DocumentStatus::draft, "Brouillon", "Brouillon", "Brouillon"},
        {DocumentStatus::issued, "Émis", "Validée", "Validé"},
        {DocumentStatus::partiallyPaid, "Payé en partie", "Payée en partie", "Payé en partie"},
        {DocumentStatus::paid, "Payé", "Payée", "Payé"},
        {DocumentStatus::cancelled, "Annulé", "Annulée", "Annulé"},
        {DocumentStatus::superseded, "Remplacé", "Remplacé", "Remplacé"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(label(c.status, DocumentKind::quote), QString::fromUtf8(c.quote));
        EXPECT_EQ(label(c.status, DocumentKind::invoice), QString::fromUtf8(c.invoice));
        EXPECT_EQ(label(c.status, DocumentKind::creditNote), QString::fromUtf8(c.creditNote));
    }
    EXPECT_EQ(label(DocumentKind::creditNote), QStringLiteral("Avoir"));
    AppLanguage::Override german(AppLanguage::german);
    EXPECT_EQ(label(DocumentKind::invoice), QStringLiteral("Rechnung"));
    EXPECT_EQ(label(DocumentStatus::paid, DocumentKind::invoice), QStringLiteral("Bezahlt"));
}

TEST(DocumentNumbers, CarryPrefixYearAndAtLeastFourDigits)
{
    // The number is padded with zeros to four digits, and a longer one such as 12345 is written in
    // full, not cut.
    EXPECT_EQ(formatDocumentNumber(DocumentKind::quote, 2025, 7), QStringLiteral("D-2025-0007"));
    EXPECT_EQ(formatDocumentNumber(DocumentKind::invoice, 2026, 123), QStringLiteral("F-2026-0123"));
    EXPECT_EQ(formatDocumentNumber(DocumentKind::creditNote, 2025, 12345), QStringLiteral("A-2025-12345"));
}

TEST(DocumentNumbers, DuplicatesAreReportedOnceInOrder)
{
    EXPECT_TRUE(duplicates({}).isEmpty());
    EXPECT_TRUE(duplicates({"F-1", "F-2"}).isEmpty());
    // The result is sorted, not in order of appearance: F-9 is met first but listed second. Its
    // three occurrences give one entry, and F-3, present once, gives none.
    EXPECT_EQ(duplicates({"F-9", "F-2", "F-9", "F-2", "F-9", "F-3"}), (QStringList{"F-2", "F-9"}));
}

TEST(DocumentReads, DisplayNumberClientNameAndPaidAmount)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(DocumentFields::displayNumber(std::nullopt), QStringLiteral("Brouillon"));
    EXPECT_EQ(DocumentFields::displayNumber(QStringLiteral("F-2025-0001")), QStringLiteral("F-2025-0001"));

    const auto live = std::optional<QString>(QStringLiteral("Nouveau nom"));
    const auto frozen = std::optional<QString>(QStringLiteral("Nom à l'émission"));
    // The flag picks the preferred name, true for the live one and false for the frozen one. The
    // other serves when the preferred one is absent, and a fixed label when both are.
    EXPECT_EQ(DocumentFields::clientName(true, live, frozen), *live);
    EXPECT_EQ(DocumentFields::clientName(false, live, frozen), *frozen);
    EXPECT_EQ(DocumentFields::clientName(false, std::nullopt, frozen), *frozen); // client deleted
    EXPECT_EQ(DocumentFields::clientName(true, std::nullopt, frozen), *frozen);
    EXPECT_EQ(DocumentFields::clientName(false, live, std::nullopt), *live);
    EXPECT_EQ(DocumentFields::clientName(true, std::nullopt, std::nullopt), QStringLiteral("Sans client"));
    // An empty string is a present value, so it does not trigger the fallback to the frozen name.
    EXPECT_EQ(DocumentFields::clientName(true, QString(), frozen), QString()); // an empty name stays empty

    EXPECT_EQ(DocumentFields::paidCents({}), 0);
    // The second amount of a pair replaces the first when present: 11000 stands in for 10000, and
    // 500 counts as it is, giving 11500.
    EXPECT_EQ(DocumentFields::paidCents({{10000, 11000}, {500, std::nullopt}}), 11500);
    EXPECT_EQ(DocumentFields::paidCents({{std::numeric_limits<qint64>::max(), {}}, {1, {}}}).error(),
        MoneyError::overflow);
}
