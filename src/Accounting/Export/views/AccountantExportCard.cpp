/*
 * Draws the card from which a fiscal year, quarter or month is exported for the accountant, and
 * runs the exports. The selections are stored as an end or start instant and resolved again
 * against the company's current years and periods at each use. A change of selection ends in
 * rebuild(), which remakes the whole card; the check of the books is repeated only when the year
 * changes, when awaited books arrive or after an export. The three export actions go through
 * run(), which disables the buttons, does the work on a later turn of the event loop and then
 * shows its failure or notice.
 */
#include "Accounting/Export/views/AccountantExportCard.h"

#include "Accounting/Export/AccountantPackage.h"
#include "Accounting/Export/ExportBooks.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"
#include "UI/ButtonStyles.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/SymbolLine.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tavolin {

namespace {

// The start of the day, so that the comparisons with the ends of years and periods do not depend
// on the hour.
Instant today()
{
    const Calendar calendar = Calendar::current();
    return calendar.startOfDay(Instant::now());
}

QPushButton* actionButton(
    const QString& title, const QString& symbol, const QColor& color, bool prominent, const QString& help)
{
    auto* button = new QPushButton(paletteSymbolImage(symbol, prominent ? QColor(Qt::white) : color), title);
    PremiumButtonStyle::apply(button, color, prominent);
    button->setToolTip(help);
    return button;
}

QString scopeLabel(PackageScope scope)
{
    switch (scope) {
    case PackageScope::fiscalYear:
        return L("Exercice");
    case PackageScope::quarter:
        return L("Trimestre");
    case PackageScope::month:
        return L("Mois");
    }
    // Reached only with a value outside the three scopes, which an int cast to PackageScope can
    // hold.
    return {};
}

} // namespace

AccountantExportCard::AccountantExportCard(
    Company& company, StoreContext& context, PackageScope scope, QWidget* parent)
    : QWidget(parent)
    , m_company(company)
    , m_context(context)
    , m_scope(scope)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new PremiumCard(13);
    outer->addWidget(card);
    m_column = new QVBoxLayout(card);
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(10);
    // The books a worker was making for the year shown have come.
    connect(&ExportBooks::of(context), &ExportBooks::ready, this, [this] {
        // Only a card still waiting reacts. Once m_readiness is set, news of other books would
        // only rebuild the card for nothing.
        if (!m_readiness) refreshReadiness();
    });
    refreshReadiness();
}

// Prefers the year selected, then the first in the list that has ended, then the first of all. It
// counts on the newest year coming first: with years ending on days 900, 600 and 300 and today
// being day 700, it picks the one ending on day 600. An empty list gives none.
std::optional<FiscalYear> AccountantExportCard::chosenYear(
    const QList<FiscalYear>& years, const std::optional<Instant>& selectedEnd, const Instant& today)
{
    if (selectedEnd) {
        const auto picked = std::find_if(
            years.cbegin(), years.cend(), [&](const FiscalYear& year) { return year.end == *selectedEnd; });
        // A selected end that no year has any more falls through to the default choice instead of
        // leaving the card without a year.
        if (picked != years.cend()) return *picked;
    }
    const auto ended = std::find_if(
        years.cbegin(), years.cend(), [&](const FiscalYear& year) { return year.end < today; });
    if (ended != years.cend()) return *ended;
    if (years.isEmpty()) return std::nullopt;
    return years.first();
}

// The same preference as for years, but periods run oldest first, so the search for an ended one
// goes backwards. For the months of a calendar year on 10 May, it meets April first; when no
// period has ended, the first of the list is taken.
std::optional<PackagePeriod> AccountantExportCard::chosenPeriod(
    const QList<PackagePeriod>& periods, const std::optional<Instant>& selectedStart, const Instant& today)
{
    if (selectedStart) {
        const auto picked = std::find_if(periods.cbegin(), periods.cend(),
            [&](const PackagePeriod& period) { return period.span.start == *selectedStart; });
        if (picked != periods.cend()) return *picked;
    }
    const auto ended = std::find_if(periods.crbegin(), periods.crend(),
        [&](const PackagePeriod& period) { return period.span.end < today; });
    if (ended != periods.crend()) return *ended;
    if (periods.isEmpty()) return std::nullopt;
    return periods.first();
}

// Worked out from the company at each call and not kept, so a change to its fiscal years shows at
// the next rebuild. The list is reversed for chosenYear() and the picker, which both want the
// latest year first.
QList<FiscalYear> AccountantExportCard::years() const
{
    QList<FiscalYear> years = fiscalYears(m_company, Instant::now(), Calendar::current());
    std::reverse(years.begin(), years.end());
    return years;
}

std::optional<FiscalYear> AccountantExportCard::year() const
{
    return chosenYear(years(), m_selectedEnd, today());
}

// None when there is no year, so a period always implies a year; rebuild() relies on this when it
// lists the periods.
std::optional<PackagePeriod> AccountantExportCard::period() const
{
    const std::optional<FiscalYear> chosen = year();
    if (!chosen) return std::nullopt;
    return chosenPeriod(
        PackagePeriod::periods(*chosen, m_scope, Calendar::current()), m_selectedPeriod, today());
}

void AccountantExportCard::selectYear(const Instant& end)
{
    // The years are compared as resolved, not as selected. Picking the year already shown by
    // default changes m_selectedEnd from none to a value but not the year, and its books need no
    // new check.
    const std::optional<FiscalYear> before = year();
    m_selectedEnd = end;
    // A period's start belongs to the year just left, so the new year begins with its own default
    // period.
    m_selectedPeriod.reset();
    const std::optional<FiscalYear> after = year();
    // The readiness follows the year's end alone.
    if ((before ? std::optional(before->end) : std::nullopt)
        != (after ? std::optional(after->end) : std::nullopt))
        refreshReadiness();
    else
        rebuild();
}

void AccountantExportCard::setScope(PackageScope scope)
{
    m_scope = scope;
    // One start can fit two scopes: 1 April opens both a quarter and a month. Without the reset,
    // changing the scope could keep a period nobody picked. The readiness stays as it is, since it
    // belongs to the year.
    m_selectedPeriod.reset();
    rebuild();
}

void AccountantExportCard::selectPeriod(const Instant& start)
{
    m_selectedPeriod = start;
    rebuild();
}

// Leaves m_readiness in one of three states: none while the books are being made, an empty result
// when there is no year to check, or the real findings. In the first state the ready signal brings
// the card back here, so the method must be able to run again for the same year.
void AccountantExportCard::refreshReadiness()
{
    const std::optional<FiscalYear> chosen = year();
    if (!chosen) {
        m_readiness = AccountantExport::Readiness{};
    } else {
        // The books run on a worker: until they come, the card shows that they are being checked.
        const Calendar calendar = Calendar::current();
        const auto books = ExportBooks::of(m_context).books(m_company, *chosen, calendar);
        if (books)
            m_readiness = AccountantExport::readiness(m_company, *chosen, *books, calendar);
        else
            m_readiness.reset();
    }
    rebuild();
}

void AccountantExportCard::rebuild()
{
    // This can run inside the selectionChanged signal of a picker that is itself among these
    // items, so they cannot simply be deleted on the spot.
    retireItems(m_column);
    const Calendar calendar = Calendar::current();
    const QLocale& locale = AppLanguage::current().locale();
    const QList<FiscalYear> offered = years();
    const std::optional<FiscalYear> chosen = year();
    const bool yearScope = m_scope == PackageScope::fiscalYear;

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new SectionTitle(
        L("Export pour l'expert-comptable"), QStringLiteral("tray.full.fill"), Palette::indigo()));
    header->addStretch(1);
    if (chosen) {
        QList<PremiumPicker::Option> options;
        // The value of an option is the year's end as a number. It comes back through the signal,
        // is made an Instant again and is compared for equality in chosenYear(), so it must not be
        // rounded on the way.
        for (const FiscalYear& year : offered)
            options.append({year.end.secondsSinceReference, year.label(calendar, locale)});
        auto* picker = new PremiumPicker(chosen->end.secondsSinceReference, chosen->label(calendar, locale),
            true, QStringLiteral("calendar"), options);
        picker->setObjectName(QStringLiteral("yearPicker"));
        nameField(picker, L("Exercice"));
        connect(picker, &PremiumPicker::selectionChanged, this,
            [this](const QVariant& value) { selectYear(Instant{value.toDouble()}); });
        header->addWidget(picker);
    }
    m_column->addLayout(header);

    auto* scopeRow = new QHBoxLayout;
    scopeRow->setSpacing(10);
    QList<PremiumSegmented::Option> scopes;
    for (const PackageScope scope : {PackageScope::fiscalYear, PackageScope::quarter, PackageScope::month})
        scopes.append({int(scope), scopeLabel(scope)});
    // The scope travels through the control as an int and is cast back in the handler; both sides
    // use the values of the enumeration.
    auto* segmented = new PremiumSegmented(int(m_scope), scopes, Palette::indigo(), false);
    segmented->setObjectName(QStringLiteral("scopeControl"));
    nameField(segmented, L("Étendue de l'export"));
    connect(segmented, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setScope(PackageScope(value.toInt())); });
    scopeRow->addWidget(segmented);
    // Resolved for a whole year as well, where no period picker is shown: the buttons below are
    // enabled by it.
    const std::optional<PackagePeriod> chosenPeriod = period();
    if (!yearScope && chosenPeriod) {
        QList<PremiumPicker::Option> options;
        for (const PackagePeriod& period : PackagePeriod::periods(*chosen, m_scope, calendar))
            options.append({period.span.start.secondsSinceReference, period.title(calendar, locale)});
        auto* picker = new PremiumPicker(chosenPeriod->span.start.secondsSinceReference,
            chosenPeriod->title(calendar, locale), true, QStringLiteral("calendar.badge.clock"), options);
        picker->setObjectName(QStringLiteral("periodPicker"));
        nameField(picker, L("Période de l'export"));
        connect(picker, &PremiumPicker::selectionChanged, this,
            [this](const QVariant& value) { selectPeriod(Instant{value.toDouble()}); });
        scopeRow->addWidget(picker);
    }
    scopeRow->addStretch(1);
    m_column->addLayout(scopeRow);

    QLabel* explanation
        = makeLabel(yearScope ?
                              // clang-format off
            L("Le fichier des écritures comptables (FEC) de l'exercice, au format de l'administration fiscale, et un paquet pour votre cabinet : le FEC et sa description, la liste des pièces, vos factures en PDF et les justificatifs des dépenses. Les amortissements, le bilan et la liasse fiscale restent à votre expert-comptable.")
            : L("Les pièces de la période, pour un envoi au fil de l'eau : la liste des pièces, vos factures et avoirs émis en PDF et les justificatifs des dépenses, chacun à sa date. Le FEC, lui, se fait par exercice."),
            // clang-format on
            11.5, QFont::Normal, Palette::secondary());
    explanation->setWordWrap(true);
    m_column->addWidget(explanation);

    // The exact opposite of the test for an ended year in chosenYear(): a year that ends today
    // still counts as in progress.
    if (yearScope && chosen && chosen->end >= today()) {
        m_column->addWidget(symbolLine(QStringLiteral("calendar.badge.clock"),
            // clang-format off
            L("Exercice en cours : l'export rassemble ce qui est déjà saisi ; le fichier définitif se prépare après la clôture du %1.")
                // clang-format on
                .arg(numericDayText(calendar.day(chosen->end))),
            Palette::indigo(), 12, QFont::DemiBold));
    }

    // The findings concern the year's accounting entries, so quarters and months, which export
    // documents without the FEC, show none of them.
    if (yearScope && chosen) {
        if (!m_readiness) {
            m_column->addWidget(symbolLine(QStringLiteral("hourglass"),
                L("Vérification des écritures de l'exercice…"), Palette::secondary(), 11.5, QFont::Normal));
        } else {
            for (const QString& text : m_readiness->blocking)
                m_column->addWidget(symbolLine(
                    QStringLiteral("xmark.octagon.fill"), text, Palette::red(), 12, QFont::DemiBold));
            for (const QString& text : m_readiness->warnings)
                m_column->addWidget(symbolLine(QStringLiteral("exclamationmark.triangle.fill"), text,
                    Palette::orange(), 11.5, QFont::Normal));
        }
    }

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    // False as long as the books are being checked, since nothing is known to block yet. It alters
    // only the look of the send button; a real refusal comes from the build itself.
    const bool blocked = yearScope && m_readiness && !m_readiness->blocking.isEmpty();
    auto* send = actionButton(L("Envoyer au comptable…"), QStringLiteral("paperplane.fill"),
        Palette::indigo(), !blocked,
        // clang-format off
        L("Nouveau message dans votre app de messagerie, avec le paquet (ZIP) en pièce jointe, un objet et un mot pour votre comptable"));
    // clang-format on
    send->setObjectName(QStringLiteral("sendButton"));
    connect(send, &QPushButton::clicked, this, [this] { sendToAccountant(DesktopLauncher::shared()); });
    auto* save = actionButton(L("Enregistrer le paquet (ZIP)"),
        QStringLiteral("shippingbox.and.arrow.backward.fill"), Palette::teal(), true,
        yearScope ? L("FEC, sa description, liste des pièces, factures en PDF et justificatifs des dépenses")
                  : L("Liste des pièces, factures en PDF et justificatifs des dépenses de la période"));
    save->setObjectName(QStringLiteral("saveButton"));
    connect(save, &QPushButton::clicked, this, &AccountantExportCard::savePackage);
    QList<QPushButton*> buttons{send, save};
    if (yearScope) {
        auto* fec = actionButton(L("FEC seul"), QStringLiteral("doc.text.fill"), Palette::blue(), true,
            L("Fichier des écritures comptables de l'exercice (SirenFECAAAAMMJJ.txt)"));
        fec->setObjectName(QStringLiteral("fecButton"));
        connect(fec, &QPushButton::clicked, this, &AccountantExportCard::saveFEC);
        buttons << fec;
    }
    // Needs a period to export and no work under way. The buttons are made anew at each rebuild,
    // so the enabled state has to be derived here and cannot be set once elsewhere.
    for (QPushButton* button : buttons) {
        // Blocking messages take only the fill off the send button: pressing it says why.
        button->setEnabled(chosenPeriod && !m_working);
        actions->addWidget(button);
    }
    if (m_working) {
        auto* progress = new QProgressBar;
        // A range from 0 to 0 makes Qt show a moving busy bar: the work reports no progress that
        // could be measured.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedSize(60, 6);
        actions->addWidget(progress);
    }
    actions->addStretch(1);
    m_column->addLayout(actions);
}

// The result is the failure: none means saved. The same convention runs through the work given to
// run().
std::optional<QString> AccountantExportCard::saveContext()
{
    if (const auto saved = m_context.save(); !saved) return message(saved.error());
    return std::nullopt;
}

// The alert's handler holds `text` by reference and clears it when the alert closes, long after
// this call. Pass a member of the card, such as m_failure or m_notice, and never a local variable.
// Without a text nothing is shown.
void AccountantExportCard::present(
    std::optional<QString>& text, QPointer<PremiumAlertModifier>& alert, const QString& title)
{
    if (!text) return;
    // An earlier alert with the same role is replaced, so two failures in a row do not pile up two
    // messages.
    if (alert) alert->deleteLater();
    alert = premiumAlert(
        this, title, *text, L("Compris"), false, QStringLiteral("exclamationmark.triangle.fill"), false, {});
    // Closing the alert forgets its message.
    connect(alert, &PremiumAlertModifier::presentedChanged, this, [&text](bool presented) {
        if (!presented) text.reset();
    });
    alert->setPresented(true);
}

// `work` returns its failure, or none on success. It runs on the interface thread, so the window
// does not respond during it; m_working stops a second export from being queued before the first
// has finished.
void AccountantExportCard::run(std::function<std::optional<QString>()> work)
{
    if (m_working) return;
    m_working = true;
    rebuild();
    // One turn of the event loop first, so that the disabled row and the progress show during the work.
    QTimer::singleShot(0, this, [this, work = std::move(work)] {
        // The timer is bound to the card: if the card is destroyed before this turn, the work is
        // dropped and does not touch a dead object.
        if (std::optional<QString> failure = work()) {
            m_failure = std::move(failure);
            present(m_failure, m_failureAlert, L("Export impossible"));
        }
        // The work may have left a notice although it succeeded. When it left none, present()
        // returns at once.
        present(m_notice, m_noticeAlert, L("Message ouvert"));
        // Cleared before the refresh, whose rebuild() reads it: in the other order the buttons
        // would be drawn disabled and stay so.
        m_working = false;
        // Success or not, the readiness is taken again for the year chosen now.
        refreshReadiness();
    });
}

// Saves, builds the FEC for a whole year, then writes the ZIP, and stops at the first step that
// fails with a message ready to show. The package is returned in memory; where it goes is the
// caller's choice.
std::expected<AccountantExportCard::Package, QString> AccountantExportCard::buildPackage(
    const PackagePeriod& period)
{
    if (auto failure = saveContext()) return std::unexpected(*failure);
    const Calendar calendar = Calendar::current();
    // Stays empty for a quarter or a month, and the writer is then given a null pointer in place
    // of the FEC.
    std::optional<AccountantExport::Built> built;
    if (period.scope == PackageScope::fiscalYear) {
        // The build writes in French itself; its refusal speaks the interface language.
        auto made = AccountantExport::build(m_context, m_company, period.span, calendar);
        if (!made) return std::unexpected(made.error().text());
        built = std::move(*made);
    }
    Package package;
    // Declared outside the block so that the error survives it: the names and contents are made
    // under the French override, but the message is worded after it has ended, in the interface
    // language.
    std::optional<AccountantPackage::PackageError> failure;
    {
        const AppLanguage::Override french(AppLanguage::french);
        package.title = period.scope == PackageScope::fiscalYear
            ? AccountantExport::title(period.span, calendar)
            : AccountantExport::piecesTitle(period, calendar);
        // Built in memory: a failure leaves nothing half-written on the disk.
        auto zip = AccountantPackage::write(built ? &*built : nullptr, package.title, period.span,
            period.scope != PackageScope::fiscalYear, m_company, m_context, calendar);
        if (zip)
            package.zip = std::move(*zip);
        else
            failure = zip.error();
    }
    if (failure) return std::unexpected(AccountantPackage::message(*failure));
    return package;
}

void AccountantExportCard::savePackage()
{
    const std::optional<PackagePeriod> chosen = period();
    if (!chosen) return;
    // The period is copied into the work, which starts on a later turn: what is exported is what
    // was chosen at the press, even if the selection resolves differently by then.
    run([this, chosen = *chosen]() -> std::optional<QString> {
        const auto package = buildPackage(chosen);
        if (!package) return package.error();
        ExportCenter::exportData(
            package->zip, AccountantPackage::bareFileName(package->title), QStringLiteral("zip"));
        return std::nullopt;
    });
}

void AccountantExportCard::saveFEC()
{
    const std::optional<FiscalYear> chosen = year();
    if (!chosen) return;
    // Works on the year itself and not on a period, as its button exists only in the fiscal year
    // scope. Saving comes first here too, so a store that cannot save stops the export before the
    // file is built.
    run([this, chosen = *chosen]() -> std::optional<QString> {
        if (auto failure = saveContext()) return failure;
        const auto built = AccountantExport::build(m_context, m_company, chosen, Calendar::current());
        if (!built) return built.error().text();
        ExportCenter::exportData(built->data, built->fileName, QStringLiteral("txt"));
        return std::nullopt;
    });
}

// Builds the same package as savePackage() and then tries to hand it to a mail program. The
// launcher is captured by reference and used on a later turn, so it must outlive this call, as the
// shared one passed by the send button does.
void AccountantExportCard::sendToAccountant(DesktopLauncher& launcher)
{
    const std::optional<PackagePeriod> chosen = period();
    if (!chosen) return;
    run([this, chosen = *chosen, &launcher]() -> std::optional<QString> {
        const auto package = buildPackage(chosen);
        if (!package) return package.error();
        const Calendar calendar = Calendar::current();
        const auto handed = AccountantPackage::mail(package->zip, package->title,
            AccountantExport::mailSubject(m_company, chosen, calendar),
            AccountantExport::mailBody(m_company, chosen, calendar), launcher);
        // A message composed with its attachment needs no further word, so neither a failure nor a
        // notice is left.
        if (handed.composed) return std::nullopt;
        if (handed.openedLink) {
            // Not a failure: the text is kept in m_notice, and run() shows it under its own title
            // once the work has returned none.
            m_notice =
                // clang-format off
                L("Votre messagerie par défaut ne reçoit pas les pièces jointes envoyées par une autre app : le message est ouvert avec son objet et son texte, et le paquet est montré dans son dossier. Glissez-le dans le message.")
                // clang-format on
                + u"\n\n" + handed.message;
            return std::nullopt;
        }
        // No mail program took it: the package is offered for saving, so that nothing is lost.
        ExportCenter::exportData(
            package->zip, AccountantPackage::bareFileName(package->title), QStringLiteral("zip"));
        // Returned as a failure even though the package has been offered for saving, so that run()
        // tells the user why a save was proposed in place of a message.
        return L("Le message n'a pas pu être préparé.") + u'\n'
            + L("Aucune app de messagerie n'a répondu : le paquet vous est proposé à l'enregistrement.");
    });
}

} // namespace tavolin
