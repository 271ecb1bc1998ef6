/*
 * Checks the rules behind the contacts screens with plain values, without a widget or a store: the
 * order and search of the list, mail and web links, journal texts, and when the form may be saved.
 * The list functions work on whatever type offers the right accessors, so small fakes replace the
 * stored contact. Each test builds its own input and shares no state with the others.
 */
#include "Model/Contact.h"
#include "Parties/ContactColor.h"
#include "Parties/ContactDirectory.h"
#include "Parties/ContactForm.h"
#include "Parties/ContactJournal.h"
#include "Parties/ContactLinks.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {
struct FakeNote {
    QString t;
    QString text() const { return t; }
};
// Filled by position in the tests, so the order of the fields matters: swapping two texts would
// still compile and put values in the wrong place. Fields left out stay empty. Notes are borrowed
// pointers and must outlive the contact.
struct FakeContact {
    QString n, org, r, cat, ph, mob, mail, memo;
    bool favourite = false;
    QList<FakeNote*> journal;
    QString name() const { return n; }
    QString organization() const { return org; }
    QString role() const { return r; }
    QString category() const { return cat; }
    QString phone() const { return ph; }
    QString mobile() const { return mob; }
    QString email() const { return mail; }
    QString summary() const { return memo; }
    bool isFavorite() const { return favourite; }
    QList<FakeNote*> notes() const { return journal; }
    // Falls back from the trimmed name to the organisation, then to "Sans nom". A name of two
    // blanks with "Trésor public" gives "Trésor public". The organisation itself is not trimmed.
    QString displayName() const
    {
        return n.trimmed().isEmpty() ? (org.isEmpty() ? "Sans nom" : org) : n.trimmed();
    }
};
QStringList names(const QList<const FakeContact*>& contacts)
{
    QStringList result;
    for (const FakeContact* contact : contacts)
        result.append(contact->displayName());
    return result;
}
} // namespace

TEST(ContactDirectoryLists, CategoriesAreDistinctExactTextsInLanguageOrder)
{
    // "banque" occurs twice and counts once, "Banque" differs by its capital and stays apart, and
    // the contact without a category adds nothing: three in all.
    const FakeContact a{"A", "", "", "banque"}, b{"B", "", "", "Banque"}, c{"C", "", "", "Administration"},
        d{"D"}, e{"E", "", "", "banque"};
    const QStringList categories
        = ContactDirectory::categories(QList<const FakeContact*>{&a, &b, &c, &d, &e});
    ASSERT_EQ(categories.size(), 3);
    EXPECT_EQ(categories[0], "Administration");
    EXPECT_TRUE(categories.contains("banque") && categories.contains("Banque"));
}

// Case is ignored but accents are not, so "Etienne" misses "Étienne". A number is searched as it
// was typed, spaces included: "06 12" is found and "0612" is not. An empty search matches.
TEST(ContactDirectoryLists, SearchReadsTheEightTextsAndTheNotes)
{
    FakeNote note{"Rappeler pour le prêt"};
    const FakeContact dupont{"Dupont"}, etienne{"Étienne"},
        withNote{"Banquier", "", "", "", "", "", "", "", false, {&note}},
        phone{"Tel", "", "", "", "06 12 34 56 78"};
    EXPECT_TRUE(ContactDirectory::matchesSearch(&dupont, "DUPONT"));
    EXPECT_FALSE(ContactDirectory::matchesSearch(&etienne, "Etienne"));
    EXPECT_TRUE(ContactDirectory::matchesSearch(&withNote, "prêt"));
    EXPECT_TRUE(ContactDirectory::matchesSearch(&phone, "06 12"));
    EXPECT_FALSE(ContactDirectory::matchesSearch(&phone, "0612"));
    EXPECT_TRUE(ContactDirectory::matchesSearch(&phone, ""));
}

// Names are sorted within each group: Alain and Zoé as favourites, then the others. The contact
// whose name is blank takes its place by its organisation. No category (nullopt) means all of
// them.
TEST(ContactDirectoryLists, FavouritesComeFirstThenNamesFilteredByCategory)
{
    FakeContact zoe{"Zoé"}, alain{"Alain"}, bernard{"Bernard"},
        tresor{"  ", "Trésor public", "", "Administration"};
    zoe.favourite = alain.favourite = true;
    const QList<const FakeContact*> all{&zoe, &bernard, &alain, &tresor};
    EXPECT_EQ(names(ContactDirectory::visibleContacts(all, std::nullopt, "")),
        (QStringList{"Alain", "Zoé", "Bernard", "Trésor public"}));
    EXPECT_EQ(names(ContactDirectory::visibleContacts(all, QString("Administration"), "")),
        QStringList{"Trésor public"});
    EXPECT_TRUE(ContactDirectory::visibleContacts(all, QString("Banque"), "").isEmpty());

    // Empty parts leave no separator behind. In the second case the role stands alone, although an
    // organisation is given.
    EXPECT_EQ(ContactDirectory::rowSubtitle("  ", "Trésor public", "", "Administration"),
        "Trésor public · Administration");
    EXPECT_EQ(ContactDirectory::rowSubtitle("", "Trésor public", "Agent", ""), "Agent");
}

// The comparison is exact: "Teal" with a capital is as unknown as "mauve".
TEST(ContactColours, UnknownNamesAreIndigo)
{
    EXPECT_EQ(ContactColor::resolved("teal"), "teal");
    EXPECT_EQ(ContactColor::resolved("Teal"), "indigo");
    EXPECT_EQ(ContactColor::resolved("mauve"), "indigo");
    EXPECT_EQ(ContactColor::resolved(""), "indigo");
    EXPECT_EQ(ContactColor::badgeText(""), "?");
}

TEST(ContactLinks, MailAddressesCannotCarryParameters)
{
    EXPECT_EQ(Contact::emailURL("  jean@exemple.fr ")->toString(), "mailto:jean@exemple.fr");
    EXPECT_FALSE(Contact::emailURL("jean@exemple"));
    EXPECT_FALSE(Contact::emailURL("jean dupont@exemple.fr"));
    // The "?" and "&" are encoded as %3F and %26 and remain part of the address, so no subject,
    // body or attachment reaches the mail program as a parameter.
    const auto sneaky = Contact::emailURL("jean@exemple.fr?subject=x&body=y&attach=/etc/passwd");
    ASSERT_TRUE(sneaky);
    EXPECT_FALSE(sneaky->hasQuery());
    EXPECT_EQ(sneaky->toString(QUrl::FullyEncoded),
        "mailto:jean@exemple.fr%3Fsubject=x%26body=y%26attach=/etc/passwd");
    // A bare "#" would start a fragment and cut the address down to "a".
    const auto fragment = Contact::emailURL("a#b@exemple.fr");
    ASSERT_TRUE(fragment);
    EXPECT_FALSE(fragment->hasFragment());
}

// An address without a scheme gets https, and one with http keeps it. Other schemes are refused,
// as are a host without a dot, a space inside and an empty text.
TEST(ContactLinks, OnlyWebAddressesOpenAsSites)
{
    EXPECT_EQ(ContactLinks::websiteURL(" exemple.fr ")->toString(), "https://exemple.fr");
    EXPECT_EQ(ContactLinks::websiteURL("http://impots.gouv.fr/x")->toString(), "http://impots.gouv.fr/x");
    for (const char* refused :
        {"localhost", "exe mple.fr", "", "file:///etc/passwd", "javascript://x.fr/%0Aalert(1)",
            "tel:0612345678", "mailto:a@b.fr", "smb://serveur.local/partage"})
        EXPECT_FALSE(ContactLinks::websiteURL(refused)) << refused;
}

TEST(ContactDetailTexts, RowsSubtitleAndNumberFollowWhatIsStored)
{
    // Only empty texts are skipped. The single blank counts as content, so it makes a row, and
    // three of the five texts are left.
    const auto rows = ContactJournal::infoRows("01 02", "", " ", "", "1 rue");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (ContactJournal::InfoRow{"Téléphone", "01 02"}));
    EXPECT_EQ(rows[1], (ContactJournal::InfoRow{"E-mail", " "}));
    EXPECT_TRUE(ContactJournal::infoRows("", "", "", "", "").isEmpty());

    // Without a name the organisation is left out and the role stands alone.
    EXPECT_EQ(ContactJournal::subtitle("Anne", "Banque", "Conseillère"), "Banque · Conseillère");
    EXPECT_EQ(ContactJournal::subtitle("", "Banque", "Conseillère"), "Conseillère");
    EXPECT_EQ(ContactJournal::subtitle("Anne", "", ""), "");
    // The second number wins when there is one; otherwise the first is returned as stored, spaces
    // included.
    EXPECT_EQ(ContactJournal::numberToCall("01", "06"), "06");
    EXPECT_EQ(ContactJournal::numberToCall("01 02 03", ""), "01 02 03");
}

TEST(ContactFollowUps, AreDueAWeekLaterAndRecallTheNote)
{
    const QDateTime noteDate(QDate(2026, 3, 3), QTime(14, 5));
    // The week runs from the day passed in, not from the note's date: 28 December 2026 plus 7 days
    // is 4 January 2027. The French sentence puts the kind in lower case, while the German one
    // keeps its capital.
    const auto task = ContactJournal::followUpTask(
        "Anne Martin", "Appel", noteDate, "Prêt accordé", QDate(2026, 12, 28), AppLanguage::french);
    EXPECT_EQ(task.title, "Relancer Anne Martin");
    EXPECT_EQ(task.dueDate, QDate(2027, 1, 4));
    EXPECT_EQ(task.details, "Suite appel du 03/03/2026 : Prêt accordé");

    // The note's own "%1" must come through as it is: a text filled in by successive arg() calls
    // would take it for a place still to be filled.
    const auto german = ContactJournal::followUpTask(
        "Anne", "Anruf", noteDate, "100 %1", QDate(2026, 3, 3), AppLanguage::german);
    EXPECT_EQ(german.details, "Nachfassen zu Anruf vom 03.03.2026: 100 %1");
    EXPECT_TRUE(ContactJournal::noteHeader("Appel", noteDate).startsWith("Appel · 3 mars 2026"));
}

TEST(ContactFormRules, IdentityTitleAndCategoryMenu)
{
    EXPECT_FALSE(ContactForm::hasIdentity(" \t", ""));
    EXPECT_TRUE(ContactForm::hasIdentity("", "Trésor public"));
    // With neither name nor organisation the title is that of a new contact, not the "Sans nom"
    // passed in.
    EXPECT_EQ(ContactForm::title(" ", "", "Sans nom"), "Nouveau contact");
    EXPECT_EQ(ContactForm::title("", "SIE", "SIE"), "SIE");

    // Saving needs both a difference from the fields as opened and an identity. The colour alone
    // is difference enough, but a blank name without an organisation blocks it again.
    ContactFormFields opened{"Anne"};
    ContactFormFields edited = opened;
    EXPECT_FALSE(ContactForm::canSave(opened, edited));
    edited.colorRaw = "red";
    EXPECT_TRUE(ContactForm::canSave(opened, edited));
    edited.name = " ";
    EXPECT_FALSE(ContactForm::canSave(opened, edited));

    // Duplicates and the empty text go. Two blanks are not trimmed away, and spellings that differ
    // by case are both kept.
    EXPECT_EQ(ContactForm::categorySuggestions(
                  {"banque", "Banque", "Administration", "Éducation", "  ", "", "banque"}),
        (QStringList{"  ", "Administration", "Banque", "banque", "Éducation"}));
}
