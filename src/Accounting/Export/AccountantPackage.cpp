/*
 * Collects one period's invoices, credit notes, expenses and unattached payments from the store
 * and turns them into a zip held in memory, which can then be handed to the mail program. gather
 * picks and sorts the pieces once, and the row functions read that same Pieces value, so the
 * valuations and asset links it loads must be filled before a row is made. write adds each PDF or
 * receipt first and then makes its row, because the row quotes the name the file was given in the
 * zip. The list of pieces is therefore the last entry added.
 */
#include "Accounting/Export/AccountantPackage.h"

#include "Accounting/Books/Input.h"
#include "Accounting/Books/Valuation.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Messaging/TransferFolder.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/FileNames.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Foundation/ZipWriter.h"
#include "Model/Attachment.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace tavolin::AccountantPackage {

namespace {

// Both bounds are included. The date is brought back to the start of its day in the given
// calendar, so a payment made at 18:00 on the last day still counts when period.end is the start
// of that day.
bool inPeriod(const Instant& date, const FiscalYear& period, const Calendar& calendar)
{
    const Instant start = calendar.startOfDay(date);
    return start >= period.start && start <= period.end;
}

// The reference typed on the piece, else the letter, the date's digits and 4 characters of the id.
QString pieceRef(
    const QString& reference, const Instant& date, const QUuid& id, QChar letter, const Calendar& calendar)
{
    // A reference made only of white space counts as none, so it falls through to the built one.
    const QString typed = trimmedWhitespace(reference);
    if (!typed.isEmpty()) return typed;
    // An expense of 5 March 2024 whose id begins 3f2a gives "D20240305-3F2A". A date with no valid
    // day gives eight zeros, so the reference keeps its shape.
    const QDate day = calendar.day(date);
    const QString digits = QString::asprintf("%04d%02d%02d", day.isValid() ? day.year() : 0,
        day.isValid() ? day.month() : 0, day.isValid() ? day.day() : 0);
    const QString idText = id.toString(QUuid::WithoutBraces).toUpper().remove(u'-');
    return letter + digits + u'-' + idText.left(4);
}

// The day the expense was settled: none while it is unpaid, and its own date when it is paid but
// no payment date was recorded.
std::optional<Instant> paidOn(const Expense& expense)
{
    if (expense.isUnpaid()) return std::nullopt;
    return expense.paidDate().value_or(expense.date());
}

// The receipt's bytes: the stored record's, else the file of older releases' folder, read only
// when its stored name stays inside that folder.
std::optional<QByteArray> receiptBytes(const QString& storedName, StoreContext& context)
{
    // A record without data, or with empty data, does not end the search: the folder is tried
    // next.
    if (const Attachment* attachment = AttachmentFiles::fetch(storedName, context))
        if (const auto data = attachment->data(); data && !data->isEmpty()) return *data;
    const auto path = AttachmentFiles::pathInside(StoreFiles::attachmentsFolder(), storedName);
    if (!path) return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

} // namespace

QString bareFileName(const QString& text)
{
    return FileNames::portable(text, {});
}

// The lists hold the store's own objects, not copies, so the result must not outlive the context's
// records. With piecesOnly, a document or expense is judged by its own date alone; without it, a
// settlement inside the period also brings it in.
Pieces gather(StoreContext& context, const Company& company, const FiscalYear& period, bool piecesOnly,
    const Calendar& calendar)
{
    Pieces pieces{period, calendar, {}, {}, {}, {}, {}};
    // When the input cannot be read the valuations stay empty; the pieces are still gathered, and
    // documentRow leaves their euro cells blank.
    if (const auto input = Accounting::readInput(context, company))
        pieces.valuations = Accounting::valuations(*input);
    for (const FixedAsset* asset : context.fetch<FixedAsset>())
        if (const auto id = asset->expenseID()) pieces.assetExpenseIDs.insert(*id);

    for (Document* document : context.fetch<Document>()) {
        // Quotes and documents that have no number yet are not accounting pieces.
        if (document->kindRaw() == u"quote" || !document->number()) continue;
        if (fromRaw<DocumentStatus>(document->statusRaw()) == DocumentStatus::superseded) continue;
        bool belongs = inPeriod(document->issueDate(), period, calendar);
        // An invoice issued on 20 December 2023 and paid on 10 January 2024 goes into the packages
        // of both calendar years, but into December's alone when only pieces are wanted.
        if (!belongs && !piecesOnly) {
            const QList<Payment*> payments = document->payments();
            belongs = std::any_of(payments.cbegin(), payments.cend(),
                [&](const Payment* payment) { return inPeriod(payment->date(), period, calendar); });
        }
        if (belongs) pieces.documents.append(document);
    }
    // Stable, so documents with the same issue date keep the order the store returned them in.
    // This is also the order in which write gives out the file names.
    std::stable_sort(pieces.documents.begin(), pieces.documents.end(),
        [](const Document* a, const Document* b) { return a->issueDate() < b->issueDate(); });

    for (Expense* expense : context.fetch<Expense>()) {
        bool belongs = inPeriod(expense->date(), period, calendar);
        if (!belongs && !piecesOnly) {
            const auto paid = paidOn(*expense);
            belongs = paid && inPeriod(*paid, period, calendar);
        }
        if (belongs) pieces.expenses.append(expense);
    }
    std::stable_sort(pieces.expenses.begin(), pieces.expenses.end(),
        [](const Expense* a, const Expense* b) { return a->date() < b->date(); });

    // Payments tied to a document are left out here, since their invoice's row already speaks for
    // them. piecesOnly changes nothing: the payment's date is the only one it has.
    for (Payment* payment : context.fetch<Payment>())
        if (!payment->document() && inPeriod(payment->date(), period, calendar))
            pieces.receiptsWithoutInvoice.append(payment);
    std::stable_sort(pieces.receiptsWithoutInvoice.begin(), pieces.receiptsWithoutInvoice.end(),
        [](const Payment* a, const Payment* b) { return a->date() < b->date(); });
    return pieces;
}

QStringList header()
{
    // The row functions fill their cells by position, so a column added or moved here must be
    // added or moved in all three of them.
    return {QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("Numéro"), QStringLiteral("Tiers"),
        QStringLiteral("HT"), QStringLiteral("TVA"), QStringLiteral("TTC"), QStringLiteral("Payé le"),
        QStringLiteral("Justificatif"), QStringLiteral("Devise"), QStringLiteral("Montant en devise")};
}

QString expensePieceRef(const Expense& expense, const Calendar& calendar)
{
    return pieceRef(expense.reference(), expense.date(), expense.id(), u'D', calendar);
}

namespace {

// The stored status, read again with what the invoice's payments and credit notes say: an invoice
// settled by both together is paid whenever its status was recorded.
DocumentStatus settledStatus(const Document& invoice)
{
    // A status that cannot be recognised is taken as a draft, which the next test returns
    // unchanged.
    const DocumentStatus stored
        = fromRaw<DocumentStatus>(invoice.statusRaw()).value_or(DocumentStatus::draft);
    // Only these two can still move with payments and credit notes; a cancelled or already paid
    // invoice keeps what was stored.
    if (stored != DocumentStatus::issued && stored != DocumentStatus::partiallyPaid) return stored;
    const MoneyResult total = totalCents(invoice);
    const MoneyResult paid = paidCents(invoice);
    const std::optional<qint64> credited
        = invoice.context() ? creditedCents(invoice, *invoice.context()) : std::nullopt;
    // If one of the three amounts cannot be worked out, or the invoice has no context to look up
    // its credit notes in, the stored status stands rather than one drawn from partial figures.
    if (!total || !paid || !credited) return stored;
    return DocumentFields::paymentStatus(stored, *paid, *credited, *total);
}

} // namespace

Row documentRow(const Pieces& pieces, const Document& document, const QString& file)
{
    const bool credit = document.kindRaw() == rawValue(DocumentKind::creditNote);
    // Applied to every amount of the row: a credit note whose total is 12000 cents is listed as
    // -12000, so that adding up the column deducts it.
    const qint64 sign = credit ? -1 : 1;
    QString type = QStringLiteral("Avoir");
    if (!credit) {
        switch (document.invoiceType()) {
        case InvoiceType::deposit:
            type = QStringLiteral("Facture d'acompte");
            break;
        case InvoiceType::final:
            type = QStringLiteral("Facture de solde");
            break;
        default:
            type = QStringLiteral("Facture");
            break;
        }
    }
    QString ht, vat, ttc;
    // A document without a valuation keeps its three euro cells empty instead of showing zero,
    // which would read as a real amount.
    if (const auto valuation = pieces.valuations.constFind(document.id());
        valuation != pieces.valuations.cend()) {
        const auto& euros = valuation->euros;
        // Advances are added to revenue so that a deposit invoice also shows its net amount here.
        ht = Registers::csvAmount((euros.revenue + euros.advances) * sign);
        vat = Registers::csvAmount(euros.vatTotal() * sign);
        ttc = Registers::csvAmount(euros.total() * sign);
    }
    QString paid;
    // A kind that cannot be recognised is treated as an invoice. A credit note skips this block
    // and its paid cell stays empty.
    const bool invoice
        = fromRaw<DocumentKind>(document.kindRaw()).value_or(DocumentKind::invoice) == DocumentKind::invoice;
    if (invoice) {
        // Statuses not named here, such as issued, leave the cell empty.
        switch (settledStatus(document)) {
        case DocumentStatus::partiallyPaid:
            paid = QStringLiteral("en partie");
            break;
        case DocumentStatus::cancelled:
            paid = QStringLiteral("annulée par avoir");
            break;
        case DocumentStatus::paid: {
            QList<Payment*> payments = document.payments();
            // The list is a copy, so sorting it leaves the document untouched. The latest payment
            // gives the date the invoice was settled; one settled by credit notes alone has no
            // payment and shows no date.
            std::stable_sort(payments.begin(), payments.end(),
                [](const Payment* a, const Payment* b) { return a->date() < b->date(); });
            if (!payments.isEmpty()) paid = Registers::csvDate(payments.last()->date(), pieces.calendar);
            break;
        }
        default:
            break;
        }
    }
    // The last two columns serve other currencies only: they carry the code and the total in the
    // document's own currency, beside the euro amounts from the valuation.
    const bool euro = document.currencyCode() == u"EUR";
    const auto total = totalCents(document);
    return Row{document.issueDate(), 0, document.number().value_or(QString()),
        {type, Registers::csvDate(document.issueDate(), pieces.calendar),
            document.number().value_or(QString()), clientName(document), ht, vat, ttc, paid, file,
            euro ? QString() : document.currencyCode(),
            euro || !total ? QString() : Registers::csvAmount(*total * sign)}};
}

namespace {

// An amount that cannot be worked out says so in its cell.
QString netCell(const MoneyResult& cents)
{
    // The message takes the amount's place so that one faulty expense shows in the list without
    // stopping the whole package.
    return cents ? Registers::csvAmount(*cents) : message(cents.error());
}

} // namespace

Row expenseRow(const Pieces& pieces, const Expense& expense, const QString& file)
{
    QString type = QStringLiteral("Dépense");
    // Tested before the asset link, so a VAT payment keeps its type even if a fixed asset refers
    // to it.
    if (fromRaw<ExpenseCategory>(expense.categoryRaw()) == ExpenseCategory::vatPayment)
        type = QStringLiteral("TVA reversée");
    else if (pieces.assetExpenseIDs.contains(expense.id()))
        type = QStringLiteral("Immobilisation");
    const QString number = expensePieceRef(expense, pieces.calendar);
    const auto paid = paidOn(expense);
    // The net is derived, not stored: 12000 cents with 2000 of VAT gives 10000. The two currency
    // cells stay empty because the amounts are written as euros.
    return Row{expense.date(), 1, number,
        {type, Registers::csvDate(expense.date(), pieces.calendar), number, expense.supplier(),
            netCell(checkedSubtract(expense.amountCents(), expense.vatCents())),
            Registers::csvAmount(expense.vatCents()), Registers::csvAmount(expense.amountCents()),
            paid ? Registers::csvDate(*paid, pieces.calendar) : QStringLiteral("à payer"), file, QString(),
            QString()}};
}

Row receiptRow(const Pieces& pieces, const Payment& payment)
{
    const QString number = pieceRef(payment.reference(), payment.date(), payment.id(), u'R', pieces.calendar);
    // Net and VAT are left blank, as only the amount received is known. The payment's date fills
    // both the date and the paid column.
    return Row{payment.date(), 2, number,
        {QStringLiteral("Recette sans facture"), Registers::csvDate(payment.date(), pieces.calendar), number,
            payment.payerName(), QString(), QString(), Registers::csvAmount(payment.amountCents()),
            Registers::csvDate(payment.date(), pieces.calendar), QString(), QString(), QString()}};
}

QString message(PackageError error)
{
    switch (error) {
    case PackageError::pdfFailed:
        return L("Le PDF d'une facture du dossier n'a pas pu être produit.");
    case PackageError::zipFailed:
        return L("Le dossier pour l'expert-comptable n'a pas pu être compressé.");
    }
    return {};
}

std::expected<QByteArray, PackageError> write(const AccountantExport::Built* built, const QString& title,
    const FiscalYear& period, bool piecesOnly, const Company& company, StoreContext& context,
    const Calendar& calendar)
{
    // Holds until the function returns, so it also covers the error texts netCell may put in a
    // cell.
    const AppLanguage::Override french(AppLanguage::french);
    const QString folder = bareFileName(title) + u'/';
    const QDateTime now = QDateTime::currentDateTime();
    ZipWriter zip;
    // Carries the outcome of every addition: once one fails, the && skips the later ones, and the
    // failure is reported at the end as zipFailed.
    bool written = zip.addFolder(folder, now);
    // Without a built FEC, the package holds the pieces alone.
    if (built) {
        written = written && zip.addFile(folder + bareFileName(built->fileName), built->data, now, 0600)
            && zip.addFile(
                folder + QStringLiteral("Description du FEC.txt"), built->description.toUtf8(), now, 0600);
    }
    const Pieces pieces = gather(context, company, period, piecesOnly, calendar);
    QList<Row> rows;

    FileNames::UniqueNames invoiceNames;
    if (!pieces.documents.isEmpty())
        written = written && zip.addFolder(folder + QStringLiteral("Factures/"), now);
    for (const Document* document : pieces.documents) {
        const auto pdf = DocumentPDF::data(*document, company);
        // A missing invoice would make the package incomplete, so the first PDF that fails ends
        // the work at once.
        if (!pdf) return std::unexpected(PackageError::pdfFailed);
        const QString name = invoiceNames.take(DocumentPDF::fileName(*document));
        written = written && zip.addFile(folder + QStringLiteral("Factures/") + name, *pdf, now, 0600);
        rows.append(documentRow(pieces, *document, QStringLiteral("Factures/") + name));
    }

    FileNames::UniqueNames receiptNames;
    bool receiptFolder = false;
    for (const Expense* expense : pieces.expenses) {
        QString cell;
        const auto stored = expense->attachmentFileName();
        if (stored && !stored->isEmpty()) {
            // When the receipt cannot be found or opened, the expense is still listed, with an
            // empty file cell.
            if (const auto bytes = receiptBytes(*stored, context)) {
                // The folder entry is added once, just before the first receipt, so a period
                // without receipts has no empty folder.
                if (!std::exchange(receiptFolder, true))
                    written = written && zip.addFolder(folder + QStringLiteral("Justificatifs/"), now);
                // The name the user's file had gives the extension, and the stored name is the
                // fallback: "Scan.PDF" ends in "pdf" once lowered.
                QString extension = QFileInfo(expense->attachmentOriginalName().value_or(*stored)).suffix();
                if (extension.isEmpty()) extension = QFileInfo(*stored).suffix();
                const QString name = receiptNames.take(
                    expensePieceRef(*expense, calendar) + u' ' + expense->supplier(), extension.toLower());
                written = written
                    && zip.addFile(folder + QStringLiteral("Justificatifs/") + name, *bytes, now, 0600);
                cell = QStringLiteral("Justificatifs/") + name;
            }
        }
        rows.append(expenseRow(pieces, *expense, cell));
    }
    for (const Payment* payment : pieces.receiptsWithoutInvoice)
        rows.append(receiptRow(pieces, *payment));

    // Merges the three groups into one list by date. Numbers are compared as text, so at the same
    // date and order "10" comes before "9".
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.date != b.date) return a.date < b.date;
        if (a.order != b.order) return a.order < b.order;
        return a.number < b.number;
    });
    QList<QStringList> lines;
    for (const Row& row : rows)
        lines.append(row.values);
    written = written
        && zip.addFile(
            folder + QStringLiteral("Pièces.csv"), Registers::ledgerCSVData(header(), lines), now, 0600);
    if (!written) return std::unexpected(PackageError::zipFailed);
    return zip.finish();
}

MailSender::HandOver mail(const QByteArray& zip, const QString& title, const QString& subject,
    const QString& body, DesktopLauncher& launcher, const QString& transferBase)
{
    // The mail program attaches a file from disk, so the bytes held in memory are written out
    // first. If that fails, the launcher is not called and the caller gets the reason.
    const auto path = TransferFolder::writeInNewFolder(TransferFolder::sendingFolder(transferBase),
        bareFileName(title) + QStringLiteral(".zip"), zip, transferBase);
    if (!path) return {false, false, message(path.error())};
    MailSender::Draft draft;
    draft.subject = subject;
    draft.body = body;
    draft.attachment = *path;
    return MailSender::handOver(draft, launcher, transferBase);
}

} // namespace tavolin::AccountantPackage
