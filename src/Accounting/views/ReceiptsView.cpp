/*
 * Shows the receipts of one calendar year as a list under a monthly chart, and starts the sheets
 * that add, edit, refund, reverse or delete them. The rows come from a reader that loads them
 * apart from this widget; reload takes what it has, keeps the receipts of all years in one
 * date-ordered list and shows the slice of the chosen year. Saves, rollbacks, finished reads,
 * closed sheets and year changes all end in reload, so the actions leave the redraw to it. Exports
 * read the same slice, waiting for the first read if needed.
 */
#include "Accounting/views/ReceiptsView.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Pieces/ReceiptsBookReader.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/RegisterControls.h"
#include "Accounting/views/RegisterLists.h"
#include "Documents/Rendering/TablePDF.h"
#include "Documents/views/PaymentSheet.h"
#include "Foundation/Localization.h"
#include "Foundation/ReleaseOffThread.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavolin {

namespace {
// Shared by the error line, the chart row and the list, so that their edges line up.
constexpr int sideMargin = 22;

// The calendar years of the receipts, found by jumping from one year's start to the next.
QList<int> receiptYears(const QList<StoredReceipt>& receipts, const Calendar& calendar)
{
    // Needs receipts in ascending date order, since each step is a binary search. With receipts in
    // 2023, 2023 and 2025, the first pass adds 2023 and jumps to index 2, the second adds 2025 and
    // jumps to index 3, which ends the loop: one search per year present, and 2024 is not listed.
    // An empty list gives no years.
    QList<int> years;
    qsizetype at = 0;
    while (at < receipts.size()) {
        const int year = calendar.day(receipts[at].entry.date).year();
        years.append(year);
        const Instant next = calendar.startOfDay(QDate(year + 1, 1, 1));
        const auto found = std::lower_bound(receipts.begin() + at, receipts.end(), next,
            [](const StoredReceipt& receipt, const Instant& date) { return receipt.entry.date < date; });
        const qsizetype following = std::distance(receipts.begin(), found);
        // Moves on by at least one row even if the search lands on the current one, so the loop
        // must end.
        at = following > at ? following : at + 1;
    }
    return years;
}
} // namespace

ReceiptsView::ReceiptsView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
    , m_year(Calendar::current().day(Instant::now()).year())
{
    setObjectName(QStringLiteral("screen-receipts"));
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_company = RegisterCompany::of(context);
    m_yearSelector = new YearSelector(m_year, {});
    connect(m_yearSelector, &YearSelector::yearChanged, this, &ReceiptsView::setYear);
    // The first callback writes the CSV, the second the PDF: exportFile's argument is the csv
    // flag.
    auto* exportMenu = new ExportMenu([this] { exportFile(true); }, [this] { exportFile(false); }, false);
    HeaderAdd add{[this](qreal size) -> QWidget* {
        auto* button
            = new CircleIconButton(QStringLiteral("plus"), Palette::blue(), size, L("Nouvel encaissement"));
        button->setObjectName(QStringLiteral("newReceipt"));
        // The menu is built at each click, so its invoices and credit notes are those of that
        // moment. It owns its actions and goes away with them once closed.
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            auto* menu = new QMenu(button);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addActions(newReceiptActions(menu));
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
        return button;
    }};
    // The subtitle starts empty; reload or showLoading fills it at the end of this constructor.
    m_header = new PremiumHeader(ReceiptsBook::wording(m_company).title, QString(),
        QStringLiteral("book.closed.fill"), Palette::green(), {m_yearSelector, exportMenu}, add);
    column->addWidget(m_header);

    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->setContentsMargins(sideMargin, 0, sideMargin, 6);
    m_error->hide();
    column->addWidget(m_error);

    auto* chartRow = new QVBoxLayout;
    chartRow->setContentsMargins(sideMargin, 0, sideMargin, 12);
    m_monthBar = new MonthBar({}, Palette::green());
    chartRow->addWidget(m_monthBar);
    column->addLayout(chartRow);

    m_stack = new QStackedLayout;
    // In its column before its pages come, which it would otherwise show as windows of their own.
    column->addLayout(m_stack, 1);
    m_empty = new EmptyStateView(QString(),
        L("Les paiements enregistrés sur vos factures et les recettes sans facture (ventes App Store, "
          "Stripe…) apparaissent ici."),
        QStringLiteral("book.closed.fill"), Palette::green());
    // The order of the pages matters: reload picks them by index, 0 for this empty state and 1 for
    // the list. A new page belongs after these two.
    m_stack->addWidget(m_empty);
    auto* listHolder = new QWidget;
    auto* listLayout = new QVBoxLayout(listHolder);
    // The cards keep the screen's margin; the list holds the room of their focus ring.
    const int listMargin = sideMargin - RowGeometry::inset + 1;
    listLayout->setContentsMargins(listMargin, 0, listMargin, 0);
    m_list = new RegisterListView;
    m_list->setAccessibleName(ReceiptsBook::wording(m_company).title);
    m_model = new ReceiptListModel(m_context, m_list);
    m_delegate = new ReceiptRowDelegate(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    connect(m_list, &RegisterListView::rowActivated, this, &ReceiptsView::activated);
    listLayout->addWidget(m_list);
    m_stack->addWidget(listHolder);
    m_loading = makeLabel(L("Chargement des encaissements…"), 13, QFont::Normal, Palette::secondary());
    m_loading->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_loading);

    // A save or rollback can come before the reader has its new rows; ready then calls reload a
    // second time with them.
    connect(&m_context, &StoreContext::saved, this, &ReceiptsView::reload);
    connect(&m_context, &StoreContext::rolledBack, this, &ReceiptsView::reload);
    connect(&ReceiptsBookReader::of(m_context), &ReceiptsBookReader::ready, this, &ReceiptsView::reload);
    reload();
}

QList<Payment*> ReceiptsView::rows() const
{
    // Goes through paymentOf for each row, so rows that carry no entity are looked up in the
    // context one by one.
    QList<Payment*> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows.append(paymentOf(*m_model->receipt(row)));
    return rows;
}

QList<StoredReceipt> ReceiptsView::shownReceipts() const
{
    // Copies the rows, so the result stays valid after a reload replaces the list.
    QList<StoredReceipt> shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown.append(*m_model->receipt(row));
    return shown;
}

QList<ReceiptEntry> ReceiptsView::entries() const
{
    // Uses the bounds set by the last reload, not the list model; they hold only for the current
    // m_receipts.
    QList<ReceiptEntry> entries;
    entries.reserve(m_yearCount);
    for (qsizetype i = m_yearFirst; i < m_yearFirst + m_yearCount; ++i)
        entries.append(m_receipts[i].entry);
    return entries;
}

Payment* ReceiptsView::paymentOf(const StoredReceipt& receipt) const
{
    // A row without its entity, whether read that way or detached by reload, is found by its row
    // key. The cast holds because the key names the Payment entity. Callers must be ready for
    // null, as activated is.
    if (receipt.payment) return receipt.payment;
    return static_cast<Payment*>(m_context.entity({QStringLiteral("Payment"), receipt.paymentRow}));
}

void ReceiptsView::setYear(int year)
{
    // The same year again costs no reload.
    if (year == m_year) return;
    m_year = year;
    reload();
}

QString ReceiptsView::errorText() const
{
    // isHidden tells whether the label itself was hidden, not whether it is on screen, so the text
    // is also returned while the whole view is not shown.
    return m_error->isHidden() ? QString() : m_error->text();
}

void ReceiptsView::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

void ReceiptsView::showLoading()
{
    m_header->setSubtitle(L("Chargement des encaissements…"));
    // Keeps the selector on the chosen year with the years known so far, as the normal update in
    // reload is not reached while loading.
    if (m_yearSelector->year() != m_year) m_yearSelector->setYears(m_year, m_years);
    m_monthBar->setTotals(MonthlyTotals{});
    m_stack->setCurrentWidget(m_loading);
}

void ReceiptsView::reload()
{
    // Three cases follow. No rows yet and none ever loaded: the loading page. Rows or an error
    // delivered: they replace the old list, an error leaving it empty with its message shown. A
    // new read under way after a first load: the old rows stay.
    const Calendar calendar = Calendar::current();
    // Read again each time, because the title and the export wording depend on the company's
    // settings.
    m_company = RegisterCompany::of(m_context);
    m_header->titleLabel()->setText(ReceiptsBook::wording(m_company).title);
    m_list->setAccessibleName(ReceiptsBook::wording(m_company).title);
    const ReceiptsBookReader::Rows* read = ReceiptsBookReader::of(m_context).rows();
    if (!read && !m_loaded) return showLoading();
    if (read) {
        m_loaded = true;
        // The rows shown until now are freed on a worker, thousands of them.
        if (*read)
            releaseOffThread(std::exchange(m_receipts, **read));
        else {
            releaseOffThread(std::exchange(m_receipts, {}));
            showError(message(read->error()));
        }
    } else {
        // The rows shown stay until the new ones are in, without the entities: those may go meanwhile.
        const auto pointsToEntity = [](const StoredReceipt& receipt) { return receipt.payment != nullptr; };
        // Checked first through const iterators: the loop below takes mutable ones, which would
        // detach a list still shared with the reader and copy its rows even when there is nothing
        // to clear.
        if (std::any_of(m_receipts.cbegin(), m_receipts.cend(), pointsToEntity))
            for (StoredReceipt& receipt : m_receipts)
                receipt.payment = nullptr;
    }
    const ClosureLedger ledger = closureLedger(m_context);

    const DateInterval interval = DateInterval::year(m_year, calendar);
    const auto byDate
        = [](const StoredReceipt& receipt, const Instant& date) { return receipt.entry.date < date; };
    // Both searches rely on the date order of m_receipts. With 10 receipts in 2024 and 4 in 2025,
    // the year 2025 gives first 10 and count 4; a year without receipts gives count 0. A receipt
    // dated exactly at the interval's end is left out.
    const auto first = std::lower_bound(m_receipts.cbegin(), m_receipts.cend(), interval.start, byDate);
    const auto last = std::lower_bound(first, m_receipts.cend(), interval.end, byDate);
    m_yearFirst = std::distance(m_receipts.cbegin(), first);
    m_yearCount = std::distance(first, last);
    // The year's rows are read where the list keeps them: a redraw copies no text.
    QList<const ReceiptEntry*> ofYear;
    ofYear.reserve(m_yearCount);
    for (auto it = first; it != last; ++it)
        ofYear.append(&it->entry);

    // If the total cannot be worked out, its error message takes the subtitle's place and the rows
    // are still shown.
    const MoneyResult total = Registers::amountTotal(ofYear);
    m_header->setSubtitle(total ? ReceiptsBook::subtitle(m_yearCount, *total) : message(total.error()));
    const auto months = Registers::monthlyTotals(ofYear, m_year, calendar);
    m_monthBar->setTotals(months ? *months : MonthlyTotals{});
    // Taken from the whole list rather than the shown slice, so the other years stay on offer.
    const QList<int> years = receiptYears(m_receipts, calendar);
    // Also when the year was set by the program rather than chosen in the selector.
    if (years != m_years || m_yearSelector->year() != m_year) {
        m_years = years;
        m_yearSelector->setYears(m_year, years);
    }
    m_empty->titleLabel()->setText(L("Aucune recette en %1").arg(QString::number(m_year)));
    m_model->setRows(m_receipts, m_yearFirst, m_yearCount, ledger);
    // Indexes follow the order in which the constructor added the pages.
    m_stack->setCurrentIndex(m_yearCount == 0 ? 0 : 1);
}

QList<QAction*> ReceiptsView::newReceiptActions(QObject* parent)
{
    // The parent owns every action made here, headings and separators included. Headings are
    // disabled actions, so they can be read but not chosen.
    QList<QAction*> actions;
    auto* heading = new QAction(L("Paiement d'une facture"), parent);
    heading->setEnabled(false);
    actions.append(heading);
    const QList<Document*> open = ReceiptsBook::invoicesAwaitingPayment(m_context.fetch<Document>());
    if (open.isEmpty()) {
        auto* none = new QAction(L("Aucune facture en attente de paiement"), parent);
        none->setEnabled(false);
        actions.append(none);
    }
    for (Document* invoice : open) {
        auto* action = new QAction(ReceiptsBook::invoiceOptionLabel(*invoice), parent);
        // The action keeps the id rather than the pointer and looks the document up when chosen.
        // If it has gone since the menu was built, nothing happens.
        const QUuid id = invoice->id();
        connect(action, &QAction::triggered, this, [this, id] {
            for (Document* document : m_context.fetch<Document>())
                if (document->id() == id) return payInvoice(*document);
        });
        actions.append(action);
    }
    // What the client is owed back after a credit note goes back from here too, named after it.
    const QList<ReceiptsBook::Refundable> refunds
        = ReceiptsBook::creditNotesToRefund(m_context.fetch<Document>(), m_context);
    // The refund heading appears only with something to refund, unlike the invoices, whose empty
    // state has a line of its own.
    if (!refunds.isEmpty()) {
        auto* separator = new QAction(parent);
        separator->setSeparator(true);
        actions.append(separator);
        auto* refundHeading = new QAction(L("Remboursement d'un avoir"), parent);
        refundHeading->setEnabled(false);
        actions.append(refundHeading);
    }
    for (const ReceiptsBook::Refundable& owed : refunds) {
        auto* action = new QAction(ReceiptsBook::refundOptionLabel(owed), parent);
        const QUuid id = owed.creditNote->id();
        connect(action, &QAction::triggered, this, [this, id] {
            for (Document* document : m_context.fetch<Document>())
                if (document->id() == id) return refund(*document);
        });
        actions.append(action);
    }
    auto* divider = new QAction(parent);
    divider->setSeparator(true);
    actions.append(divider);
    actions.append(MenuItem{
        L("Recette sans facture…"), QStringLiteral("bag.fill"), Palette::pink(), [this] {
            newReceiptWithoutInvoice();
        }}.makeAction(parent));
    return actions;
}

QStringList ReceiptsView::newReceiptMenuTexts() const
{
    // Owns the actions for the length of this call: only their texts leave, and none is ever
    // triggered.
    QObject holder;
    QStringList texts;
    for (QAction* action : const_cast<ReceiptsView*>(this)->newReceiptActions(&holder))
        texts.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

void ReceiptsView::exportFile(bool csv)
{
    // The file holds the year's receipts, never the empty list shown while they are read.
    if (!m_loaded) {
        // Waits for the read, then reloads directly rather than through the ready signal, because
        // entries is read a few lines below.
        ReceiptsBookReader::of(m_context).wait();
        reload();
    }
    const QString baseName = ReceiptsBook::wording(m_company).filePrefix + QString::number(m_year);
    // Stays in force until the function returns, so the CSV or the table and PDF are built in
    // French whatever the language of the screen.
    AppLanguage::Override french(AppLanguage::french);
    if (csv) {
        ExportCenter::exportData(
            Registers::receiptsCSV(entries()), baseName + QStringLiteral(".csv"), QStringLiteral("csv"));
        return;
    }
    const auto table
        = Registers::receiptsReportTable(entries(), baseName, ReceiptsBook::wording(m_company).subtitle);
    // A failed table or PDF shows its message and exports nothing.
    if (!table) return showError(message(table.error()));
    const auto pdf = TablePDF::render(*table, m_company.legalName);
    if (!pdf) return showError(message(pdf.error()));
    ExportCenter::exportData(*pdf, baseName + QStringLiteral(".pdf"), QStringLiteral("pdf"));
}

void ReceiptsView::activated(int row, RowPart part)
{
    const StoredReceipt* receipt = m_model->receipt(row);
    if (!receipt) return;
    // For a receipt with an invoice, the card and the open button lead to that document, which
    // needs only the kind and id held in the row. Without an invoice, the card opens the editor
    // instead.
    const bool hasInvoice = !receipt->documentID.isNull();
    if (hasInvoice && (part == RowPart::card || part == RowPart::open))
        return openDocument(receipt->documentKind, receipt->documentID);
    // A row read before a change saved elsewhere may stand for a payment that is gone.
    Payment* payment = paymentOf(*receipt);
    if (!payment) return;
    switch (part) {
    case RowPart::card:
    case RowPart::edit:
        edit(*payment);
        return;
    // Reached only without an invoice, where there is no document to open.
    case RowPart::open:
        return;
    case RowPart::remove:
        askDelete(*payment);
        return;
    case RowPart::reverse:
        askReverse(*payment);
        return;
    }
}

void ReceiptsView::newReceiptWithoutInvoice()
{
    // The payment exists before the sheet opens, since the editor types straight into it. Passing
    // true for createdHere lets the editor remove it if it is closed while still empty.
    auto* payment = m_context.create<Payment>(Instant::now(), 0);
    setMethod(*payment, PaymentMethod::transfer);
    edit(*payment, true);
}

void ReceiptsView::edit(Payment& payment, bool createdHere)
{
    // open returns at once, so the outcome arrives through finished, however the sheet ends. The
    // sheet deletes itself on close.
    auto* sheet = new ReceiptEditor(payment, createdHere, m_context, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, &ReceiptsView::reload);
    m_sheet = sheet;
    sheet->open();
}

void ReceiptsView::payInvoice(Document& invoice)
{
    auto* sheet = new PaymentSheet(invoice, m_context, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, &ReceiptsView::reload);
    m_sheet = sheet;
    sheet->open();
}

void ReceiptsView::refund(Document& creditNote)
{
    // The same sheet as for paying an invoice, with the refund kind passed for the credit note.
    auto* sheet = new PaymentSheet(creditNote, m_context, this, PaymentEntry::Kind::refund);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, &ReceiptsView::reload);
    m_sheet = sheet;
    sheet->open();
}

void ReceiptsView::askDelete(Payment& payment)
{
    Payment* target = &payment;
    auto* alert = premiumAlert(this, L("Supprimer cet encaissement ?"),
        L("Le livre des recettes et le statut de la facture liée seront mis à jour."), L("Supprimer"), true,
        QStringLiteral("trash.fill"), true, [this, target] { deletePayment(*target); });
    // The alert is freed once it is no longer presented, whichever answer was given. deleteLater
    // is needed because this runs inside the alert's own signal.
    connect(alert, &PremiumAlertModifier::presentedChanged, alert, [alert](bool shown) {
        if (!shown) alert->deleteLater();
    });
    alert->setPresented(true);
}

void ReceiptsView::askReverse(Payment& payment)
{
    Payment* target = &payment;
    auto* alert = premiumAlert(this, L("Corriger par une écriture inverse ?"),
        ReceiptsBook::reverseEntryPrompt(payment), L("Créer l'écriture inverse"), false,
        QStringLiteral("arrow.uturn.backward.circle.fill"), true,
        [this, target] { reversePayment(*target); });
    connect(alert, &PremiumAlertModifier::presentedChanged, alert, [alert](bool shown) {
        if (!shown) alert->deleteLater();
    });
    alert->setPresented(true);
}

void ReceiptsView::deletePayment(Payment& payment)
{
    // Only a failure is handled here; the list follows the context's signals.
    if (auto deleted = ClosureActions::deletePayment(payment, m_context); !deleted)
        showError(deleted.error().message());
}

void ReceiptsView::reversePayment(Payment& payment)
{
    // The correcting entry is given the present moment, not the date of the payment it corrects.
    if (auto reversed = ClosureActions::correctPayment(payment, Instant::now(), m_context); !reversed)
        showError(reversed.error().message());
}

void ReceiptsView::openDocument(const Document& document)
{
    openDocument(kind(document), document.id());
}

void ReceiptsView::openDocument(DocumentKind kind, const QUuid& id)
{
    if (!m_navigation) return;
    // Only quotes have their own section here; every other kind opens among the invoices.
    const AppSection section = kind == DocumentKind::quote ? AppSection::quotes : AppSection::invoices;
    // The section is switched before the selection is set, and only if it differs. Without a
    // navigation object, the call does nothing.
    if (m_navigation->section() != section) m_navigation->setSection(section);
    m_navigation->setSelectedDocumentID(id);
}

} // namespace tavolin
