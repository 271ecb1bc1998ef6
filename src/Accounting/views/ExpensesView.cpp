/*
 * Lists the expenses of a year, a category or the bills still to pay, exports them, and opens one
 * in a sheet for editing. Everything shown is rebuilt by reload(), which runs when the store saves
 * or rolls back, when the book reader has rows ready, when a filter changes and when a sheet ends.
 * A new expense may come from the button, a file chooser, a drop or a pending navigation request.
 * A file is examined off the window's thread, becomes an expense, and its receipt may then be read
 * on a worker. That result finds its expense again by id, as the sheet may be closed by then.
 */
#include "Accounting/views/ExpensesView.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Pieces/ExpensesBookReader.h"
#include "Accounting/Registers/ReceiptFiles.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/RegisterControls.h"
#include "Accounting/views/RegisterLists.h"
#include "Documents/Rendering/TablePDF.h"
#include "Foundation/Localization.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"
#include "Model/Expense.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Drawing.h"
#include "UI/FileChoosers.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/OffThread.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {
constexpr int sideMargin = 22;

// The dashed frame drawn over the whole screen while a file is dragged over it.
class DropHighlight : public QWidget {
public:
    // The overlay lies above the whole screen, so it lets mouse events through to what is below,
    // and it stays hidden until a drag enters.
    explicit DropHighlight(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Palette::orange(), 3, Qt::CustomDashLine);
        // Qt counts dashes in pen widths: 8/3 with a pen of 3 gives dashes and gaps of 8 pixels.
        pen.setDashPattern({8.0 / 3, 8.0 / 3});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so an inset of 9.5 draws the line from 8 to 11 pixels
        // inside the edge.
        painter.drawPath(roundedPath(QRectF(rect()).adjusted(9.5, 9.5, -9.5, -9.5), 18));
    }
};

// The first option carries an invalid QVariant, which the picker's handler reads as no category
// filter. As that option leads the list, each group can have a divider above it.
QList<PremiumPicker::Option> categoryOptions(
    const RegisterCompany& company, std::optional<ExpenseCategory> keeping)
{
    QList<PremiumPicker::Option> options{{QVariant(), L("Toutes les catégories")}};
    for (const ExpenseCategoryGroup& group : expenseCategoryGroups(
             company.exists && company.legalForm == LegalForm::eiReal, !company.vatRegistered(), keeping)) {
        options.append(PremiumPicker::divider());
        for (ExpenseCategory category : group.categories)
            options.append({rawValue(category), label(category)});
    }
    return options;
}
} // namespace

ExpensesView::ExpensesView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
    , m_year(Calendar::current().day(Instant::now()).year())
{
    setObjectName(QStringLiteral("screen-expenses"));
    setAcceptDrops(true);
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_column = column;
    // Read before the category picker is made, because the options depend on the company; reload()
    // reads it again each time.
    m_company = RegisterCompany::of(context);

    m_categoryPicker = new PremiumPicker(QVariant(), L("Toutes les catégories"), true,
        QStringLiteral("line.3.horizontal.decrease.circle"), categoryOptions(m_company, std::nullopt));
    m_categoryPicker->setAccessibleName(L("Catégorie"));
    // An invalid value is the option for all categories and clears the filter.
    connect(m_categoryPicker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        setCategory(value.isValid() ? fromRaw<ExpenseCategory>(value.toString()) : std::nullopt);
    });
    m_yearSelector = new YearSelector(m_year, {});
    connect(m_yearSelector, &YearSelector::yearChanged, this, &ExpensesView::setYear);
    // The first callback exports CSV and the second PDF, through the same method.
    m_exportMenu = new ExportMenu([this] { exportFile(true); }, [this] { exportFile(false); }, false);
    auto* import = new QPushButton(L("Importer"));
    import->setObjectName(QStringLiteral("importExpense"));
    import->setIcon(
        QIcon(symbolPixmap(QStringLiteral("square.and.arrow.down.fill"), Palette::orange(), 14, 2)));
    import->setToolTip(L("Importer une facture fournisseur (Factur-X, UBL, CII) ou un justificatif"));
    PremiumButtonStyle::apply(import, Palette::orange());
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path = FileChoosers::chooseFileToOpen(this, FileKind::receipt, L("Importer"),
            L("Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff "
              "*.webp);;Tous les fichiers (*)"));
        // An empty path, as after a cancelled choice, adds nothing.
        if (!path.isEmpty()) addExpense(path);
    });
    auto* plus = new CircleIconButton(QStringLiteral("plus"), Palette::blue(), 32, L("Nouvelle dépense"));
    plus->setObjectName(QStringLiteral("newExpense"));
    connect(plus, &QAbstractButton::clicked, this, [this] { addExpense(); });
    m_header = new PremiumHeader(L("Dépenses"), QString(), QStringLiteral("cart.fill"), Palette::orange(),
        {m_categoryPicker, m_yearSelector, m_exportMenu, import, plus});
    column->addWidget(m_header);

    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->setContentsMargins(sideMargin, 0, sideMargin, 6);
    m_error->hide();
    column->addWidget(m_error);

    m_filesBeingRead = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::secondary());
    m_filesBeingRead->setObjectName(QStringLiteral("filesBeingRead"));
    m_filesBeingRead->setContentsMargins(sideMargin, 0, sideMargin, 6);
    m_filesBeingRead->hide();
    column->addWidget(m_filesBeingRead);

    // Left empty here; reload() puts the filter into it when the company keeps its books on a real
    // basis.
    m_filterRow = new QWidget;
    auto* filterLayout = new QHBoxLayout(m_filterRow);
    filterLayout->setContentsMargins(16, 0, 16, 10);
    column->addWidget(m_filterRow);

    QLabel* hint = makeWrappedLabel(
        L("Glissez un justificatif (PDF, photo) ou une facture électronique (Factur-X, UBL, CII) sur cette "
          "fenêtre : la dépense est créée, remplie si la facture est électronique."),
        11.5, QFont::Normal, Palette::secondary());
    hint->setAlignment(Qt::AlignCenter);
    hint->setContentsMargins(sideMargin, 0, sideMargin, 8);
    column->addWidget(hint);

    m_stack = new QStackedLayout;
    // In its column before its pages come, which it would otherwise show as windows of their own.
    column->addLayout(m_stack, 1);
    // The order of the pages matters, as reload() picks them by index: 0 for no expense, 1 for
    // nothing to pay, 2 for the list. The loading page comes last and is chosen by its pointer.
    m_empty
        = new EmptyStateView(L("Aucune dépense"), QString(), QStringLiteral("cart.fill"), Palette::orange());
    m_stack->addWidget(m_empty);
    m_stack->addWidget(new EmptyStateView(L("Aucune dépense à payer"),
        L("Les factures de vos fournisseurs enregistrées avant leur paiement (case « Facture à payer » de la "
          "fiche) restent ici jusqu'à leur règlement."),
        QStringLiteral("checkmark.seal.fill"), Palette::green()));
    auto* listHolder = new QWidget;
    auto* listLayout = new QVBoxLayout(listHolder);
    // The cards keep the screen's margin; the list holds the room of their focus ring.
    const int listMargin = sideMargin - RowGeometry::inset + 1;
    listLayout->setContentsMargins(listMargin, 0, listMargin, 0);
    m_list = new RegisterListView;
    m_list->setAccessibleName(L("Dépenses"));
    m_model = new ExpenseListModel(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ExpenseRowDelegate(m_list));
    connect(m_list, &RegisterListView::rowActivated, this, [this](int row, RowPart) {
        const ListedExpense* listed = m_model->listed(row);
        if (!listed) return;
        // A row read from the file is opened by its row alone; one read before a change saved
        // elsewhere may stand for an expense that is gone.
        auto* expense = listed->expense
            ? listed->expense
            : static_cast<Expense*>(m_context.entity({QStringLiteral("Expense"), listed->row}));
        if (expense) edit(*expense);
    });
    listLayout->addWidget(m_list);
    m_stack->addWidget(listHolder);
    m_loading = makeLabel(L("Chargement des dépenses…"), 13, QFont::Normal, Palette::secondary());
    m_loading->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_loading);

    m_dropOverlay = new DropHighlight(this);

    // These signals share one slot, so reload() has to cope with being called at a moment when the
    // reader has no rows.
    connect(&m_context, &StoreContext::saved, this, &ExpensesView::reload);
    connect(&m_context, &StoreContext::rolledBack, this, &ExpensesView::reload);
    connect(&ExpensesBookReader::of(m_context), &ExpensesBookReader::ready, this, &ExpensesView::reload);
    if (m_navigation) {
        connect(m_navigation, &AppNavigation::pendingRequestsChanged, this, [this] {
            consumePendingNewExpense();
            consumePendingPayablesFilter();
        });
    }
    reload();
    // A request raised before the screen existed is served once it is in its window.
    QMetaObject::invokeMethod(
        this,
        [this] {
            consumePendingNewExpense();
            consumePendingPayablesFilter();
        },
        Qt::QueuedConnection);
}

bool ExpensesView::showsPayables() const
{
    return PurchasesRegister::showsPayables(m_company, m_listFilter);
}

void ExpensesView::setYear(int year)
{
    // Choosing the same year again costs no reload.
    if (year == m_year) return;
    m_year = year;
    reload();
}

// The options are rebuilt around the chosen category before it is selected, so that the selection
// is made in the new list.
void ExpensesView::setCategory(std::optional<ExpenseCategory> category)
{
    m_category = category;
    m_categoryPicker->setOptions(categoryOptions(m_company, category));
    m_categoryPicker->setSelection(category ? QVariant(rawValue(*category)) : QVariant());
    m_categoryPicker->setLabel(category ? label(*category) : L("Toutes les catégories"));
    reload();
}

void ExpensesView::setListFilter(PurchasesRegister::ListFilter filter)
{
    m_listFilter = filter;
    reload();
}

QString ExpensesView::errorText() const
{
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // whole screen is out of view, and the text would be lost to the caller.
    return m_error->isHidden() ? QString() : m_error->text();
}

void ExpensesView::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

void ExpensesView::clearError()
{
    m_error->clear();
    m_error->hide();
}

// The cast gives null when no sheet is open, so callers have to test it.
ExpenseEditor* ExpensesView::editor() const
{
    return qobject_cast<ExpenseEditor*>(m_sheet.data());
}

void ExpensesView::showLoading()
{
    m_header->setSubtitle(L("Chargement des dépenses…"));
    m_filterRow->setVisible(false);
    m_stack->setCurrentWidget(m_loading);
}

// Rebuilds the screen from the reader's rows. The company comes first because showsPayables()
// depends on it, then the displayed rows, then the header, the years, the filter and the page. It
// can be called at any time: with no rows read yet it shows the loading page and leaves.
void ExpensesView::reload()
{
    const Calendar calendar = Calendar::current();
    const Instant now = Instant::now();
    m_company = RegisterCompany::of(m_context);
    const QList<ListedExpense>* read = ExpensesBookReader::of(m_context).rows();
    if (!read && !m_loaded) return showLoading();
    // Taking the rows copies no row, since a QList shares its data until one side changes it.
    if (read) {
        m_loaded = true;
        // The rows shown until now are freed on a worker, thousands of them.
        releaseOffThread(std::exchange(m_all, *read));
    } else {
        // The rows shown stay until the new ones are in, without the entities: those may go meanwhile.
        const auto pointsToEntity = [](const ListedExpense& listed) { return listed.expense != nullptr; };
        // The test uses const iterators, which leave the shared list alone. The loop below would
        // detach it and copy the rows, so it runs only if a pointer has to be cleared.
        if (std::any_of(m_all.cbegin(), m_all.cend(), pointsToEntity))
            for (ListedExpense& listed : m_all)
                listed.expense = nullptr;
    }
    // The const reference keeps begin() and end() below from detaching the shared list.
    const QList<ListedExpense>& all = m_all;
    const bool payables = showsPayables();
    releaseOffThread(std::exchange(
        m_displayed, PurchasesRegister::displayedExpenses(all, payables, m_year, m_category, calendar)));
    m_header->setSubtitle(PurchasesRegister::subtitle(m_displayed, payables, now, calendar));
    // The bills to pay are not tied to the chosen year, and the export names its file after that
    // year, so both controls go away with that list.
    m_yearSelector->setVisible(!payables);
    m_exportMenu->setVisible(!payables);

    // The years of the expenses (latest first), jumping from one year's start to the year before.
    QList<int> years;
    // This relies on the rows being sorted latest first. With rows from 2025, 2025 and 2023, the
    // first pass notes 2025 and a binary search for the first row before 1 January 2025 lands on
    // the 2023 row, so thousands of rows cost a few searches per year.
    for (auto at = all.begin(); at != all.end();) {
        const int year = calendar.day(at->entry.date).year();
        years.append(year);
        const Instant start = calendar.startOfDay(QDate(year, 1, 1));
        const auto next = std::partition_point(
            at, all.end(), [&start](const ListedExpense& listed) { return !(listed.entry.date < start); });
        // If the search does not move, one row is stepped over, so the loop always ends.
        at = next == at ? std::next(at) : next;
    }
    // Also when the year was set by the program rather than chosen in the selector.
    if (years != m_years || m_yearSelector->year() != m_year) {
        m_years = years;
        m_yearSelector->setYears(m_year, years);
    }

    m_filterRow->setVisible(m_company.realBasis());
    if (m_company.realBasis()) {
        const qsizetype toPay = PurchasesRegister::payableExpenses(all).size();
        const QString toPayText = PurchasesRegister::toPayLabel(toPay);
        // The control is made again only when its count text or its selection is out of date. The
        // text it was built with is kept in the "toPay" property for this comparison.
        if (!m_filter || m_filter->property("toPay").toString() != toPayText
            || m_filter->selection().toInt() != int(m_listFilter)) {
            delete m_filter;
            m_filter = new PremiumSegmented(int(m_listFilter),
                {{int(PurchasesRegister::ListFilter::all), L("Toutes")},
                    {int(PurchasesRegister::ListFilter::toPay), toPayText}},
                Palette::orange(), false);
            m_filter->setProperty("toPay", toPayText);
            nameField(m_filter, L("Dépenses affichées"));
            connect(m_filter, &PremiumSegmented::selectionChanged, this, [this](const QVariant& value) {
                // Queued because setListFilter() leads to reload(), which may delete this very
                // control. Run directly, the deletion would happen while the control is still
                // emitting its signal.
                QMetaObject::invokeMethod(
                    this, [this, value] { setListFilter(PurchasesRegister::ListFilter(value.toInt())); },
                    Qt::QueuedConnection);
            });
            m_filterRow->layout()->addWidget(m_filter);
        }
    }

    m_empty->setMessage(!m_company.exists || m_company.legalForm == LegalForm::ei
            ? L("En micro-entreprise, les dépenses ne réduisent pas les cotisations, mais leur suivi reste "
                "utile (et le registre des achats peut être demandé).")
            : L("Notez chaque dépense avec son justificatif : votre comptabilité et le registre des achats "
                "s'en servent."));
    // The rows go to the model together with the ledger, the frequencies and the capitalised
    // expenses looked up in the same pass, so what it draws belongs to one state of the store.
    m_model->setRows(m_displayed, closureLedger(m_context), PurchasesRegister::frequencies(m_context),
        PurchasesRegister::capitalisedExpenses(m_context), now);
    m_stack->setCurrentIndex(m_displayed.isEmpty() ? (payables ? 1 : 0) : 2);
}

// Exports what m_displayed holds, so a category filter narrows the file too. If the table or the
// PDF cannot be made, the error is shown and nothing is handed to the export centre.
void ExpensesView::exportFile(bool csv)
{
    // The file holds the year's expenses, never the empty list shown while they are read.
    if (!m_loaded) {
        ExpensesBookReader::of(m_context).wait();
        // wait() only brings the rows in; m_displayed is still empty until reload() has run.
        reload();
    }
    const QString baseName = PurchasesRegister::exportBaseName(m_company, m_year);
    QList<ExpenseEntry> entries;
    for (const ListedExpense& listed : std::as_const(m_displayed))
        entries.append(listed.entry);
    // Holds until the method returns, so the file is written in French whatever the language of
    // the screen. It must stay above the calls that build the file.
    AppLanguage::Override french(AppLanguage::french);
    if (csv) {
        ExportCenter::exportData(
            Registers::expensesCSV(entries), baseName + QStringLiteral(".csv"), QStringLiteral("csv"));
        return;
    }
    const auto table
        = Registers::expensesReportTable(entries, baseName, QStringLiteral("Dépenses classées par date"));
    if (!table) return showError(message(table.error()));
    const auto pdf = TablePDF::render(*table, m_company.legalName);
    if (!pdf) return showError(message(pdf.error()));
    ExportCenter::exportData(*pdf, baseName + QStringLiteral(".pdf"), QStringLiteral("pdf"));
}

QString ExpensesView::readingText() const
{
    return m_filesBeingRead->isHidden() ? QString() : m_filesBeingRead->text();
}

// Without a path a blank expense is added at once. With one, the file is examined first and the
// expense comes later, so the caller must not expect it on return.
void ExpensesView::addExpense(const std::optional<QString>& path)
{
    if (!path) return addExamined(std::nullopt);
    // The absolute path is the key, so the same file given by two relative paths counts once. A
    // second request is ignored while the first is being examined; afterwards the file may be
    // added again.
    const QString file = QFileInfo(*path).absoluteFilePath();
    if (m_examining.contains(file)) return;
    m_examining.append(file);
    refreshFilesBeingRead();
    // A large PDF is parsed and a phone's photo decoded whole: the window goes on answering meanwhile.
    runOffThread(
        this, [file] { return ExpenseImport::examine(file); },
        [this, file](const ExpenseImport::File& examined) {
            m_examining.removeOne(file);
            refreshFilesBeingRead();
            // A screen left meanwhile opens no expense behind the user's back.
            if (isVisible()) addExamined(examined);
            // Sent even when the screen was left and no expense was added: it reports the end of
            // the examination, not its success.
            Q_EMIT fileExamined();
        });
}

void ExpensesView::refreshFilesBeingRead()
{
    // Names the file added last. With a.pdf then b.pdf in progress it shows b.pdf, and once that
    // is done it goes back to a.pdf; the cursor returns to normal when none is left.
    if (m_examining.isEmpty()) {
        m_filesBeingRead->hide();
        unsetCursor();
        return;
    }
    m_filesBeingRead->setText(L("Lecture de « %1 »…").arg(QFileInfo(m_examining.last()).fileName()));
    m_filesBeingRead->show();
    setCursor(Qt::BusyCursor);
}

// The error and the expense are independent: an outcome may carry both, and then the message shows
// and the sheet still opens.
void ExpensesView::addExamined(const std::optional<ExpenseImport::File>& file)
{
    const ExpenseImport::Outcome outcome = ExpenseImport::addExpense(
        m_context, file, m_company, showsPayables(), Instant::now(), Calendar::current());
    if (outcome.error)
        showError(*outcome.error);
    else if (outcome.clearsError)
        clearError();
    if (!outcome.expense) return;
    edit(*outcome.expense, outcome.created);
    // Started after edit(), whose sheet opens without blocking, so a note about the reading can
    // find the sheet already there.
    if (outcome.toRead) startReading(outcome.expense->id(), *outcome.toRead);
}

// Reads the receipt on a worker and counts the readings in progress. The watcher is a child of
// this screen, so if the screen is destroyed the handler no longer runs.
void ExpensesView::startReading(const QUuid& expenseID, const QByteArray& bytes)
{
    ++m_readings;
    using Result = std::expected<std::optional<ReceiptReader::Reading>, ReceiptReader::ReadingError>;
    auto* watcher = new QFutureWatcher<Result>(this);
    // Connected before setFuture(), so that even a very quick reading cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, expenseID] {
        --m_readings;
        const Result reading = watcher->result();
        watcher->deleteLater();
        if (!reading) {
            // The receipt stays with the expense; what could not be read is said where the user looks.
            const QString note = ReceiptReader::message(reading.error());
            // The user may have closed the sheet or opened another expense meanwhile. The note
            // goes into the sheet only when the ids match, otherwise into the screen's own error
            // line.
            ExpenseEditor* open = editor();
            if (open && open->expense().id() == expenseID)
                open->showReadingNote(note);
            else
                showError(note);
        } else if (*reading) {
            // Reached only when the reading found something. An empty result is not an error:
            // nothing is applied and nothing is said, but readingApplied is still sent.
            const auto applied = ExpenseImport::applyReading(m_context, expenseID, **reading, m_company);
            if (!applied) showError(message(applied.error()));
        }
        Q_EMIT readingApplied();
    });
    // Only bytes cross to the worker; the expense is found again by its id when the reading lands.
    watcher->setFuture(runOnWorker([bytes] { return ReceiptReader::read(bytes); }));
}

// Keeps one sheet at a time by closing the one before. The sheet holds a reference to the expense,
// so the entity has to outlive it.
void ExpensesView::edit(Expense& expense, bool createdHere)
{
    if (m_sheet) m_sheet->close();
    auto* sheet = new ExpenseEditor(expense, createdHere, m_context, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, &ExpensesView::reload);
    connect(sheet, &ExpenseEditor::openRequested, this, [this, sheet](Expense* other) {
        // This drops the finished connection as well, so accept() does not trigger a reload
        // between the two sheets. The list is reloaded when the second one ends.
        sheet->disconnect(this);
        sheet->accept();
        edit(*other);
    });
    m_sheet = sheet;
    // open() shows the sheet as a window-modal dialog and returns at once, unlike exec(), so this
    // method does not wait for the user.
    sheet->open();
}

void ExpensesView::consumePendingNewExpense()
{
    if (!m_navigation || !m_navigation->pendingNewExpense()) return;
    // Cleared before acting, so that a further pendingRequestsChanged cannot serve the same
    // request twice.
    m_navigation->setPendingNewExpense(false);
    addExpense();
}

void ExpensesView::consumePendingPayablesFilter()
{
    if (!m_navigation || !m_navigation->pendingPayablesFilter()) return;
    // The request is used up even when the company has no list of bills to pay; the filter then
    // stays as it was.
    m_navigation->setPendingPayablesFilter(false);
    if (m_company.realBasis()) setListFilter(PurchasesRegister::ListFilter::toPay);
}

void ExpensesView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls()) return;
    // One address that is not a local file refuses the whole drag: it is not accepted and no frame
    // appears.
    for (const QUrl& url : event->mimeData()->urls())
        if (!url.isLocalFile()) return;
    event->acceptProposedAction();
    m_dropTargeted = true;
    m_dropOverlay->raise();
    m_dropOverlay->show();
}

void ExpensesView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropTargeted = false;
    m_dropOverlay->hide();
    QWidget::dragLeaveEvent(event);
}

void ExpensesView::dropEvent(QDropEvent* event)
{
    // A drop is not followed by a drag leave event, so the frame is taken away here too.
    m_dropTargeted = false;
    m_dropOverlay->hide();
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    // Only the first file: one expense per drop.
    const QString path = urls.first().toLocalFile();
    // Queued so that the drop is finished, and the program the file came from released, before any
    // work on the file starts.
    QMetaObject::invokeMethod(
        this, [this, path] { addExpense(path); }, Qt::QueuedConnection);
}

void ExpensesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The overlay is in no layout, so it has to follow the size of the screen by hand.
    m_dropOverlay->setGeometry(rect());
}

} // namespace tavolin
