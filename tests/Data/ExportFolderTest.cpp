// The readable export: the folder's files and names, and "donnees.json" as another program reads it.
#include "Data/Export/ExportArchive.h"
#include "Data/Export/ExportService.h"
#include "Foundation/AppLanguage.h"
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavolin {
namespace {

using namespace ExportService;

// Turns ISO text into an Instant. The texts passed here end in Z, so Qt reads them as UTC and the
// expected days and times don't depend on the machine's time zone; text without an offset would be
// taken as local time.
Instant at(const char* isoUtc)
{
    return Instant::fromDateTime(QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate));
}

// Lists everything below the folder, at any depth, as sorted paths relative to it. Tests compare
// the whole list, so an extra file fails them just as a lost one does. A folder that doesn't exist
// gives an empty list.
QStringList entries(const QString& folder)
{
    QStringList names;
    // Hidden entries are asked for on purpose: without that flag a leftover dot file would go
    // unnoticed by the exact comparisons.
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order. The sort compares character codes, so capitals come before
    // small letters ("Documents" before "donnees.json") and '-' comes before '.', which puts
    // "X-2.pdf" ahead of "X.pdf" in the expected lists.
    names.sort();
    return names;
}

// Gives the permission bits alone, to be compared with octal values such as 0700 and 0600.
int mode(const QString& path)
{
    // Zeroed first, so when stat fails the result is 0, which matches none of the modes the tests
    // expect.
    struct stat info { };
    ::stat(QFile::encodeName(path).constData(), &info);
    // The mask drops the file type bits, so a folder and a plain file with the same rights give
    // the same number.
    return int(info.st_mode & 0777);
}

// Runs a Python check on the data file; the script reads it as `data` (and the raw text as `raw`).
std::pair<int, QString> python(const QString& jsonPath, const QString& script)
{
    QProcess process;
    // The prologue runs before each script. json calls the hook for every object, nested ones
    // included, with its pairs in file order, so keys out of alphabetical order fail whichever
    // check is running. The closing line break matters, since the caller's script is appended
    // directly after it and must start on a line of its own.
    const QString program
        = QStringLiteral("import json, sys\nraw = open(sys.argv[1], encoding='utf-8').read()\n"
                         "def ordered(pairs):\n"
                         "    keys = [k for k, _ in pairs]\n"
                         "    assert keys == sorted(keys), keys\n"
                         "    return dict(pairs)\n"
                         "data = json.loads(raw, object_pairs_hook=ordered)\n");
    // With -c, Python puts the first argument after the program text in sys.argv[1], which is
    // where the prologue looks for the data file.
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), program + script, jsonPath});
    process.waitForFinished(60000);
    // A failed assert ends Python with a code other than 0 and prints its message on standard
    // error; callers show that text beside the failed check.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// GoogleTest builds a new fixture for each test, so each starts with an empty in-memory store and
// its own temporary parent folder, which is deleted with the fixture.
struct ExportFixture : ::testing::Test {
    std::unique_ptr<StoreContext> store = StoreContext::inMemory();
    QTemporaryDir parent;
    // A fixed instant instead of the clock keeps the folder name ("Tavolin 2026-12-15") and
    // "exportedAt" predictable. Tests change these options before they call write().
    WriteOptions options{at("2026-12-15T09:30:00Z"), 2, {}};

    // Adds the issuer. Its presence matters beyond the "company" entry: without one the export
    // makes no Documents folder, even for numbered invoices.
    Company* addCompany()
    {
        Company* company = store->create<Company>();
        company->setName(QStringLiteral("Atelier Durand"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        company->setCountry(QStringLiteral("France"));
        return company;
    }

    // Builds a one-line invoice whose status follows its number: with a number it is issued,
    // without one it is a draft and gets no PDF. The client may be null.
    Document* invoice(
        std::optional<QString> number, Client* client, const char* issued = "2026-03-01T10:00:00Z")
    {
        Document* document = store->create<Document>();
        document->setStatusRaw(number ? QStringLiteral("issued") : QStringLiteral("draft"));
        document->setNumber(number);
        document->setIssueDate(at(issued));
        document->setDueDate(at(issued));
        document->setCurrencyCode(QStringLiteral("EUR"));
        document->setVatEnabled(true);
        // One unit (1000 thousandths) at 50000 cents, plus VAT of 2000 basis points (20 %, so
        // 10000 cents), makes the 60000 cents that the data file test expects as "totalCents".
        DocumentLine line;
        line.label = QStringLiteral("Conseil");
        line.quantityMilli = 1000;
        line.unitPriceCents = 50000;
        line.vatRateBP = 2000;
        document->setLines({line});
        document->setClient(client);
        return document;
    }

    // Exports the store with the current options and returns the path of the new folder. On
    // failure it records the error text and returns an empty string, and the calling test runs on,
    // because a fatal ASSERT can't be used in a function that returns a value.
    QString write()
    {
        auto folder = writeExport(parent.path(), *store, options);
        EXPECT_TRUE(folder) << (folder ? "" : qPrintable(message(folder.error())));
        return folder.value_or(QString());
    }
};

TEST_F(ExportFixture, EmptyStoreWritesEveryListEmptyAndNoCompany)
{
    const QString folder = write();
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("Tavolin 2026-12-15"));
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("donnees.json")});
    // Absent data takes two forms here: a list without records is still written as [], while a
    // missing company leaves out its key. The comparison of the sorted keys also fails on an added
    // key, so a new list in the export must be named here too.
    const auto [code, errors]
        = python(QDir(folder).filePath(QStringLiteral("donnees.json")), QStringLiteral(R"(
assert 'company' not in data
assert data['exportedAt'] == '2026-12-15T09:30:00Z', data['exportedAt']
lists = ['bankAccounts', 'bankTransactions', 'clients', 'contacts', 'documents', 'expenses', 'fixedAssets',
         'infos', 'links', 'memos', 'payments', 'tasks']
assert sorted(data.keys()) == sorted(lists + ['exportedAt']), data.keys()
for key in lists: assert data[key] == [], key
)"));
    EXPECT_EQ(code, 0) << qPrintable(errors);
}

TEST_F(ExportFixture, DataFileHoldsTheRecordsAsAnotherProgramReadsThem)
{
    Company* company = addCompany();
    // None of these three raw texts may reach the data file as it stands. The script expects 'ei',
    // 'bncSSI' and 'quarterly' in their place, and the name then carries the legal form: "Atelier
    // Durand EI".
    company->setLegalFormRaw(QStringLiteral("societe"));
    company->setActivityCategoryRaw(QStringLiteral("inconnue"));
    company->setDeclarationPeriodRaw(QStringLiteral("weekly"));
    company->setShareCapitalCents(100000);
    // The 750 milliseconds must disappear: the script expects whole seconds,
    // '2024-01-01T00:00:00Z'.
    company->setActivityStart(at("2024-01-01T00:00:00.750Z"));
    Client* client = store->create<Client>(QStringLiteral("Société Éclair"), true);
    client->setPhotoData(QByteArray("\xFF\xD8\xFF jpeg", 7));
    Document* frozen = invoice(QStringLiteral("F-2026-0001"), client);
    // The snapshot stored on the document must win over the live client, so the script looks for
    // "Ancien nom" in the invoice although the client list says "Société Éclair".
    PartySnapshot stored;
    stored.name = QStringLiteral("Ancien nom");
    stored.addressLines = {QStringLiteral("1 place d'Italie"), QStringLiteral("75013 Paris")};
    frozen->setClientSnapshot(stored);
    // Without a client, number or source, the keys for them must be left out. It is created after
    // the other document and dated a day later, and the script expects it second.
    Document* unnumbered = invoice(std::nullopt, nullptr, "2026-03-02T10:00:00Z");
    // Its document has no number, so "invoiceNumber" must be absent, and with no VAT rate set
    // neither VAT key may appear.
    Payment* payment = store->create<Payment>();
    payment->setAmountCents(12345);
    payment->setDocument(unnumbered);
    // The amount includes the VAT: at 20 %, 12000 cents are 10000 net and 2000 of VAT, the
    // "vatCents" the script expects.
    Payment* sale = store->create<Payment>(at("2026-03-03T10:00:00Z"), 12000);
    sale->setVatRateBP(2000);
    Expense* expense = store->create<Expense>(at("2026-02-01T08:00:00Z"), 4200);
    // No Attachment with this name is created, yet the data file must still report the name
    // recorded on the expense.
    expense->setAttachmentFileName(QStringLiteral("ticket.pdf"));
    BankTransaction* movement = store->create<BankTransaction>();
    movement->setAmountCents(-4200);
    movement->setExpense(expense);
    Contact* contact = store->create<Contact>(QStringLiteral("Alice"));
    // The older note is created first and the script expects the newer one first, so an export
    // that merely kept creation order would fail.
    ContactNote* older = store->create<ContactNote>();
    older->setDate(at("2026-01-01T00:00:00Z"));
    older->setText(QStringLiteral("ancienne"));
    older->setContact(contact);
    ContactNote* newer = store->create<ContactNote>();
    newer->setDate(at("2026-06-01T00:00:00Z"));
    newer->setText(QStringLiteral("récente"));
    newer->setContact(contact);
    BankAccountProfile* profile = store->create<BankAccountProfile>(QStringLiteral("Compte pro"), true);
    // This text is not one the export passes on, so "bizarre" must not appear as the logo's
    // origin. No logo data is set either, so the "logo" key must be missing.
    profile->setLogoOriginRaw(QStringLiteral("bizarre"));

    const QString folder = write();
    const QString json = QDir(folder).filePath(QStringLiteral("donnees.json"));
    // The photo's name comes from the client's id, not from the client's name, so two clients with
    // the same name can't collide. It is known only at run time and replaces %1 in the script.
    const QString photo = QStringLiteral("Photos des clients/") + Coding::uuidText(client->id()) + ".png";
    const auto [code, errors] = python(json,
        QStringLiteral(R"(
c = data['company']
assert (c['legalForm'], c['category'], c['period']) == ('ei', 'bncSSI', 'quarterly'), c
assert c['name'] == 'Atelier Durand EI' and c['address'] == '3 rue des Lilas, 69001 Lyon', c
assert c['activityStart'] == '2024-01-01T00:00:00Z' and c['shareCapitalCents'] == 100000, c
client = data['clients'][0]
assert client['name'] == 'Société Éclair' and client['photo'] == '%1', client
assert '"Photos des clients\\/' in raw and 'Société Éclair' in raw
first, second = data['documents']
assert first['client']['name'] == 'Ancien nom' and first['number'] == 'F-2026-0001', first
assert first['totalCents'] == 60000 and first['lines'][0]['vatRateBP'] == 2000, first
assert 'client' not in second and 'number' not in second and 'sourceID' not in second, second
sold, paid = sorted(data['payments'], key=lambda p: p['amountCents'])
assert 'invoiceNumber' not in paid and paid['amountCents'] == 12345, paid
assert 'vatRateBP' not in paid and 'vatCents' not in paid, paid
assert (sold['vatRateBP'], sold['vatCents']) == (2000, 2000), sold
e = data['expenses'][0]
assert e['attachment'] == 'ticket.pdf' and 'dueDate' not in e and e['date'] == '2026-02-01T08:00:00Z', e
assert data['bankTransactions'][0]['linked'] is True and data['bankTransactions'][0]['amountCents'] == -4200
assert [n['text'] for n in data['contacts'][0]['notes']] == ['récente', 'ancienne']
b = data['bankAccounts'][0]
assert b['logoOrigin'] == '' and 'logo' not in b and b['isCompanyAccount'] is True, b
assert 'null' not in raw
)")
            .arg(photo));
    EXPECT_EQ(code, 0) << qPrintable(errors);
}

TEST_F(ExportFixture, NumberedDocumentsGetOnePdfEachUnderUniqueNames)
{
    addCompany();
    // The slash would split the file name into a folder and a file, so the export must replace it:
    // "Durand-Fils".
    Client* client = store->create<Client>(QStringLiteral("Durand/Fils"), true);
    // Three invoices share both number and client, hence the same base name. The first keeps it
    // and the next two take -2 and -3. The draft after them gets no PDF.
    invoice(QStringLiteral("F-1"), client, "2026-01-01T10:00:00Z");
    invoice(QStringLiteral("F-1"), client, "2026-01-02T10:00:00Z");
    invoice(QStringLiteral("F-1"), client, "2026-01-03T10:00:00Z");
    invoice(std::nullopt, client, "2026-01-04T10:00:00Z");
    int lastDone = 0;
    int lastTotal = 0;
    // Keeps only the latest report. The final one must be 3 of 3, which shows that the draft isn't
    // counted in the total.
    options.progress = [&](int done, int total) { lastDone = done, lastTotal = total; };
    const QString folder = write();
    EXPECT_EQ(entries(QDir(folder).filePath(QStringLiteral("Documents"))),
        (QStringList{QStringLiteral("Facture F-1 - Durand-Fils-2.pdf"),
            QStringLiteral("Facture F-1 - Durand-Fils-3.pdf"),
            QStringLiteral("Facture F-1 - Durand-Fils.pdf")}));
    EXPECT_EQ(std::pair(lastDone, lastTotal), std::pair(3, 3));
    QFile pdf(QDir(folder).filePath(QStringLiteral("Documents/Facture F-1 - Durand-Fils-3.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Five bytes are enough to tell a real PDF by its signature from an empty file or a
    // placeholder.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Everything the export writes is its owner's alone.
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(QDir(folder).filePath(QStringLiteral("Documents"))), 0700);
    EXPECT_EQ(mode(pdf.fileName()), 0600);
    EXPECT_EQ(mode(QDir(folder).filePath(QStringLiteral("donnees.json"))), 0600);
}

TEST_F(ExportFixture, NamesSurviveACopyToADiskThatIgnoresCaseOrLimitsTheirLength)
{
    addCompany();
    // "ACME" and "Acme" differ only in case and would overwrite each other on a disk that ignores
    // it. The second must therefore become "Acme-2", even if the disk running the test tells them
    // apart.
    invoice(
        QStringLiteral("F-1"), store->create<Client>(QStringLiteral("ACME"), true), "2026-01-01T10:00:00Z");
    invoice(
        QStringLiteral("F-1"), store->create<Client>(QStringLiteral("Acme"), true), "2026-01-02T10:00:00Z");
    // Pasted from a spreadsheet, with a NUL, and far over 255 bytes.
    invoice(QStringLiteral("F-2"), store->create<Client>(QStringLiteral("Atelier\tNord\nSAS"), true));
    // QStringLiteral takes its length from the literal, so the NUL and the "Sud" after it stay in
    // the name; a conversion from a plain C string would stop at "Nord". The file name must have a
    // space in its place.
    invoice(QStringLiteral("F-3"), store->create<Client>(QStringLiteral("Nord\0Sud"), true));
    // The limit counts bytes, not characters: é is two bytes in UTF-8, or three on a disk that
    // stores the accent separately, so 115 of them take 230 or 345 bytes before the prefix and
    // extension.
    invoice(QStringLiteral("F-4"), store->create<Client>(QString(115, QChar(0x00E9)), true));
    store->create<Attachment>(
        QStringLiteral("Recu.pdf"), QStringLiteral("Recu.pdf"), QByteArray("majuscule"));
    store->create<Attachment>(
        QStringLiteral("recu.pdf"), QStringLiteral("recu.pdf"), QByteArray("minuscule"));
    // The third expense repeats the first name exactly, so it must share that receipt's file and
    // not get a third copy.
    for (const char* name : {"Recu.pdf", "recu.pdf", "Recu.pdf"})
        store->create<Expense>(at("2026-02-01T08:00:00Z"), 100)
            ->setAttachmentFileName(QString::fromUtf8(name));

    const QString folder = write();
    const QStringList documents = entries(QDir(folder).filePath(QStringLiteral("Documents")));
    // Fatal, because documents[4] below would be out of range in a shorter list.
    ASSERT_EQ(documents.size(), 5);
    EXPECT_EQ(documents.mid(0, 4),
        (QStringList{QStringLiteral("Facture F-1 - ACME.pdf"), QStringLiteral("Facture F-1 - Acme-2.pdf"),
            QStringLiteral("Facture F-2 - Atelier Nord SAS.pdf"),
            QStringLiteral("Facture F-3 - Nord Sud.pdf")}));
    EXPECT_TRUE(documents[4].startsWith(QStringLiteral("Facture F-4 - éé")));
    // Whatever is shortened must be the client's name: the extension has to survive, and the cut
    // may not split a letter.
    EXPECT_TRUE(documents[4].endsWith(QStringLiteral("é.pdf")));
    EXPECT_LE(QFile::encodeName(documents[4]).size(), 255);

    // Checks the content as well as the name: the renamed file must hold the bytes of "recu.pdf",
    // not a second copy of "Recu.pdf".
    QFile lower(QDir(folder).filePath(QStringLiteral("Justificatifs/recu-2.pdf")));
    ASSERT_TRUE(lower.open(QIODevice::ReadOnly));
    EXPECT_EQ(lower.readAll(), QByteArray("minuscule"));
    EXPECT_EQ(entries(QDir(folder).filePath(QStringLiteral("Justificatifs"))),
        (QStringList{QStringLiteral("Recu.pdf"), QStringLiteral("recu-2.pdf")}));
    // The data file names each expense's receipt as the folder holds it.
    const auto [code, errors] = python(QDir(folder).filePath(QStringLiteral("donnees.json")),
        QStringLiteral("assert [e['attachment'] for e in data['expenses']] == ['Recu.pdf', 'recu-2.pdf', "
                       "'Recu.pdf']\n"));
    EXPECT_EQ(code, 0) << qPrintable(errors);
}

TEST_F(ExportFixture, FoldersAppearOnlyForWhatTheStoreHolds)
{
    struct Case {
        const char* name;
        bool company;
        QStringList expected;
    };
    const QList<Case> cases{
        {"no company: no Documents folder at all", false, {QStringLiteral("donnees.json")}},
        {"company with drafts only: an empty Documents folder", true,
            {QStringLiteral("Documents"), QStringLiteral("donnees.json")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so the company and invoices of one don't show up in the next.
        store = StoreContext::inMemory();
        if (c.company) addCompany();
        invoice(std::nullopt, nullptr);
        // Even a numbered invoice must not bring a Documents folder into being when there is no
        // company.
        if (!c.company) invoice(QStringLiteral("F-9"), nullptr);
        QTemporaryDir here;
        auto folder = writeExport(here.path(), *store, options);
        ASSERT_TRUE(folder);
        EXPECT_EQ(entries(*folder), c.expected);
    }
}

TEST_F(ExportFixture, ImagesAndReceiptsGoUnderTheirFolders)
{
    Client* client = store->create<Client>(QStringLiteral("Bleu"), true);
    client->setPhotoData(QByteArray("photo"));
    // This client has no photo and must add no file, so the list below holds a single photo.
    store->create<Client>(QStringLiteral("Sans photo"), true);
    BankAccountProfile* profile = store->create<BankAccountProfile>(QStringLiteral("Courant"));
    profile->setLogoData(QByteArray("logo"));
    store->create<Attachment>(
        QStringLiteral("recu.jpg"), QStringLiteral("Reçu.jpg"), QByteArray("stored bytes"));
    // Two expenses share one receipt, which must be copied once. The other three names have no
    // Attachment in the store: they give no file and don't fail the export, and the data file
    // still repeats them as recorded.
    const QStringList names{QStringLiteral("recu.jpg"), QStringLiteral("recu.jpg"),
        QStringLiteral("absent.pdf"), QStringLiteral("../evade.pdf"), QStringLiteral(".cache")};
    for (const QString& name : names)
        store->create<Expense>(at("2026-02-01T08:00:00Z"), 100)->setAttachmentFileName(name);

    const QString folder = write();
    const QString photo = QStringLiteral("Photos des clients/") + Coding::uuidText(client->id()) + ".png";
    const QString logo = QStringLiteral("Logos des banques/") + Coding::uuidText(profile->id()) + ".png";
    EXPECT_EQ(entries(folder),
        (QStringList{QStringLiteral("Justificatifs"), QStringLiteral("Justificatifs/recu.jpg"),
            QStringLiteral("Logos des banques"), logo, QStringLiteral("Photos des clients"), photo,
            QStringLiteral("donnees.json")}));
    QFile receipt(QDir(folder).filePath(QStringLiteral("Justificatifs/recu.jpg")));
    ASSERT_TRUE(receipt.open(QIODevice::ReadOnly));
    EXPECT_EQ(receipt.readAll(), QByteArray("stored bytes"));
    // Names that could leave the folder are never followed; nothing lands beside the export.
    EXPECT_FALSE(QFileInfo::exists(QDir(parent.path()).filePath(QStringLiteral("evade.pdf"))));
    const auto [code, errors] = python(QDir(folder).filePath(QStringLiteral("donnees.json")),
        QStringLiteral("assert [e['attachment'] for e in data['expenses']] == "
                       "['recu.jpg', 'recu.jpg', 'absent.pdf', '../evade.pdf', '.cache']\n"));
    EXPECT_EQ(code, 0) << qPrintable(errors);
}

TEST_F(ExportFixture, FolderNameTakesTheUtcDayAndStaysUnique)
{
    // 00:30 on 1 January in Paris is still 31 December in UTC.
    options.now
        = Instant::fromDateTime(QDateTime(QDate(2027, 1, 1), QTime(0, 30), QTimeZone("Europe/Paris")));
    // Takes the day's name in advance, so the first export must step aside to -2 rather than write
    // into a folder that already exists, and the next to -3.
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("Tavolin 2026-12-31")));
    const QString second = write();
    const QString third = write();
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Tavolin 2026-12-31-2"));
    EXPECT_EQ(QFileInfo(third).fileName(), QStringLiteral("Tavolin 2026-12-31-3"));
    // The name of the protected file uses the same UTC day but gets no number, though three
    // folders of that day exist.
    EXPECT_EQ(encryptedFileName(options.now), QStringLiteral("Tavolin 2026-12-31.tavolin"));
}

TEST_F(ExportFixture, PlainExportIsWrittenInFrenchHandedOverAndItsWorkingFolderRemoved)
{
    addCompany();
    invoice(QStringLiteral("F-2026-0001"), store->create<Client>(QStringLiteral("Nord"), true));
    // Stays in force until the test ends. The file name must still begin with the French
    // "Facture", so the exported names don't follow the language of the interface.
    AppLanguage::Override german(AppLanguage::german);
    QString handed;
    QStringList seen;
    // The folder exists only while the callback runs, so its content has to be listed in there;
    // afterwards only the path is left to check.
    const auto done = exportAll(
        *store,
        [&](const QString& folder) {
            handed = folder;
            seen = entries(folder);
            return true;
        },
        options);
    ASSERT_TRUE(done);
    EXPECT_EQ(seen,
        (QStringList{QStringLiteral("Documents"), QStringLiteral("Documents/Facture F-2026-0001 - Nord.pdf"),
            QStringLiteral("donnees.json")}));
    // The folder handed over sits inside a temporary working folder, and it is that parent which
    // must be gone when exportAll returns.
    EXPECT_TRUE(QFileInfo(QFileInfo(handed).path()).fileName().startsWith(QStringLiteral("tavolin-export-")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(handed).path()));

    // A callback that returns false turns the whole export into presenterFailed, and the working
    // folder must be removed on this path too.
    const auto refused = exportAll(
        *store, [&](const QString& folder) { return handed = folder, false; }, options);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().error, ExportError::presenterFailed);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(handed).path()));
}

} // namespace
} // namespace tavolin
