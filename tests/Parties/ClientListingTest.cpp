/*
 * Checks the rules behind the client list and the client form on plain values, without a store or
 * a widget. Filtering and sorting run on a small client type declared here, and the row texts and
 * document count on literal strings. The form's tests compare the fields as opened with the fields
 * as edited, then go through the outcomes of closing a form whose name may be blank.
 */
#include "Parties/ClientListing.h"

#include "Parties/ClientForm.h"
#include "Parties/FormClosing.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {
// The listing functions accept a type that offers these accessors, which lets the tests do without
// a store. Town and siren have no accessor: they hold text that a search must not find.
struct FakeClient {
    QString n, contact, mail, town, siren;
    bool archived = false;
    QString name() const { return n; }
    QString contactName() const { return contact; }
    QString email() const { return mail; }
    bool isArchived() const { return archived; }
};

QStringList names(const QList<FakeClient>& clients)
{
    QStringList result;
    for (const FakeClient& client : clients)
        result.append(client.n);
    return result;
}
} // namespace

TEST(ClientListFiltering, SearchesNameContactAndEmailOnlyAndHidesArchivedClients)
{
    const QList<FakeClient> clients{
        {"Dupont", "", "", "", ""},
        {"Alpha", "M. Dupuis", "", "", ""},
        {"Beta", "", "contact@dupli.fr", "", ""},
        {"Gamma", "", "", "Dupré-ville", "DUP123"},
        {"Hélène", "", "", "", ""},
        {"Dupond archivé", "", "", "", "", true},
        {"Deux mots", "", "", "", ""},
    };
    struct Case {
        QString search;
        bool showArchived;
        QStringList expected;
    };
    // Matching ignores case but not accents, and keeps the order of the list. "dup" finds Dupont
    // by name, Alpha by contact and Beta by email; Gamma has it only in its town and siren. The
    // search is not trimmed, so a single space is looked for as such.
    const Case cases[] = {
        {"dup", false, {"Dupont", "Alpha", "Beta"}},
        {"dup", true, {"Dupont", "Alpha", "Beta", "Dupond archivé"}},
        {"DUPONT", false, {"Dupont"}},
        {"Helene", false, {}},
        {" ", false, {"Alpha", "Deux mots"}}, // "M. Dupuis" holds a space
        {"", false, {"Dupont", "Alpha", "Beta", "Gamma", "Hélène", "Deux mots"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(ClientListing::visibleClients(clients, c.showArchived, c.search)), c.expected)
            << c.search.toStdString();
}

TEST(ClientListSorting, OrdersNamesAsTheLanguageDoes)
{
    QList<FakeClient> clients{{"zèbre"}, {"Éric"}, {"alpha"}, {"Client 10"}, {"Client 9"}};
    ClientListing::sortByName(clients);
    // By code units "Client 10" would come before "Client 9", and "Éric" after "zèbre".
    EXPECT_EQ(names(clients), (QStringList{"alpha", "Client 9", "Client 10", "Éric", "zèbre"}));
}

TEST(ClientRows, ShowDetailsAndCountOnlyNumberedCurrentDocuments)
{
    EXPECT_EQ(ClientListing::detailLine("Marie Martin", "", "Lyon"), "Marie Martin · Lyon");
    EXPECT_EQ(ClientListing::detailLine("", "", ""), "");
    EXPECT_EQ(ClientListing::rowTitle(""), "Sans nom");
    EXPECT_EQ(ClientListing::rowTitle("  "), "  ");

    const std::pair<std::optional<QString>, QString> documents[] = {
        {"F-1", "issued"},
        {"F-2", "issued"},
        {"F-3", "paid"},
        {std::nullopt, "draft"},
        {"D-1", "superseded"},
        {"D-2", "mystery"},
    };
    int counted = 0;
    for (const auto& [number, status] : documents)
        counted += ClientListing::countsInDocumentTotal(number, status);
    // F-1, F-2, F-3 and D-2 count: an unknown status does not exclude a numbered document. The
    // unnumbered draft and the superseded document are left out.
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(ClientListing::documentCountText(3), "3 document(s)");
    // A real client base runs into thousands: the header groups them as French does.
    EXPECT_EQ(ClientListing::clientCountText(4612), QStringLiteral("4\u202F612 client(s)"));
    EXPECT_FALSE(ClientListing::documentCountText(0));
}

TEST(ClientFormSaving, NeedsAChangeAndANonBlankName)
{
    ClientFormFields opened;
    opened.name = "Dupont";
    opened.city = "Lyon";
    ClientFormFields edited = opened;
    EXPECT_FALSE(ClientForm::canSave(std::nullopt, edited));
    EXPECT_FALSE(ClientForm::canSave(opened, edited));
    edited.city = "Lyo";
    EXPECT_TRUE(ClientForm::canSave(opened, edited));
    // Typing the old value back leaves nothing to save: the comparison is with the fields as
    // opened, not with a record of edits.
    edited.city = "Lyon";
    EXPECT_FALSE(ClientForm::canSave(opened, edited));
    edited.photoData = QByteArray();
    EXPECT_TRUE(ClientForm::canSave(opened, edited)); // an empty photo differs from none
    edited.photoData.reset();
    edited.isArchived = true;
    EXPECT_TRUE(ClientForm::canSave(opened, edited));
    // The archived flag still differs here, so it is the blank name alone that prevents saving.
    edited.name = " \t ";
    EXPECT_FALSE(ClientForm::canSave(opened, edited));
    EXPECT_EQ(ClientForm::headerTitle(""), "Nouveau client");
    EXPECT_EQ(ClientForm::headerTitle(" "), " ");
}

TEST(FormClosingRule, DeletesOnlyABlankRecordThisOpeningCreated)
{
    struct Case {
        bool created, blank, dependants;
        FormClosing expected;
    };
    // A blank name deletes the record only if this opening created it and nothing depends on it;
    // otherwise the form shows what is missing. The rows with a name keep the record.
    const Case cases[] = {
        {true, true, false, FormClosing::deleteRecord},
        {true, false, false, FormClosing::keepRecord},
        {false, true, false, FormClosing::showMissing}, // an existing client whose name was erased stays
        {false, true, true, FormClosing::showMissing},
        {true, true, true, FormClosing::showMissing}, // never delete a record with documents or notes
        {false, false, true, FormClosing::keepRecord},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formClosing(c.created, c.blank, c.dependants), c.expected)
            << c.created << c.blank << c.dependants;
    EXPECT_EQ(trimmedOfSpaces(QString::fromUtf8("\u00a0\t Nom \u202f")), "Nom");
    // Line breaks are not trimmed, unlike tabs and no-break spaces.
    EXPECT_EQ(trimmedOfSpaces("\nNom\n"), "\nNom\n");
}
