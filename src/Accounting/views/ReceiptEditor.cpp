/*
 * Edits one receipt directly in its Payment: each field writes its value as the user changes it,
 * then refresh() updates the header, the VAT split, the late-entry note and the save button. A
 * chosen invoice is the exception, held in m_invoiceID until save() applies it. The closure ledger
 * is read once at opening and decides whether the sheet is locked, with its fields disabled. The
 * open invoices may arrive from a worker thread after the sheet is built. save(), close() and
 * reverse() end the sheet only once their work has succeeded.
 */
#include "Accounting/views/ReceiptEditor.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/Detail/RecurringEntry.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Shell/BrandPicker.h"
#include "Shell/LateEntryNote.h"
#include "Shell/LockedPieceBanner.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"
#include "UI/AutoSave.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {
// Used when the sheet is built and again when offerInvoices() shortens it.
constexpr int sheetWidth = 600;

// The sheets' reading of the open invoices runs here, not on the worker pool: a sheet open for typing
// must not wait behind the program's long reads (a whole-store pass) for its suggestions.
Q_GLOBAL_STATIC(QThreadPool, invoiceReading)

QLineEdit* lineField(const QString& text, const QString& placeholder)
{
    auto* field = new QLineEdit(text);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setFont(styleFont(13));
    return field;
}

QList<PremiumPicker::Option> methodOptions()
{
    // The raw value is the key that comes back when an option is chosen; PaymentFields::method()
    // turns it into a method again.
    QList<PremiumPicker::Option> options;
    for (PaymentMethod method : allCases<PaymentMethod>())
        options.append({rawValue(method), label(method)});
    return options;
}

// The rates offered, and "not known" while the receipt holds no rate: opening an older receipt chooses
// none for it.
QList<PremiumPicker::Option> rateOptions(const QList<qint64>& rates, const std::optional<qint64>& current)
{
    // A rate the receipt already holds stays selectable even if it is not among those offered.
    // With 2000 and 1000 offered, a receipt at 550 gets 2000, 1000 and 550; one at 1000 gets just
    // the two; one without a rate gets the two and the entry for no rate.
    QList<PremiumPicker::Option> options;
    for (const qint64 rate : rates)
        options.append({rate, ReceiptsBook::vatRateLabel(rate)});
    if (current && !rates.contains(*current)) options.append({*current, ReceiptsBook::vatRateLabel(current)});
    if (!current) options.append({QVariant(), ReceiptsBook::vatRateLabel(std::nullopt)});
    return options;
}
} // namespace

// Builds the sheet in the order its parts depend on each other: the lock, then the invoices and
// rates that set the height, then the fields, and at the end the baseline and the first refresh().
// Fields get their starting value before they are connected, so filling them in does not count as
// an edit.
ReceiptEditor::ReceiptEditor(Payment& payment, bool createdHere, StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_payment(payment)
    , m_context(context)
    , m_createdHere(createdHere)
    , m_ledger(closureLedger(context))
    , m_locked(tavolin::isLocked(m_ledger, payment))
{
    setObjectName(QStringLiteral("receiptEditor"));
    new AutoSave(*this, [this] { autoSave(); });
    // The open invoices come from the documents' list entries. While the context holds no document,
    // a worker reads them from the store file: making and decoding every document, or even reading
    // the lists' entries of a large file, would freeze the window as the sheet opens.
    // A locked receipt is linked to no invoice: it lists none.
    m_listing = !m_locked && context.revision(Document::staticKind) == 0;
    // With documents already in the context, the entries are read at once on this thread.
    if (!m_listing && !m_locked)
        m_openInvoices = ReceiptsBook::openEuroInvoices(ListedDocumentReader::of(context).read());
    // While the worker is still reading, the field is built on the chance that invoices come;
    // offerInvoices() hides it if there are none.
    const bool offersInvoices = m_listing || !m_openInvoices.isEmpty();
    // A VAT-registered company's receipt without invoice holds the VAT of a rate chosen on it.
    const QList<qint64> rates = ReceiptsBook::vatRates(RegisterCompany::of(context));
    // Each optional block adds its height. An unlocked sheet with the invoice field and VAT rates
    // measures 510 + 0 + 70 = 580. If no invoice is then found, offerInvoices() takes off 70 and
    // leaves 510, the same as the 440 + 0 + 70 of a sheet built without the field.
    m_height = (offersInvoices ? 510 : 440) + (m_locked ? 90 : 0) + (rates.isEmpty() ? 0 : 70);
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, m_height));
    Environment::setNarrow(this, false);
    Environment::setHeaderInNavigationBar(this, false);

    // Set before rebuildHeader(), which inserts the header at the top of this column and creates
    // the m_save that refresh() needs.
    m_column = column;
    rebuildHeader();

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 22, 22, 22);
    body->setSpacing(14);
    column->addLayout(body, 1);

    if (m_locked) {
        if (const auto closure = lockingClosure(m_ledger, payment)) {
            // A receipt is reversed once: once cancelled, the banner says by which entry.
            if (const Payment* reverseEntry = ClosureActions::reversal(payment, m_context.fetch<Payment>())) {
                const QString detail = L("Annulée par l'écriture inverse du %1 (%2).")
                                           .arg(numericDayText(Calendar::current().day(reverseEntry->date())),
                                               NumberFormats::currencyText(reverseEntry->amountCents(),
                                                   QStringLiteral("EUR"), AppLanguage::current().locale()));
                body->addWidget(new LockedPieceBanner(*closure, detail, {}));
            } else {
                auto* correct = new QPushButton(QIcon(), L("Corriger par une écriture inverse"));
                PremiumButtonStyle::apply(correct, Palette::violet(), true);
                // m_reversal is assigned further down, after this button is made; the click reads
                // it later, when it exists.
                connect(correct, &QPushButton::clicked, this, [this] { m_reversal->setPresented(true); });
                body->addWidget(new LockedPieceBanner(*closure, std::nullopt, {correct}));
            }
        }
    }
    // Only a locked receipt is reversed; its prompt names the invoice, which would make every document.
    if (m_locked)
        m_reversal = premiumAlert(this, L("Corriger par une écriture inverse ?"),
            ReceiptsBook::reverseEntryPrompt(payment), L("Créer l'écriture inverse"), false,
            QStringLiteral("arrow.uturn.backward.circle.fill"), true, [this] { reverse(); });

    auto* fields = new QWidget;
    auto* fieldColumn = new QVBoxLayout(fields);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->setSpacing(14);
    if (offersInvoices) {
        QList<PremiumPicker::Option> options{
            {QVariant(), L("Aucune (recette sans facture)")}, PremiumPicker::divider()};
        for (const ListedDocument* invoice : std::as_const(m_openInvoices))
            options.append({invoice->id, ReceiptsBook::invoiceOptionLabel(*invoice)});
        // The invalid value stands for no invoice, and selectInvoice() receives it as an empty
        // optional.
        m_invoicePicker
            = new PremiumPicker(QVariant(), L("Aucune (recette sans facture)"), false, std::nullopt, options);
        connect(m_invoicePicker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
            selectInvoice(value.isValid() ? std::optional(value.toUuid()) : std::nullopt);
        });
        m_invoiceBox = new PremiumFieldBox(L("Facture réglée par cette recette"),
            QStringLiteral("doc.richtext"), Palette::green(), m_invoicePicker);
        fieldColumn->addWidget(m_invoiceBox);
    }
    if (m_listing) {
        using Rows = std::shared_ptr<const std::vector<ListedDocument>>;
        // Owned by the sheet: if the sheet is deleted before the reading ends, the watcher goes
        // with it and the handler below does not run on a dead sheet.
        auto* job = new QFutureWatcher<Rows>(this);
        connect(job, &QFutureWatcherBase::finished, this, [this, job] {
            m_listing = false;
            // Kept by the sheet because m_openInvoices will point into these rows. Its presence
            // also tells selectedInvoice() that the entries did not come from the context's
            // reader.
            m_fileDocuments = job->result();
            job->deleteLater();
            // A null result means the worker got no documents from the file; the entries are then
            // read through the context, on this thread.
            if (!m_fileDocuments)
                return offerInvoices(
                    ReceiptsBook::openEuroInvoices(ListedDocumentReader::of(m_context).read()));
            QList<const ListedDocument*> documents;
            documents.reserve(qsizetype(m_fileDocuments->size()));
            for (const ListedDocument& document : *m_fileDocuments)
                documents.append(&document);
            offerInvoices(ReceiptsBook::openEuroInvoices(documents));
        });
        // The future is set after the connection, so even a reading that ends at once is reported.
        // The task takes copies of the path and the calendar and opens its own reader: it touches
        // neither the sheet nor the context, and may finish after the sheet is gone.
        job->setFuture(QtConcurrent::run(
            invoiceReading(), [path = context.path(), calendar = Calendar::current()]() -> Rows {
                StoreReader reader(path);
                reader.begin();
                std::optional<StoredDocuments> stored = readStoredDocuments(reader, calendar);
                if (!stored) return nullptr;
                return std::make_shared<const std::vector<ListedDocument>>(std::move(stored->rows));
            }));
    }
    m_nature = lineField(payment.label(), L("Ex. : Ventes App Store — octobre 2026"));
    // textEdited is emitted for the user's typing and not for setText(), so only real edits reach
    // the payment.
    connect(m_nature, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_payment.setLabel(text);
        refresh();
    });
    fieldColumn->addWidget(new PremiumFieldBox(
        L("Nature de la recette"), QStringLiteral("text.quote"), Palette::pink(), m_nature));

    auto* amountRow = new AdaptiveStack(12, Qt::AlignVCenter);
    m_amount = new AmountField(plainAmountText(0, AppLanguage::current().locale()), payment.amountCents());
    connect(m_amount, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_payment.setAmountCents(cents);
        // What a shop stated held for the amount it stated.
        m_payment.setVatCents(std::nullopt);
        refresh();
    });
    amountRow->addWidget(new PremiumFieldBox(L("Montant encaissé (€) — négatif pour un remboursement"),
        QStringLiteral("eurosign"), Palette::green(), m_amount));
    m_date = new DateField(Calendar::current().day(payment.date()));
    m_date->setCalendarPopup(true);
    connect(m_date, &QDateEdit::userDateChanged, this, &ReceiptEditor::dateChanged);
    amountRow->addWidget(
        new PremiumFieldBox(L("Date d'encaissement"), QStringLiteral("calendar"), Palette::blue(), m_date));
    fieldColumn->addWidget(amountRow);

    // The date given here is only a start: refresh() sets the booking date and decides whether the
    // note shows.
    m_lateNote = new LateEntryNote(payment.date());
    fieldColumn->addWidget(m_lateNote);

    // A new receipt starts at the company's default rate.
    if (!rates.isEmpty()) {
        // Set before the baseline is captured, so this default alone does not count as a change
        // and does not enable the save button.
        if (createdHere && !m_payment.vatRateBP() && !m_locked) m_payment.setVatRateBP(rates.first());
        // Read after the default is in place, so the picker opens on it.
        const std::optional<qint64> rate = m_payment.vatRateBP();
        m_vatPicker = new PremiumPicker(rate ? QVariant(*rate) : QVariant(), ReceiptsBook::vatRateLabel(rate),
            false, std::nullopt, rateOptions(rates, rate));
        connect(m_vatPicker, &PremiumPicker::selectionChanged, this, &ReceiptEditor::rateChosen);
        m_vatSplit = makeLabel(QString(), 12.5, QFont::Medium, Palette::secondary());
        auto* vatRow = new AdaptiveStack(12, Qt::AlignVCenter);
        vatRow->addWidget(
            new PremiumFieldBox(L("TVA"), QStringLiteral("percent"), Palette::indigo(), m_vatPicker));
        vatRow->addWidget(m_vatSplit);
        // Without rates, m_vatRow and m_vatSplit both stay null; refresh() and vatSplitText() test
        // for that.
        m_vatRow = vatRow;
        fieldColumn->addWidget(vatRow);
    }

    auto* payerRow = new AdaptiveStack(12, Qt::AlignVCenter);
    m_payer = lineField(payment.payerName(), L("Ex. : Apple Distribution International"));
    connect(m_payer, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_payment.setPayerName(text);
        refresh();
    });
    payerRow->addWidget(
        new PremiumFieldBox(L("Payeur"), QStringLiteral("person.fill"), Palette::teal(), m_payer));
    auto* methodPicker = new PremiumPicker(
        rawValue(method(payment)), label(method(payment)), false, std::nullopt, methodOptions());
    connect(
        methodPicker, &PremiumPicker::selectionChanged, this, [this, methodPicker](const QVariant& value) {
            const PaymentMethod chosen = PaymentFields::method(value.toString());
            setMethod(m_payment, chosen);
            methodPicker->setLabel(label(chosen));
            refresh();
        });
    payerRow->addWidget(
        new PremiumFieldBox(L("Mode"), QStringLiteral("creditcard.fill"), Palette::indigo(), methodPicker));
    fieldColumn->addWidget(payerRow);

    auto* referenceRow = new AdaptiveStack(12, Qt::AlignVCenter);
    m_reference = lineField(payment.reference(), L("N° de relevé, de versement…"));
    connect(m_reference, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_payment.setReference(text);
        refresh();
    });
    referenceRow->addWidget(new PremiumFieldBox(
        L("Référence de la pièce"), QStringLiteral("number"), Palette::orange(), m_reference));
    // With fewer than two active brands there is nothing to choose: the field is not made and
    // m_brandBox stays null.
    if (activeBrands(context.fetch<Brand>()).size() >= 2) {
        auto* brands = new BrandPicker(
            context, [this] { return m_payment.brandID(); },
            [this](const std::optional<QUuid>& id) {
                m_payment.setBrandID(id);
                refresh();
            },
            true);
        m_brandBox = new RegularWidth(190,
            new PremiumFieldBox(L("Marque"), QStringLiteral("rectangle.stack.badge.person.crop.fill"),
                Palette::pink(), brands));
        referenceRow->addWidget(m_brandBox);
    }
    fieldColumn->addWidget(referenceRow);
    // One switch disables all the fields of a locked receipt. The banner sits outside this widget,
    // so its button for the reverse entry still works.
    fields->setEnabled(!m_locked);
    if (m_invoicePicker) m_invoicePicker->setEnabled(!m_locked);
    body->addWidget(fields);

    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->hide();
    body->addWidget(m_error);
    body->addStretch(1);
    // Captured after the defaults and before refresh(), whose canSave() compares against it.
    m_baseline.capture(snapshot());
    refresh();
}

// Holds the values whose change makes the receipt worth saving. A field added to the sheet must be
// added here too, or editing it alone would leave the save button disabled. An absent brand,
// invoice or rate becomes an invalid value, so having no rate stays distinct from a rate of 0.
QVariantList ReceiptEditor::snapshot() const
{
    return {m_payment.label(), m_payment.amountCents(), m_payment.date().secondsSinceReference,
        m_payment.methodRaw(), m_payment.payerName(), m_payment.reference(),
        m_payment.brandID() ? QVariant(*m_payment.brandID()) : QVariant(),
        m_invoiceID ? QVariant(*m_invoiceID) : QVariant(),
        m_payment.vatRateBP() ? QVariant(*m_payment.vatRateBP()) : QVariant()};
}

// Empty for a company without rates, as the label was then never made.
QString ReceiptEditor::vatSplitText() const
{
    return m_vatSplit ? m_vatSplit->text() : QString();
}

void ReceiptEditor::rateChosen(const QVariant& value)
{
    const std::optional<qint64> rate = value.isValid() ? std::optional(value.toLongLong()) : std::nullopt;
    // Choosing the rate already held must not reach the lines below, which drop the VAT amount. A
    // receipt at 2000 with a stated VAT keeps it when 2000 is chosen again and loses it when 1000
    // is chosen, since the amount went with the old rate.
    if (rate == m_payment.vatRateBP()) return;
    m_payment.setVatRateBP(rate);
    m_payment.setVatCents(std::nullopt);
    m_vatPicker->setSelection(value);
    m_vatPicker->setLabel(ReceiptsBook::vatRateLabel(rate));
    refresh();
}

// Saving needs an unlocked receipt, a change since the opening and an amount other than zero:
// -1500 passes, as a refund, and 0 does not. A nature is required unless an invoice is chosen.
bool ReceiptEditor::canSave() const
{
    return !m_locked && m_baseline.isChanged(snapshot()) && m_payment.amountCents() != 0
        && (!m_payment.label().isEmpty() || selectedEntry());
}

// Takes the worker's result into a sheet that is already built. The picker held only the entry for
// no invoice until now, so its options are replaced as a whole.
void ReceiptEditor::offerInvoices(QList<const ListedDocument*> open)
{
    m_openInvoices = std::move(open);
    if (!m_invoicePicker) return;
    QList<PremiumPicker::Option> options{
        {QVariant(), L("Aucune (recette sans facture)")}, PremiumPicker::divider()};
    for (const ListedDocument* invoice : std::as_const(m_openInvoices))
        options.append({invoice->id, ReceiptsBook::invoiceOptionLabel(*invoice)});
    m_invoicePicker->setOptions(options);
    // With nothing to offer, the field goes and so does the height counted for it in the
    // constructor. The sheet has a fixed size, so it would not shrink by itself.
    if (m_openInvoices.isEmpty()) {
        m_invoiceBox->hide();
        m_height -= 70;
        setFixedSize(sheetWidth, m_height);
    }
}

// Looks the chosen identifier up among the offered entries. The result points to a row owned
// elsewhere, and is null both when nothing is chosen and when the identifier is not in the list.
const ListedDocument* ReceiptEditor::selectedEntry() const
{
    if (!m_invoiceID) return nullptr;
    for (const ListedDocument* invoice : m_openInvoices)
        if (invoice->id == *m_invoiceID) return invoice;
    return nullptr;
}

// Finds the document behind the chosen entry. save() asks for it, not the choice itself, because
// fetching makes the documents that the sheet avoids loading when it opens. Null means that
// nothing is chosen or that the document is gone.
Document* ReceiptEditor::selectedInvoice() const
{
    const ListedDocument* entry = selectedEntry();
    if (!entry) return nullptr;
    if (!m_fileDocuments) return ListedDocumentReader::of(m_context).documentOf(*entry);
    // An entry of the sheet's own reading: its document is found by its identifier.
    for (Document* document : m_context.fetch<Document>())
        if (document->id() == entry->id) return document;
    return nullptr;
}

// Records the choice without touching the payment or the invoice; the link waits for save(). The
// refresh() at the end fits the brand field and the VAT row to it, as a payment of an invoice
// shows neither.
void ReceiptEditor::selectInvoice(const std::optional<QUuid>& id)
{
    m_invoiceID = id;
    if (m_invoicePicker) {
        m_invoicePicker->setSelection(id ? QVariant(*id) : QVariant());
        const ListedDocument* invoice = selectedEntry();
        m_invoicePicker->setLabel(
            invoice ? ReceiptsBook::invoiceOptionLabel(*invoice) : L("Aucune (recette sans facture)"));
    }
    refresh();
}

QString ReceiptEditor::errorText() const
{
    // A hidden label means that no error has been shown, whatever text it holds.
    return m_error->isHidden() ? QString() : m_error->text();
}

void ReceiptEditor::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

void ReceiptEditor::dateChanged(const QDate& day)
{
    // The new day is written first: the restamp and the late-entry note in refresh() both judge
    // the payment by the date it now holds.
    m_payment.setDate(RecurringEntry::onDay(m_payment.date(), day));
    if (!m_locked) restampIfLocked(m_ledger, m_payment, Instant::now());
    refresh();
}

// Makes a header with new buttons, at the top of the column the first time and in place of the old
// one afterwards. m_save then points to a new button, so its enabled state must be set again after
// each call.
void ReceiptEditor::rebuildHeader()
{
    // The header's chip tells a payment of an invoice from a receipt without one.
    const ListedDocument* invoice = selectedEntry();
    m_save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(m_save);
    auto* closeButton = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(m_save, &QAbstractButton::clicked, this, &ReceiptEditor::save);
    connect(closeButton, &QAbstractButton::clicked, this, &ReceiptEditor::close);
    auto* header = invoice
        ? new PremiumHeader(L("Paiement d'une facture"),
            L("Reliée à la facture %1").arg(DocumentFields::displayNumber(invoice->number)),
            QStringLiteral("doc.richtext"), Palette::green(), {m_save, closeButton})
        : new PremiumHeader(L("Recette sans facture"), L("Ventes en ligne, remboursements…"),
            QStringLiteral("bag.fill"), Palette::pink(), {m_save, closeButton});
    if (m_header) {
        // replaceWidget() hands back the old header's layout item, which the caller must free;
        // this does not delete the widget itself.
        delete m_column->replaceWidget(m_header, header);
        m_header->hide();
        // Deletion waits for the event loop, so the old header and its buttons outlive the event
        // in progress; it is already hidden meanwhile.
        m_header->deleteLater();
        header->show();
    } else {
        m_column->insertWidget(0, header);
    }
    m_header = header;
    m_headerShowsInvoice = invoice != nullptr;
}

// Fits the dependent parts to the payment and the chosen invoice; the field handlers end here. The
// header comes first, because rebuilding it replaces the m_save that is enabled or disabled below.
void ReceiptEditor::refresh()
{
    const ListedDocument* invoice = selectedEntry();
    if ((invoice != nullptr) != m_headerShowsInvoice) rebuildHeader();
    m_nature->setPlaceholderText(
        invoice ? L("Facultatif : libellé de la facture") : L("Ex. : Ventes App Store — octobre 2026"));
    if (m_brandBox) m_brandBox->setVisible(!invoice);
    // A payment of an invoice holds the invoice's VAT.
    if (m_vatRow) {
        m_vatRow->setVisible(!invoice);
        m_vatSplit->setText(ReceiptsBook::vatSplit(m_payment));
    }
    m_save->setEnabled(canSave());
    // A locked receipt is given no booking date, which hides the note; otherwise the note shows
    // only if lateEntryDate() returns a date.
    const std::optional<Instant> booking = m_locked ? std::nullopt : lateEntryDate(m_ledger, m_payment);
    if (booking) m_lateNote->setBookingDate(*booking);
    m_lateNote->setVisible(booking.has_value());
}

// Writes the receipt by one of two routes: linkPayment() when an invoice is chosen, a save of the
// context when none is. A failure shows its message and leaves the sheet open with what was typed.
void ReceiptEditor::save()
{
    // The button's state is not relied on: the rule is tested again at the moment of saving.
    if (!canSave()) return;
    if (!m_locked) restampIfLocked(m_ledger, m_payment, Instant::now());
    if (selectedEntry()) {
        Document* invoice = selectedInvoice();
        // Deleted elsewhere since the sheet opened: saving without it would drop the user's choice.
        if (!invoice) {
            showError(L("Cette facture a été supprimée entre-temps : choisissez-en une autre."));
            return;
        }
        if (auto linked = DocumentWorkflow::linkPayment(m_payment, *invoice, m_context); !linked) {
            showError(linked.error().message());
            return;
        }
    } else if (auto saved = m_context.save(); !saved) {
        showError(message(saved.error()));
        return;
    }
    accept();
}

// Run by the AutoSave made in the constructor. It does not capture the baseline again, so changes
// already written this way still leave the save button enabled.
void ReceiptEditor::autoSave()
{
    // The typed fields, as the close would keep them. Never a link to an invoice: that changes the
    // invoice, which only "Enregistrer" does, so a receipt waiting for its invoice is written with it.
    // Nothing of a new receipt that the close would take out.
    if (m_locked || m_invoiceID || !m_context.hasChanges()) return;
    // Stricter than close(): a new receipt of 1200 cents without a nature is not written here, yet
    // close() keeps it because it is not blank.
    if (m_createdHere && (m_payment.amountCents() == 0 || m_payment.label().isEmpty())) return;
    restampIfLocked(m_ledger, m_payment, Instant::now());
    if (auto saved = m_context.save(); !saved) showError(message(saved.error()));
}

void ReceiptEditor::close()
{
    // Only what this opening made goes away, and only while the user has typed nothing into it: an
    // amount without a nature is kept as typed. A receipt that existed before keeps what it holds. The
    // date and the method always hold a value; a chosen invoice is applied only by "Enregistrer".
    StoreContext::ChangeScope scope(m_context);
    const bool blank = m_payment.amountCents() == 0 && m_payment.label().isEmpty()
        && m_payment.payerName().isEmpty() && m_payment.reference().isEmpty() && !m_payment.brandID();
    // All three conditions must hold. A new receipt with only a payer typed is not blank, so it is
    // saved and stays.
    const bool removes = !m_locked && m_createdHere && blank;
    // Done inside the scope, so that the rollback after a failed save can bring the receipt back.
    if (removes) m_context.remove(&m_payment);
    if (auto saved = m_context.save(); !saved) {
        scope.rollback(); // the receipt stays, with the sheet, until a save goes through
        showError(message(saved.error()));
        return;
    }
    scope.commit(); // a save with nothing to write leaves the scope open
    // Set only once the save has gone through, so a failed attempt does not report the receipt as
    // deleted.
    m_deleted = removes;
    // The base class is named on purpose: the sheet's own reject() calls close(), and the two
    // would call each other without end.
    QDialog::reject();
}

// QDialog sends Escape and the window's close button here. Passing them to close() gives them the
// same saving, and the same removal of a blank new receipt, as the button.
void ReceiptEditor::reject()
{
    close();
}

// Runs when the user confirms the m_reversal prompt. If correctPayment() fails, the sheet stays
// open with the reason; otherwise it ends as accepted, without passing through save() or close().
void ReceiptEditor::reverse()
{
    if (auto reversed = ClosureActions::correctPayment(m_payment, Instant::now(), m_context); !reversed) {
        showError(reversed.error().message());
        return;
    }
    accept();
}

} // namespace tavolin
