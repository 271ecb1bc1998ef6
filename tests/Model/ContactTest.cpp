// The contact helpers: the name shown, initials, dialling and mail addresses.
#include "Model/Contact.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

// Checks how Contact turns loosely typed text into something to show or open. The name and
// initials tests compare strings, while the phone and mail tests read an optional URL that holds
// nothing when the input is refused. Initials, phone and mail are static calls, so those tests
// need no Contact object.
TEST(Contact, TheDisplayNameIsTheTrimmedNameThenTheOrganizationAsStored)
{
    AppLanguage::Override french(AppLanguage::french);
    Contact contact;
    contact.setName(QStringLiteral("   "));
    EXPECT_EQ(contact.displayName(), u"Sans nom");
    // Only the name is trimmed: an organization of two spaces is shown as it stands and replaces
    // the Sans nom fallback.
    contact.setOrganization(QStringLiteral("  "));
    EXPECT_EQ(contact.displayName(), u"  ");
    contact.setOrganization(QStringLiteral("URSSAF"));
    EXPECT_EQ(contact.displayName(), u"URSSAF");
    contact.setName(QStringLiteral(" \tMarie Curie\u00a0"));
    EXPECT_EQ(contact.displayName(), u"Marie Curie");
}

TEST(Contact, InitialsComeFromTheFirstTwoWordsThatStartWithACapitalOrADigit)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Jean-Pierre Martin", u"JP"},
        {u"Anne d'Arc", u"AA"},
        {u"Anne d\u2019Arc", u"A"},
        {u"marie curie", u""},
        {u"12 Rue", u"1R"},
        {u"Élodie Ñúñez", u"ÉÑ"},
        {u"", u""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Contact::initials(QString::fromUtf16(name)), QString::fromUtf16(expected))
            << QString::fromUtf16(name).toStdString();
}

TEST(Contact, PhoneAddressesKeepDigitsAndOneLeadingPlus)
{
    // Repeated leading pluses collapse into one. 12 and +1 are refused, while the three digits of
    // ++33 1 are enough.
    const std::pair<const char*, const char*> cases[] = {
        {"01 23 45 67 89", "tel:0123456789"},
        {"+33 1 23 45 67 89", "tel:+33123456789"},
        {"++33 1", "tel:+331"},
        {"01+23", "tel:01+23"},
        {"12", nullptr},
        {"+1", nullptr},
    };
    for (const auto& [number, expected] : cases) {
        const auto url = Contact::phoneURL(QString::fromUtf8(number));
        if (!expected)
            EXPECT_FALSE(url) << number;
        else
            EXPECT_EQ(url.value_or(QUrl()).toString(), QString::fromUtf8(expected)) << number;
    }
}

TEST(Contact, MailAddressesNeedOneAtSignAndADotAfterIt)
{
    EXPECT_EQ(Contact::emailURL(QStringLiteral("  ada@exemple.fr ")).value_or(QUrl()).toString(),
        u"mailto:ada@exemple.fr");
    for (const char* bad : {"ada.exemple.fr", "a@b@c.fr", "ada @exemple.fr", "ada@exemple", "ada@exemple."})
        EXPECT_FALSE(Contact::emailURL(QString::fromUtf8(bad))) << bad;
}
