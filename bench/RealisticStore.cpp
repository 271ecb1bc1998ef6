/*
 * Builds the stores the benchmarks measure and gives them a few tools to drive a window over one.
 * The realistic store is drawn from one fixed-seed generator in a set order (company, clients,
 * documents, payments, expenses), since each step works on what the earlier ones made and goes on
 * with the same sequence. It is written once to a folder kept between runs, and benchmarks that
 * change it work on a copy. A second, smaller-featured store of one busy year is made from loop
 * indexes alone and lasts as long as the process. The remaining functions wait for a window to
 * paint, find an invoice with an amount left to pay, and time a payment until a screen shows it.
 */
#include "RealisticStore.h"

#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"
#include "FreezeMeter.h"
#include "Model/Attachment.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/Schema.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tavolin::bench {

namespace {

// Raised whenever what the generator writes changes, so that a kept store of an older generator is
// never measured.
constexpr int generatorVersion = 3;

// A small generator of its own, so that the store is the same on every machine and library.
class Random {
public:
    // The seed must not be zero: shifts and exclusive-ors of zero give zero, so each later draw
    // would be zero too.
    explicit Random(quint64 seed)
        : m_state(seed)
    { }
    quint64 next()
    {
        // A 64-bit xorshift step: each line folds a shifted copy of the state into it. The shifts
        // and their order define the sequence, so changing one changes what every maker below
        // writes, and generatorVersion must then go up.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // From 0 to bound - 1. The bound must be above zero: the remainder by zero is undefined, and
    // so an empty list cannot be drawn from.
    int below(int bound) { return int(next() % quint64(bound)); }
    // Draws 0 to 99, so chance(8) holds for the 8 values 0 to 7. It uses up one draw whatever the
    // answer.
    bool chance(int percent) { return below(100) < percent; }
    // The compiler takes N from the table itself, so a table can grow without a count to update.
    // The reference returned points into the table.
    template <typename T, qsizetype N> const T& pick(const T (&items)[N]) { return items[below(int(N))]; }
    QUuid uuid()
    {
        // Two statements rather than two draws inside the constructor call: C++ leaves the order
        // in which arguments are evaluated open, and the halves could change places from one
        // compiler to another.
        const quint64 high = next();
        const quint64 low = next();
        // Version 4, variant 1, as a generated identifier would be.
        return QUuid(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0fff) | 0x4000),
            uchar(((low >> 56) & 0x3f) | 0x80), uchar(low >> 48), uchar(low >> 40), uchar(low >> 32),
            uchar(low >> 24), uchar(low >> 16), uchar(low >> 8), uchar(low));
    }

private:
    // The whole state of the sequence. The makers take the generator by reference, as a copy would
    // repeat draws already used.
    quint64 m_state;
};

// In these tables the position of an entry counts: a draw picks by remainder, so adding, removing
// or moving an entry changes the picks made from the same seed and calls for a higher
// generatorVersion. The accents are UTF-8, read back by text().
const char* const firstNames[]
    = {"Marie", "Jean", "Camille", "Lucas", "Élodie", "Thomas", "Chloé", "Nicolas", "Inès", "Hugo", "Léa",
        "Antoine", "Manon", "Julien", "Sarah", "Mathieu", "Pauline", "Étienne", "Zoé", "François"};
const char* const surnames[] = {"Dupont", "Martin", "Bernard", "Durand", "Lefèvre", "Moreau", "Laurent",
    "Simon", "Michel", "Garnier", "Faure", "Rousseau", "Blanc", "Guérin", "Muller", "Henry", "Roussel",
    "Nicolas", "Perrin", "Morin", "Mathieu", "Clément", "Gauthier", "Dumont", "Lopez", "Fontaine",
    "Chevalier", "Robin", "Masson", "Sanchez", "Gérard", "Nguyen", "Boyer", "Denis", "Lemaire", "Duval"};
const char* const trades[] = {"Atelier", "Boulangerie", "Garage", "Cabinet", "Société", "Studio", "Café",
    "Librairie", "Pharmacie", "Menuiserie", "Agence", "Institut", "Ferme", "Imprimerie", "Clinique"};
// The empty entry gives about one company in six a name without a legal form; makeClients then
// leaves out the blank before it as well.
const char* const forms[] = {"SARL", "SAS", "EURL", "SA", "SASU", ""};
// Code and city are drawn as a pair, so that a client's postal code belongs to its city.
struct Town {
    const char* postalCode;
    const char* city;
};
const Town towns[] = {{"75011", "Paris"}, {"69003", "Lyon"}, {"13006", "Marseille"}, {"33000", "Bordeaux"},
    {"31000", "Toulouse"}, {"44000", "Nantes"}, {"59000", "Lille"}, {"67000", "Strasbourg"},
    {"35000", "Rennes"}, {"34000", "Montpellier"}, {"06000", "Nice"}, {"21000", "Dijon"},
    {"60200", "Compiègne"}, {"38000", "Grenoble"}, {"87000", "Limoges"}};
const char* const streets[] = {"rue de la République", "avenue Jean Jaurès", "boulevard Victor Hugo",
    "rue des Lilas", "place du Marché", "chemin des Vignes", "rue Pasteur", "allée des Tilleuls"};
const char* const services[]
    = {"Développement d'une application", "Maintenance mensuelle", "Formation à l'outil", "Audit de sécurité",
        "Conception graphique", "Rédaction de contenus", "Hébergement annuel", "Assistance téléphonique",
        "Intégration des données", "Conseil stratégique", "Déplacement sur site", "Licence logicielle"};
// The empty entry stands for a line without details, about one in six.
const char* const details[] = {"Selon le cahier des charges validé", "Forfait, déplacements compris",
    "Deux sessions d'une demi-journée", "", "Livrable au format PDF", "Période du 1er au 31"};
const char* const units[] = {"unité", "heure", "jour", "forfait", "mois"};
const char* const suppliers[] = {"OVHcloud", "Orange", "SNCF Connect", "Amazon", "Fnac", "Total Energies",
    "Bureau Vallée", "La Poste", "Free", "Adobe", "Apple", "Leroy Merlin", "Ibis", "Uber", "Boulanger",
    "Crédit Agricole", "MAAF Assurances", "Google", "Microsoft", "Metro"};
const char* const expenseCategories[]
    = {"software", "hardware", "subscriptions", "hosting", "telecom", "travel", "meals", "training", "fees",
        "bank", "insurance", "marketing", "office", "purchases", "energy", "vehicle"};
const char* const methods[] = {"transfer", "card", "cheque", "directDebit", "cash"};

// 2023-01-01 00:00 UTC; the documents and expenses spread over four years after it.
constexpr double firstDay = 694224000;
constexpr double day = 86400;
// 1450 days, of which indexes 0 to 1449 are used: the last falls on 20 December 2026, so the dates
// stay within four calendar years.
constexpr int spanDays = 4 * 365 - 10;

// The bytes are declared before the buffer that writes into them, so they outlive it. The buffer
// has to be open for writing before the image is saved to it.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A company logo of a few kilobytes, as users put on their documents.
QByteArray logo()
{
    QImage image(240, 96, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels: without this fill the part around the shapes would be
    // noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 90, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(8, 8, 80, 80));
    painter.setBrush(QColor(240, 170, 40));
    painter.drawRoundedRect(QRectF(100, 30, 130, 36), 10, 10);
    // The painter is ended before the image is encoded, so that the drawing is complete and
    // nothing still holds the image.
    painter.end();
    return pngOf(image);
}

// A flat background with one ellipse, in drawn colours, so photos differ from client to client. It
// takes six draws, and only for the clients that get a photo.
QByteArray photo(Random& random)
{
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(QColor(random.below(256), random.below(256), random.below(256)));
    QPainter painter(&image);
    painter.setBrush(QColor(random.below(256), random.below(256), random.below(256)));
    painter.drawEllipse(QRectF(30, 20, 100, 120));
    painter.end();
    return pngOf(image);
}

// The tables are UTF-8 literals: read as Latin-1, "Élodie" would come out garbled.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Days count from firstDay and hours are UTC: dayAt(0) is 694224000 + 9 × 3600 = 694256400, that
// is 2023-01-01 at 09:00 UTC.
Instant dayAt(int dayIndex, int hour = 9)
{
    return Instant{firstDay + dayIndex * day + hour * 3600.0};
}

// Filled before the documents are made, because makeDocuments hands the company to freezeSnapshots
// with each numbered document. It is not under the VAT franchise, in keeping with documents that
// all have VAT enabled.
void fillCompany(Company& company)
{
    company.setName(QStringLiteral("Camille Rousseau"));
    company.setTradeName(QStringLiteral("Atelier Lumière"));
    company.setSiren(QStringLiteral("812345678"));
    company.setSiret(QStringLiteral("81234567800021"));
    company.setApeCode(QStringLiteral("6201Z"));
    company.setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company.setPostalCode(QStringLiteral("69001"));
    company.setCity(QStringLiteral("Lyon"));
    company.setEmail(QStringLiteral("contact@atelier-lumiere.fr"));
    company.setPhone(QStringLiteral("04 72 00 00 00"));
    company.setWebsite(QStringLiteral("atelier-lumiere.fr"));
    company.setIban(QStringLiteral("FR7630006000011234567890189"));
    company.setBic(QStringLiteral("AGRIFRPPXXX"));
    company.setLogoData(logo());
    company.setLegalFormRaw(QStringLiteral("ei"));
    company.setActivityCategoryRaw(QStringLiteral("bncSSI"));
    company.setVatFranchise(false);
    company.setVatNumber(QStringLiteral("FR12812345678"));
    company.setDefaultVATRateBP(2000);
    company.setActivityStart(dayAt(0));
    company.setDiscountText(QStringLiteral("Escompte pour paiement anticipé : néant"));
    company.setCreatedAt(dayAt(0));
}

// Two clients in three are companies: indexes 0, 3, 6 and so on are persons. First name, surname
// and town are drawn for both, the names serving as a company's contact. The list returned keeps
// the order of creation, and makeDocuments draws from it by position.
QList<Client*> makeClients(Random& random, StoreContext& context)
{
    QList<Client*> clients;
    clients.reserve(RealisticSize::clients);
    for (int index = 0; index < RealisticSize::clients; ++index) {
        const bool isCompany = index % 3 != 0;
        const QString first = text(random.pick(firstNames));
        const QString last = text(random.pick(surnames));
        const Town& town = random.pick(towns);
        Client* client = context.create<Client>();
        client->setId(random.uuid());
        client->setIsCompany(isCompany);
        if (isCompany) {
            const QString form = text(random.pick(forms));
            // For a trade "Garage", a surname "Morin" and a form "SAS" this gives "Garage Morin
            // SAS"; with the empty form, "Garage Morin" and no trailing blank.
            client->setName(
                text(random.pick(trades)) + u' ' + last + (form.isEmpty() ? QString() : u' ' + form));
            client->setContactName(first + u' ' + last);
            // From 300000000 to 899999999, so the number has nine digits whatever is drawn.
            client->setSiren(QString::number(300000000 + random.below(600000000)));
        } else {
            client->setName(first + u' ' + last);
        }
        client->setAddressLine1(
            QStringLiteral("%1 %2").arg(1 + random.below(120)).arg(text(random.pick(streets))));
        client->setPostalCode(text(town.postalCode));
        client->setCity(text(town.city));
        // The index keeps addresses apart when two clients draw the same names: client 12 may be
        // marie.dupont12, client 40 marie.dupont40.
        client->setEmail(QStringLiteral("%1.%2%3@exemple.fr")
                             .arg(first.toLower(), last.toLower(), QString::number(index)));
        // Each group is 10 to 99, which keeps it at two digits without padding.
        client->setPhone(QStringLiteral("06 %1 %2 %3 %4")
                             .arg(random.below(90) + 10)
                             .arg(random.below(90) + 10)
                             .arg(random.below(90) + 10)
                             .arg(random.below(90) + 10));
        client->setIsArchived(random.chance(8));
        if (random.chance(5)) client->setPhotoData(photo(random));
        client->setCreatedAt(dayAt(random.below(spanDays)));
        clients.append(client);
    }
    return clients;
}

// The lines of one document. The draws follow the order of the fields, so moving a field's draw
// changes the values of this line and possibly of those after it.
QList<DocumentLine> makeLines(Random& random)
{
    QList<DocumentLine> lines;
    for (int line = 0; line < RealisticSize::linesPerDocument; ++line) {
        DocumentLine documentLine;
        documentLine.id = random.uuid();
        documentLine.label = text(random.pick(services));
        documentLine.details = text(random.pick(details));
        // From 500 to 8000 in steps of 500: a draw of 3 gives 500 × 4 = 2000. As thousandths, that
        // is half a unit to eight units, so some quantities are not whole.
        documentLine.quantityMilli = 500 * (1 + random.below(16));
        documentLine.unit = text(random.pick(units));
        documentLine.unitPriceCents = 2500 + random.below(150000);
        documentLine.discountBP = random.chance(10) ? 500 : 0;
        documentLine.vatRateBP = random.chance(90) ? 2000 : 1000;
        lines.append(documentLine);
    }
    return lines;
}

// What a document will be, settled before it is created, because the kind is an argument of its
// creation and the status decides whether it gets a number.
struct Plan {
    DocumentKind kind;
    DocumentStatus status;
};

// Out of 100 documents about 28 are quotes, 5 credit notes and 67 invoices. The limits are
// cumulative and tested in rising order, so a share is the gap between two limits: a roll of 10
// then a state of 60 gives a refused quote, as 60 lies between 55 and 65. To change one share,
// move the limits after it too.
Plan planOf(Random& random)
{
    const int roll = random.below(100);
    if (roll < 28) {
        const int state = random.below(100);
        const DocumentStatus status = state < 42 ? DocumentStatus::invoiced
            : state < 55                         ? DocumentStatus::accepted
            : state < 65                         ? DocumentStatus::refused
            : state < 75                         ? DocumentStatus::expired
            : state < 87                         ? DocumentStatus::sent
            : state < 91                         ? DocumentStatus::issued
            : state < 95                         ? DocumentStatus::superseded
                                                 : DocumentStatus::draft;
        return {DocumentKind::quote, status};
    }
    // Invoices and credit notes stay issued once sent (the sending is a date of its own).
    if (roll < 33) return {DocumentKind::creditNote, DocumentStatus::issued};
    // Mostly paid invoices: 82 in 100, then 4 partly paid, 10 issued, 2 cancelled and 2 drafts.
    // makePayments needs at least one of the first two kinds.
    const int state = random.below(100);
    const DocumentStatus status = state < 82 ? DocumentStatus::paid
        : state < 86                         ? DocumentStatus::partiallyPaid
        : state < 96                         ? DocumentStatus::issued
        : state < 98                         ? DocumentStatus::cancelled
                                             : DocumentStatus::draft;
    return {DocumentKind::invoice, status};
}

// Makes each document whole before the next. Drafts stop short of a number, an issuing date, a
// sending date and snapshots; the others get all of these, except that a quote still waiting to be
// sent has no sending date.
QList<Document*> makeDocuments(
    Random& random, const QList<Client*>& clients, Company& company, StoreContext& context)
{
    // Issue days rise with the index, so that numbers follow the order of the days as issuing wants.
    QHash<QString, qint64> sequences; // per prefix and year
    QList<Document*> documents;
    documents.reserve(RealisticSize::documents);
    for (int index = 0; index < RealisticSize::documents; ++index) {
        const Plan plan = planOf(random);
        // Spreads the documents evenly over the period: the middle index lands on day 725 of 1450.
        // The product is taken in 64 bits because it would pass the range of an int from about
        // 1.48 million documents.
        const int dayIndex = int(qint64(index) * spanDays / RealisticSize::documents);
        // The hour runs from 8 to 16 and starts over every nine documents, so only the days are in
        // order, not the hours within a day. These hours also keep the UTC date equal to the date
        // in France.
        const Instant issued = dayAt(dayIndex, 8 + index % 9);
        // The list must not be empty, as below() cannot take a bound of zero.
        Client* client = clients[random.below(int(clients.size()))];
        auto* document = context.create<Document>(rawValue(plan.kind));
        document->setId(random.uuid());
        document->setCreatedAt(issued.addingSeconds(-3600));
        document->setIssueDate(issued);
        // Thirty days, to agree with the payment terms written on the document below.
        document->setDueDate(issued.addingSeconds(30 * day));
        document->setTitle(text(random.pick(services)));
        document->setVatEnabled(true);
        document->setClient(client);
        document->setLines(makeLines(random));
        document->setPaymentTerms(QStringLiteral("Paiement à 30 jours"));
        if (plan.status != DocumentStatus::draft) {
            // An Instant counts from 2001-01-01 and Qt from 1970-01-01; 978307200 is the seconds
            // between them. The first document, at 8:00, is 694252800 + 978307200 = 1672560000,
            // which is in 2023.
            const int year
                = QDateTime::fromSecsSinceEpoch(qint64(issued.secondsSinceReference) + 978307200, Qt::UTC)
                      .date()
                      .year();
            const QString key = numberPrefix(plan.kind) + QString::number(year);
            // A key met for the first time starts at 0 in the hash, so the first number of each
            // kind and year is 1, and the series has no gaps since drafts do not reach this line.
            const qint64 sequence = ++sequences[key];
            document->setNumber(formatDocumentNumber(plan.kind, year, sequence));
            document->setNumberYear(year);
            document->setNumberSequence(sequence);
            document->setIssuedAt(issued);
            // Called once the client, the lines, the number and the issuing date are set, so that
            // the snapshots are taken of a finished document.
            DocumentWorkflow::freezeSnapshots(*document, client, &company, context);
            // Quotes waiting to be sent are the only ones without a sending date.
            if (plan.kind != DocumentKind::quote || plan.status != DocumentStatus::issued)
                document->setSentAt(issued.addingSeconds(600));
        }
        // Set for drafts too, which skip the block above. makePayments later chooses its documents
        // by this status.
        document->setStatusRaw(rawValue(plan.status));
        documents.append(document);
    }
    return documents;
}

// Paid invoices receive payments that add up to their total; partly paid ones a part of it.
void makePayments(Random& random, const QList<Document*>& documents, StoreContext& context)
{
    QList<Document*> payable;
    for (Document* document : documents) {
        const DocumentStatus state = status(*document);
        if (state == DocumentStatus::paid || state == DocumentStatus::partiallyPaid) payable.append(document);
    }
    // Shares out the exact number of payments: each payable document gets the quotient and the
    // first ones one more. Ten payments over four documents give 3, 3, 2 and 2. At least one
    // document must be payable, or this divides by zero; with fewer payments than documents, the
    // last ones get none.
    const int base = RealisticSize::payments / int(payable.size());
    int extra = RealisticSize::payments % int(payable.size());
    for (Document* document : std::as_const(payable)) {
        const int count = base + (extra-- > 0 ? 1 : 0);
        // A document whose total cannot be worked out counts as 0, and its payments are then of 0.
        const qint64 total = totalCents(*document).value_or(0);
        const qint64 due = status(*document) == DocumentStatus::paid ? total : total / 2;
        qint64 left = due;
        for (int part = 0; part < count; ++part) {
            // The last payment takes what is left, so that the division loses no cent: 1000 in
            // three parts is 333, 333 and 334.
            const qint64 amount = part + 1 == count ? left : due / count;
            left -= amount;
            auto* payment = context.create<Payment>();
            payment->setId(random.uuid());
            // The first payment comes 10 days after the issue and the next ones a week apart: days
            // 10, 17, 24.
            payment->setDate(document->issueDate().addingSeconds((10 + part * 7) * day));
            payment->setAmountCents(amount);
            payment->setMethodRaw(text(random.pick(methods)));
            payment->setReference(QStringLiteral("VIR %1").arg(random.below(1000000)));
            payment->setCreatedAt(payment->date());
            payment->setDocument(document);
        }
    }
}

void makeExpenses(Random& random, StoreContext& context)
{
    // 1516 bytes with a PDF's first and last marks around filler, shared by all the attachments:
    // it gives the store the weight of receipts, not pages that could be shown.
    const QByteArray receipt = QByteArray("%PDF-1.4\n") + QByteArray(1500, 'x') + QByteArray("\n%%EOF\n");
    for (int index = 0; index < RealisticSize::expenses; ++index) {
        auto* expense = context.create<Expense>();
        expense->setId(random.uuid());
        const Instant date = dayAt(int(qint64(index) * spanDays / RealisticSize::expenses), 12);
        expense->setDate(date);
        expense->setSupplier(text(random.pick(suppliers)));
        expense->setLabel(QStringLiteral("Achat %1").arg(index));
        expense->setCategoryRaw(text(random.pick(expenseCategories)));
        const qint64 amount = 500 + random.below(60000);
        expense->setAmountCents(amount);
        // The VAT held in a price that includes it at 20 %: 12000 is 10000 plus 2000, and 12000 /
        // 6 = 2000.
        expense->setVatCents(amount / 6);
        expense->setMethodRaw(text(random.pick(methods)));
        expense->setProfessionalShareBP(10000);
        expense->setCreatedAt(date);
        // One receipt in ten is kept in the store, as the expenses screen files them.
        if (index % 10 == 0) {
            // The expense finds its attachment by this name, so the same string must go to both.
            // The attachment's id is a separate draw.
            const QString name
                = random.uuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".pdf");
            auto* attachment
                = context.create<Attachment>(name, QStringLiteral("ticket-%1.pdf").arg(index), receipt);
            attachment->setId(random.uuid());
            attachment->setCreatedAt(date);
            expense->setAttachmentFileName(name);
            expense->setAttachmentOriginalName(attachment->originalName());
        }
    }
}

} // namespace

// The environment is read at the first call and the answer kept, so a change made later in the
// process has no effect. Text that is not a number converts to 0 and is refused like any other
// value outside the list.
int realisticScale()
{
    static const int scale = [] {
        const QByteArray chosen = qgetenv("TAVOLIN_BENCH_SCALE");
        const int value = chosen.isEmpty() ? 1 : chosen.toInt();
        if (value != 1 && value != 2 && value != 4 && value != 8)
            failSetUp(QStringLiteral("TAVOLIN_BENCH_SCALE must be 1, 2, 4 or 8"));
        return value;
    }();
    return scale;
}

// The data home to copy or to run on, its store written first if it is not there. The schema and
// the scale are added to a folder named by TAVOLIN_BENCH_DATA too, so scale 4 ends in "-x4", while
// scale 1 adds nothing.
QString realisticDataHome()
{
    const QByteArray chosen = qgetenv("TAVOLIN_BENCH_DATA");
    QString folder = chosen.isEmpty() ? QStringLiteral("/tmp/tavolin-bench-store-v%1").arg(generatorVersion)
                                      : QString::fromLocal8Bit(chosen);
    // A store written before the schema changed is one the program would first update: each schema
    // has stores of its own.
    folder += QStringLiteral("-schema%1").arg(Schema::currentVersion);
    if (realisticScale() > 1) folder += QStringLiteral("-x%1").arg(realisticScale());
    const QString path = QDir(folder).filePath(QStringLiteral("Tavolin/Zurevi.store"));
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written beside, then renamed: a run stopped halfway leaves no half store to measure later. The
        // name is the run's own, so that two runs started together each write theirs and the first to
        // finish puts it in place.
        const QString partial = path + QStringLiteral(".partial-%1").arg(QCoreApplication::applicationPid());
        // A stopped run may have left a partial file under the same process id, and
        // StoreContext::open would be given that file instead of a new path.
        QFile::remove(partial);
        std::fprintf(stderr, "Writing the realistic store to %s...\n", qPrintable(path));
        writeRealisticStore(partial);
        // QFile::rename does not replace an existing file: it fails when another run finished
        // first. This run then drops its own file and uses the other's; only when there is no
        // store at all is it an error.
        if (!QFile::rename(partial, path)) {
            QFile::remove(partial);
            require(QFileInfo::exists(path), "the realistic store could not be put in its folder");
        }
    }
    return folder;
}

// The first call may write the whole store, which takes time: a benchmark should make it before
// its timed loop.
QString realisticStorePath()
{
    return QDir(realisticDataHome()).filePath(QStringLiteral("Tavolin/Zurevi.store"));
}

// Expects a path where no store exists yet. All the objects are made in one context and saved by a
// single save at the end, so a failure before it stops the run.
void writeRealisticStore(const QString& path)
{
    auto opened = StoreContext::open(path);
    bench::require(opened, "the realistic store could not be made");
    StoreContext& context = **opened;
    // One generator goes through all the makers: a draw added to one of them shifts the values of
    // those that follow, even where their code has not changed.
    Random random(0x7A5E11C0FFEEULL);
    auto* company = context.create<Company>();
    fillCompany(*company);
    const QList<Client*> clients = makeClients(random, context);
    const QList<Document*> documents = makeDocuments(random, clients, *company, context);
    makePayments(random, documents, context);
    makeExpenses(random, context);
    require(context.save(), "the realistic store could not be saved");
    // One file, without companions: the copy below and the program find it whole.
    opened->reset();
}

namespace {
// Notices a paint of any widget of one window (covered widgets are not painted themselves).
struct PaintWatcher : QObject {
    // Installed on the application, as the paints of child widgets do not reach a filter placed on
    // the window alone.
    explicit PaintWatcher(QWidget* window)
        : window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }
    // Only takes note: returning false lets the event go on to its widget, which still has to
    // paint. The type is tested before the cast, because objects that are not widgets pass here as
    // well.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            painted = true;
        return false;
    }
    // Only compared with, so nothing is read through it.
    QWidget* window;
    bool painted = false;
};
} // namespace

// Asks for a repaint and runs the event loop until any widget of the same window paints. A hidden
// widget gets no paint: the wait then lasts 5 seconds and ends with a message, and the caller goes
// on.
void paintOnScreen(QWidget& widget)
{
    // In place before the update and the event loop, so that the paint cannot come before the
    // watcher.
    PaintWatcher watcher(widget.window());
    widget.update();
    QElapsedTimer clock;
    clock.start();
    while (!watcher.painted && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents);
    if (!watcher.painted) std::fprintf(stderr, "the widget was never painted\n");
}

QString copyOfRealisticDataHome(const QString& intoFolder)
{
    const QString source = realisticStorePath();
    const QString target = QDir(intoFolder).filePath(QStringLiteral("Tavolin/Zurevi.store"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to write over an existing file, so an earlier copy goes first.
    QFile::remove(target);
    bench::require(QFile::copy(source, target), "the realistic store could not be copied");
    // A copy takes on the permissions of its source; the program must be able to write to this one
    // even if the kept store is read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    // The folder given, not the store's path: it can be used as XDG_DATA_HOME as it is.
    return intoFolder;
}

// Wraps round the year, so any index from 0 up gives a day in it, between 9:00:00 and 9:59:59 on
// an ordinary day. Index 400 is day 400 - 365 = 35, 5 February, at 9:06:40. Days start at midnight
// in Paris, whatever the machine's zone.
Instant busyYearDay(int index)
{
    static const Calendar paris = Calendar::inZone("Europe/Paris");
    return paris.startOfDay(QDate(BusyYear::year, 1, 1).addDays(index % 365))
        .addingSeconds(9 * 3600 + index % 3600);
}

// Made at the first call and shared by the later ones, so what one benchmark saves in it the next
// one finds. The folder is a static declared before the path that uses it, and is removed when the
// process ends.
QString busyYearStorePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        static const char* const methods[] = {"transfer", "card", "cheque", "cash", "stripe"};
        static const char* const categories[]
            = {"software", "hosting", "telecom", "travel", "meals", "office", "fees", "rent"};
        const QString file = folder.filePath(QStringLiteral("Zurevi.store"));
        auto opened = StoreContext::open(file);
        bench::require(opened, "the busy year's store could not be made");
        StoreContext& context = **opened;
        context.create<Company>()->setName(QStringLiteral("Atelier Durand"));
        for (int i = 0; i < BusyYear::payments; ++i) {
            // Steps of 7 days share no factor with 365, so 365 payments in a row fall on 365
            // different days; the expenses' steps of 11 do the same. Amounts run from 1000 to
            // 90999.
            auto* payment = context.create<Payment>(busyYearDay(i * 7), 1000 + (i * 37) % 90000);
            payment->setPayerName(QStringLiteral("Client %1").arg(i % 800));
            // The semicolon and the double quotes are characters that separated-values text has to
            // quote.
            payment->setLabel(QStringLiteral("Vente %1; lot \"%2\"").arg(i).arg(i % 17));
            payment->setMethodRaw(QString::fromLatin1(methods[i % 5]));
            // One payment in three settles an invoice; the others stand alone with a payer's name
            // and a label.
            if (i % 3 != 0) continue;
            auto* invoice = context.create<Document>(QStringLiteral("invoice"));
            // The number is padded to five digits and follows the payment's index, so it goes up
            // by three: 00000, 00003, 00006.
            invoice->setNumber(QStringLiteral("F-%1-%2").arg(BusyYear::year).arg(i, 5, 10, QLatin1Char('0')));
            invoice->setStatusRaw(QStringLiteral("paid"));
            invoice->setVatEnabled(true);
            QList<DocumentLine> lines;
            for (int line = 0; line < 3; ++line) {
                DocumentLine item;
                item.label = QStringLiteral("Ligne %1").arg(line);
                item.quantityMilli = 1000;
                item.unitPriceCents = 2500 + line * 1000 + i % 100;
                // Each invoice mixes two VAT rates: two lines at 2000 and the last at 550.
                item.vatRateBP = line == 2 ? 550 : 2000;
                lines << item;
            }
            invoice->setLines(lines);
            payment->setDocument(invoice);
        }
        for (int i = 0; i < BusyYear::expenses; ++i) {
            auto* expense = context.create<Expense>(busyYearDay(i * 11), 500 + (i * 53) % 50000);
            expense->setSupplier(QStringLiteral("Fournisseur %1").arg(i % 300));
            expense->setLabel(QStringLiteral("Achat %1").arg(i));
            expense->setCategoryRaw(QString::fromLatin1(categories[i % 8]));
            expense->setVatCents(expense->amountCents() / 6);
            expense->setProfessionalShareBP(i % 5 == 0 ? 6000 : 10000);
            // Only the name is set: no Attachment is created in this store.
            if (i % 4 == 0) expense->setAttachmentFileName(QStringLiteral("%1.pdf").arg(i));
            if (i % 25 == 0) {
                expense->markUnpaid();
                expense->setDueDate(busyYearDay(i * 11 + 30));
            }
        }
        bench::require(context.save(), "the busy year's store could not be filled");
        return file;
    }();
    return path;
}

// The first listed invoice that is numbered, in euros, issued or sent, and still owed at least 2.
// The caller gets a reference, so finding none ends in failSetUp rather than in a null to test.
Document& invoiceToPay(StoreContext& context)
{
    ListedDocumentReader& documents = ListedDocumentReader::of(context);
    for (const ListedDocument* listed : documents.read()) {
        if (listed->kind != DocumentKind::invoice || !listed->number || !listed->inEuros) continue;
        if (listed->status != DocumentStatus::issued && listed->status != DocumentStatus::sent) continue;
        // recordPaymentWhileShown pays 1, so with 2 owed the invoice stays partly unpaid; with 1
        // it would be settled in full.
        if (!listed->totalCents || !listed->paidCents || *listed->totalCents - *listed->paidCents < 2)
            continue;
        Document* invoice = documents.documentOf(*listed);
        if (!invoice) break;
        // The sheet shows the invoice's payments before one is added.
        invoice->payments();
        return *invoice;
    }
    failSetUp(QStringLiteral("the store has no issued invoice waiting for part of its amount"));
}

// Two times are taken apart: the recording itself, then the wait until `shown` holds. If the wait
// gives up, the result says so in its `shown` field and the times are still filled in. Each call
// records one more payment on the invoice.
FollowedChange recordPaymentWhileShown(
    StoreContext& context, Document& invoice, const std::function<bool()>& shown)
{
    FollowedChange followed;
    QElapsedTimer clock;
    clock.start();
    require(DocumentWorkflow::recordPayment(invoice, 1, Instant::now(), PaymentMethod::transfer,
                QStringLiteral("BENCH"), std::nullopt, context),
        "the payment could not be recorded");
    followed.recordMs = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    // Started after the recording, so the longest freeze is that of the screens catching up and
    // leaves out the time in recordMs.
    FreezeMeter meter;
    followed.shown = runUntil(shown);
    followed.untilShownMs = double(clock.nsecsElapsed()) / 1e6;
    followed.longestFreezeMs = meter.longestMs();
    return followed;
}

} // namespace tavolin::bench
