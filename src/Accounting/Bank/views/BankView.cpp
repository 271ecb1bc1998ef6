/*
 * Shows the imported bank movements through two filters, processing state and account, and runs
 * statement imports without blocking the window. reload() rereads movements and profiles, derives
 * account names, badges and the count to process, then ends in rebuildStrip() and showRows(); a
 * filter change reuses the movements already read. An import goes through runImport() to a worker
 * and comes back on the context's thread to finishImport(), which reports the result or asks for
 * the columns and starts a second import. m_importing keeps a single import running at a time, and
 * the account name kept in the defaults decides where the lines are filed.
 */
#include "Accounting/Bank/views/BankView.h"

#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankAccountStrip.h"
#include "Accounting/Bank/views/BankBadgeView.h"
#include "Accounting/Bank/views/BankColumnMappingSheet.h"
#include "Accounting/Bank/views/BankMovementList.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/FileChoosers.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/WindowProbe.h"
#include "UI/WindowSearchField.h"

#include <QAbstractButton>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {

constexpr int sideInset = 16;
constexpr int accountFieldWidth = 170;

// The header's badge: a button that opens the bank details of the account statements are filed under.
class BadgeButton : public QAbstractButton {
public:
    explicit BadgeButton(BankBadgeView* badge)
    {
        // The layout makes the badge a child of the button, and sizeHint() takes the layout's size
        // because a bare QAbstractButton knows nothing of its content.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(badge);
        pointingHandCursor(this, true);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // QAbstractButton leaves paintEvent pure, so it has to be defined; it stays empty because the
    // badge child paints itself.
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

// The widgets are built first and reload() runs last, since it writes to the header, the badge,
// the strip's holder, the list and the empty state without checking that they exist.
BankView::BankView(StoreContext& context, UserDefaults& defaults, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_defaults(defaults)
{
    // Both hooks are read at the moment they are used, so replacing one after construction takes
    // effect on the next click or sheet.
    pickStatementFile = [this] {
        return FileChoosers::chooseFileToOpen(this, FileKind::statement, L("Importer un relevé CSV…"),
            L("Relevés (*.csv *.tsv *.txt);;Tous les fichiers (*)"));
    };
    runSheet = [](QDialog& sheet) { sheet.exec(); };

    QVBoxLayout* column = screenColumn(this);
    m_headerBadge = new BankBadgeView(BankBadge::unknown(), 26);
    auto* badgeButton = new BadgeButton(m_headerBadge);
    badgeButton->setToolTip(L("Informations banque du compte (banque, logo)"));
    badgeButton->setAccessibleName(L("Informations banque du compte (banque, logo)"));
    connect(badgeButton, &QAbstractButton::clicked, this, [this] {
        // The sheet runs its own event loop, so it opens once the click has been fully handled.
        // The account name is read at that point, not when the button was built.
        QTimer::singleShot(0, this, [this] { editProfile(BankStatementImport::accountName(m_defaults)); });
    });
    m_accountField = new QLineEdit(BankStatementImport::accountName(m_defaults));
    m_accountField->setPlaceholderText(L("Compte"));
    m_accountField->setFixedWidth(accountFieldWidth);
    m_accountField->setFont(styleFont(12.5));
    styleRoundedField(m_accountField);
    m_accountField->setObjectName(QStringLiteral("accountName"));
    m_accountField->setAccessibleName(L("Compte"));
    // textEdited fires for typing but not for setText(), so the setText() in setAccountName() does
    // not call back into it.
    connect(m_accountField, &QLineEdit::textEdited, this, &BankView::setAccountName);
    auto* importButton = new QPushButton(L("Importer un relevé CSV…"));
    m_importButton = importButton;
    PremiumButtonStyle::apply(importButton, Palette::indigo(), true);
    importButton->setObjectName(QStringLiteral("importStatement"));
    connect(importButton, &QPushButton::clicked, this, [this] {
        const QString path = pickStatementFile();
        if (!path.isEmpty()) importStatement(path);
    });
    m_header = new PremiumHeader(L("Banque"), QString(), QStringLiteral("building.columns.fill"),
        Palette::indigo(), {badgeButton, m_accountField, importButton});
    column->addWidget(m_header);

    QList<PremiumSegmented::Option> options;
    // Each option carries the filter's integer value, which the selectionChanged handler below
    // casts back to a BankFilter.
    for (BankFilter filter : allBankFilters())
        options.append({int(filter), label(filter)});
    m_segments = new PremiumSegmented(int(m_filter), options, Palette::indigo(), false);
    m_segments->setAccessibleName(L("Afficher"));
    connect(m_segments, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setFilter(BankFilter(value.toInt())); });
    auto* segmentsRow = new QHBoxLayout;
    segmentsRow->setContentsMargins(sideInset, 0, sideInset, 10);
    segmentsRow->addWidget(m_segments, 0, Qt::AlignLeft);
    segmentsRow->addStretch(1);
    column->addLayout(segmentsRow);

    m_stripHolder = new QVBoxLayout;
    m_stripHolder->setContentsMargins(sideInset, 0, sideInset, 8);
    column->addLayout(m_stripHolder);

    m_messageLabel = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::secondary());
    m_messageLabel->setAlignment(Qt::AlignHCenter);
    m_messageLabel->setContentsMargins(sideInset, 0, sideInset, 8);
    m_messageLabel->setObjectName(QStringLiteral("message"));
    m_messageLabel->hide();
    column->addWidget(m_messageLabel);

    m_content = new QStackedWidget;
    m_list = new BankMovementList(context);
    m_list->setAccessibleName(L("Banque"));
    m_list->report = [this](const QString& text) { report(text); };
    m_empty = new EmptyStateView(L("Aucun relevé importé"),
        L("Exportez vos opérations en CSV depuis votre banque (Bourso : Mes comptes › Exporter), puis "
          "importez-les. Un même relevé importé deux fois ne crée aucun doublon."),
        QStringLiteral("building.columns.fill"), Palette::indigo());
    m_content->addWidget(m_list);
    m_content->addWidget(m_empty);
    column->addWidget(m_content, 1);

    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        // A closure (the company) locks linked receipts and expenses.
        for (const char* name :
            {"BankTransaction", "BankAccountProfile", "Payment", "Expense", "Document", "Client", "Company"})
            if (names.contains(QString::fromLatin1(name))) {
                reload();
                return;
            }
    });
    connect(&m_context, &StoreContext::rolledBack, this, &BankView::reload);
    // The names of linked pieces read from the file came in.
    connect(&ListedMovementReader::of(m_context), &ListedMovementReader::linksRead, this, &BankView::reload);
    reload();
}

// The movements stay as read and only the visible rows are worked out again. The selection is
// compared first, so a change that came from the segments is not written back to them.
void BankView::setFilter(BankFilter filter)
{
    m_filter = filter;
    if (m_segments->selection().toInt() != int(filter)) m_segments->setSelection(int(filter));
    showRows();
}

// Rebuilds the strip as well as the rows, because the strip receives its selected account at
// construction. This retires the current strip, so a handler of the strip's own signals must defer
// the call.
void BankView::setAccountFilter(const std::optional<QString>& account)
{
    m_accountFilter = account;
    rebuildStrip();
    showRows();
}

void BankView::report(const QString& text)
{
    m_message = text;
    m_messageLabel->setText(text);
    m_messageLabel->show();
}

// Runs at each keystroke: typing "Pro" stores "P", "Pr", then "Pro". The field is rewritten only
// when its text differs, as setText() would move the cursor to the end while the user types. The
// reload is needed because the stored name takes part in the account names and picks the header's
// badge.
void BankView::setAccountName(const QString& name)
{
    BankStatementImport::setAccountName(m_defaults, name);
    if (m_accountField->text() != name) m_accountField->setText(name);
    reload();
}

// The order matters: names come from the movements, the profiles and the stored name, the account
// filter is then checked against those names, and the badges are made for them. The strip and the
// rows come last because they use all of these.
void BankView::reload()
{
    m_movements = ListedMovementReader::of(m_context).read();
    m_profiles = m_context.fetch<BankAccountProfile>({}, ascending(&BankAccountProfile::createdAt));
    const QString stored = BankStatementImport::accountName(m_defaults);
    const QStringList names = BankListing::accountNames(m_movements, m_profiles, stored);
    // The account filter is examined again only when the set of names changed; otherwise the
    // user's choice is left alone.
    if (names != m_accountNames) {
        m_accountNames = names;
        m_accountFilter = BankListing::keptAccountFilter(m_accountFilter, m_accountNames);
    }
    m_badges = BankListing::accountBadges(m_accountNames, m_profiles);
    // Counted over all movements read, not the visible ones, so the subtitle does not move when a
    // filter changes.
    m_toProcessCount = BankListing::toProcessCount(m_movements);
    m_header->setSubtitle(BankListing::toProcessText(m_toProcessCount));
    m_headerBadge->setBadge(BankListing::badge(m_badges, stored));
    rebuildStrip();
    showRows();
}

void BankView::rebuildStrip()
{
    // The chip being clicked may be the one asking: the old strip goes once its event is over.
    retireItems(m_stripHolder);
    m_strip = nullptr;
    // With no account or a single one there is nothing to choose between, so no strip is made and
    // strip() returns null. Callers have to allow for that.
    if (m_accountNames.size() < 2) return;
    m_strip = new BankAccountStrip(m_accountNames, m_badges, m_accountFilter);
    connect(
        m_strip, &BankAccountStrip::selectionRequested, this, [this](const std::optional<QString>& account) {
            // The account is captured by value: the signal's argument is a reference that may be
            // gone when the timer fires.
            QTimer::singleShot(0, this, [this, account] { setAccountFilter(account); });
        });
    connect(m_strip, &BankAccountStrip::editRequested, this, [this](const QString& account) {
        QTimer::singleShot(0, this, [this, account] { editProfile(account); });
    });
    m_stripHolder->addWidget(m_strip);
    showRebuilt(m_stripHolder);
}

// Refilters the movements already in memory, marks the locked ones and hands the rows to the list.
// It ends by choosing which page of the stack is seen, the list or the empty state.
void BankView::showRows()
{
    m_visible = BankListing::visible(m_movements, m_filter, m_accountFilter);
    QScrollBar* bar = m_list->verticalScrollBar();
    // The scroll position is taken before the rows are replaced and put back after, so a reload
    // caused by a save does not throw the user back to the top. The bar limits the value to its
    // range when the list became shorter.
    const int scrolled = bar->value();
    QSet<QUuid> locked;
    const ClosureLedger ledger = closureLedger(m_context);
    // Without a closure or an unreadable closure record no row is marked, and the walk through the
    // linked payments and expenses is spared.
    if (!ledger.closures().isEmpty() || ledger.unreadableRecord()) {
        for (const ListedMovement* movement : std::as_const(m_visible)) {
            const BankTransaction* transaction = movement->transaction;
            // A listed movement may have no transaction object; such a row, like an unlinked one,
            // is left out of the locked set.
            if (!transaction || !movement->isLinked()) continue;
            const Payment* payment = transaction->payment();
            const Expense* expense = transaction->expense();
            // One locked side is enough: a movement linked to an open payment and a locked expense
            // counts as locked.
            if ((payment && isLocked(ledger, *payment)) || (expense && isLocked(ledger, *expense)))
                locked.insert(movement->id);
        }
    }
    m_list->rows().setMovements(m_visible, m_badges, locked);
    bar->setValue(scrolled);
    if (m_visible.isEmpty()) {
        // The title tells two cases apart: no movement was ever read, or there are some but the
        // current filters hide them all.
        m_empty->titleLabel()->setText(m_movements.isEmpty() ? L("Aucun relevé importé") : L("Rien ici"));
        m_content->setCurrentWidget(m_empty);
    } else {
        m_content->setCurrentWidget(m_list);
    }
}

void BankView::importStatement(const QString& path)
{
    // Account, store path and calendar are copied here, on the window's thread, so that the work
    // handed over uses neither m_defaults nor m_context.
    runImport([path, account = BankStatementImport::accountName(m_defaults), store = m_context.path(),
                  calendar = Calendar::current()] {
        return BankStatementImport::prepareFile(path, account, store, calendar);
    });
}

// Reached when a file's columns could not be recognised. The sheet lives on the stack and
// runSheet() blocks until it closes, while the table is copied into the callback because the
// import starts later.
void BankView::askForColumns(const BankStatementImport::StatementTable& table)
{
    ColumnMappingSheet sheet(
        table.rows,
        [this, table](int headerRow, const BankColumnMapping& mapping) {
            // The sheet is still closing: the import runs once it has.
            QTimer::singleShot(0, this, [this, table, headerRow, mapping] {
                // Rows above the chosen header are dropped: with headerRow 3, rows 0 to 2 go and
                // row 3 becomes the first one passed on.
                importRows(table.rows.mid(headerRow), mapping, table.encoding);
            });
        },
        window());
    runSheet(sheet);
}

void BankView::importRows(const CSVTable& rows, const BankColumnMapping& mapping, OutsideText::Encoding read)
{
    runImport([rows, mapping, read, account = BankStatementImport::accountName(m_defaults),
                  store = m_context.path(), calendar = Calendar::current()] {
        return BankStatementImport::prepareTable(rows, mapping, account, store, calendar, read);
    });
}

// The common path of both imports, to be called on the window's thread. A call made while an
// import runs is dropped without a message, and a damaged store is reported before any work
// starts.
void BankView::runImport(std::function<BankStatementImport::PreparedImport()> work)
{
    if (m_importing) return;
    if (m_context.isDamaged()) {
        report(tavolin::message(StoreError::damaged));
        return;
    }
    m_importing = true;
    m_importButton->setEnabled(false);
    using BankStatementImport::WrittenImport;
    // The context takes in what the worker saved even when this screen is gone by then; the store
    // closing before the worker writes (the program quits, a backup is restored) cancels the import.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    auto* watcher = new QFutureWatcher<WrittenImport>(&m_context);
    connect(watcher, &QObject::destroyed, [cancelled] { *cancelled = true; });
    // Bound to the context and not to this view, so the handler still runs after the view is
    // destroyed; the QPointer then reads as null.
    connect(watcher, &QFutureWatcherBase::finished, &m_context,
        [view = QPointer<BankView>(this), context = &m_context, watcher] {
            watcher->deleteLater();
            // takeResult() moves the result out and leaves the future invalid, so it can be called
            // once. The saved part is moved on to the context next; finishImport() reads only the
            // unmapped table and the summary.
            WrittenImport written = watcher->future().takeResult();
            context->adoptSavedElsewhere(std::move(written.saved));
            if (!view) return;
            // Cleared before finishImport(), because that may open the column sheet, whose import
            // would be dropped while the flag is still set.
            view->m_importing = false;
            view->m_importButton->setEnabled(true);
            view->finishImport(written);
        });
    // Set after the signals are connected, so that work finishing at once cannot be missed.
    watcher->setFuture(
        runOnWorker([work = std::move(work), account = BankStatementImport::accountName(m_defaults),
                        store = m_context.path(), cancelled] {
            return BankStatementImport::importElsewhere(work, account, store, *cancelled);
        }));
}

// An unmapped table is looked at first, as it means the import has to be run again with columns.
// Then comes a failure, which leaves the filter alone, and last a success, which switches to the
// movements still to process.
void BankView::finishImport(const BankStatementImport::WrittenImport& written)
{
    if (written.unmapped) {
        askForColumns(*written.unmapped);
        return;
    }
    if (!written.summary) {
        report(written.summary.error().message());
        return;
    }
    report(written.summary->message());
    setFilter(BankFilter::toProcess);
}

// The name is trimmed and a blank one opens nothing. A missing profile is created in the context
// before the sheet opens, and the created flag tells the sheet so. The reload follows however the
// sheet was closed.
void BankView::editProfile(const QString& accountName)
{
    const QString name = accountName.trimmed();
    if (name.isEmpty()) return;
    BankAccountProfile* profile = BankProfiles::profile(name, m_context.fetch<BankAccountProfile>());
    const bool created = !profile;
    if (created) profile = m_context.create<BankAccountProfile>(name, false);
    BankAccountSheet sheet(*profile, std::nullopt, created, m_context, window());
    runSheet(sheet);
    reload();
}

} // namespace tavolin
