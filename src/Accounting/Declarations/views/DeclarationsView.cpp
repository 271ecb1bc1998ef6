#include "Accounting/Declarations/views/DeclarationsView.h"

#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/DeclarationExports.h"
#include "Accounting/Declarations/NextDeadlines.h"
#include "Accounting/Declarations/OfficialSites.h"
#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "Accounting/Declarations/views/Form2035Card.h"
#include "Accounting/Declarations/views/IncomeTaxCard.h"
#include "Accounting/Export/views/AccountantExportCard.h"
#include "Accounting/views/ClosureCard.h"
#include "Documents/views/PDFExportSheet.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/CompanySettings.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/DesktopOpening.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

QPushButton* headerButton(const QString& title, const QString& symbol, const QColor& color, const QString& help)
{
    auto* button = new QPushButton(QIcon(symbolPixmap(symbol, Qt::white, 14, 2)), title);
    PremiumButtonStyle::apply(button, color, true, false);
    button->setToolTip(help);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

struct Heading {
    QString title;
    QString subtitle;
};

Heading heading(const Company& company)
{
    const LegalForm form = legalForm(company);
    if (form == LegalForm::ei)
        return {L("Déclarations"), label(declarationPeriod(company)) + QStringLiteral(" · ") + label(activityCategory(company))};
    if (isCompany(form)) return {L("TVA, CFE et export"), L("Export pour l'expert-comptable, TVA et CFE")};
    if (accountingBasis(company) == AccountingBasis::cash)
        return {L("Déclarations"), L("Déclaration 2035, TVA, CFE et export pour l'expert-comptable")};
    return {L("Déclarations"), L("Export pour l'expert-comptable, TVA et CFE")};
}

} // namespace

DeclarationsView::DeclarationsView(StoreContext& context, QWidget* parent, std::optional<Instant> now)
    : QWidget(parent)
    , m_context(context)
    , m_fixedNow(now)
{
    setObjectName(QStringLiteral("screen-declarations"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Figures asked for and not yet worked out come later: the screen is then laid out again.
    connect(&DeclarationsReader::of(context), &DeclarationsReader::ready, this, [this] {
        if (!m_figures && m_content) rebuild();
    });
    rebuild();
    // The figures follow every change of the pieces they are made of (or of the company).
    connect(&context, &StoreContext::saved, this, [this](const QStringList& names) {
        static const QStringList watched {QStringLiteral("Company"), QStringLiteral("Payment"), QStringLiteral("Expense"),
            QStringLiteral("FixedAsset"), QStringLiteral("Document")};
        for (const QString& name : names)
            if (watched.contains(name)) return rebuild();
    });
}

QString DeclarationsView::errorText() const
{
    return m_error ? m_error->text() : QString();
}

void DeclarationsView::showError(const QString& text)
{
    if (!m_error) return;
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void DeclarationsView::rebuild()
{
    const QString keptError = m_error ? m_error->text() : QString();
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    m_header = nullptr;
    m_error = nullptr;
    m_content = nullptr;
    Company* company = m_context.fetch<Company>().value(0);
    // Without a company there is nothing to declare: the screen stays empty.
    if (!company) return;

    m_figures = DeclarationsReader::of(m_context).figures(
        {legalForm(*company), regimeProfile(*company), m_fixedNow.value_or(Instant::now()), Calendar::current()});

    const Heading words = heading(*company);
    QList<QWidget*> actions;
    if (legalForm(*company) == LegalForm::ei) {
        auto* exporter = headerButton(L("Exporter"), QStringLiteral("square.and.arrow.up.fill"), Palette::red(),
            L("Exporter les déclarations en PDF"));
        exporter->setObjectName(QStringLiteral("declarationsExport"));
        connect(exporter, &QPushButton::clicked, this, &DeclarationsView::exportDeclarationsPDF);
        exporter->setEnabled(m_figures != nullptr); // nothing to export before the declarations are known
        const QString site = OfficialSites::host(OfficialSite::selfEmployedContributions);
        auto* urssaf = headerButton(L("Autoentrepreneur"), QStringLiteral("safari.fill"), Palette::blue(), L("Ouvrir %1").arg(site));
        connect(urssaf, &QPushButton::clicked, this,
            [this] { openExternally(this, OfficialSites::address(OfficialSite::selfEmployedContributions)); });
        actions << exporter << urssaf;
    } else {
        const QString site = OfficialSites::host(OfficialSite::taxProfessional);
        auto* taxes = headerButton(site, QStringLiteral("safari.fill"), Palette::blue(), L("Ouvrir l'espace professionnel d'%1").arg(site));
        connect(taxes, &QPushButton::clicked, this, [this] { openExternally(this, OfficialSites::address(OfficialSite::taxProfessional)); });
        actions << taxes;
    }
    m_header = new PremiumHeader(words.title, words.subtitle, QStringLiteral("calendar.badge.clock"), Palette::red(), actions);
    m_column->addWidget(m_header);

    m_error = makeWrappedLabel(keptError, 12, QFont::Medium, Palette::red(), this);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setContentsMargins(22, 4, 22, 4);
    m_error->setVisible(!keptError.isEmpty());
    m_error->setObjectName(QStringLiteral("declarationsError"));
    m_column->addWidget(m_error);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    auto* stack = new QVBoxLayout(m_content);
    stack->setContentsMargins(22, 16, 22, 22);
    stack->setSpacing(14);
    if (m_figures) fillCards(*company, stack);
    else showLoading(stack);
    stack->addStretch(1);
    scroller->setWidget(m_content);
    m_column->addWidget(scroller, 1);
}

void DeclarationsView::fillCards(Company& company, QVBoxLayout* stack)
{
    const Calendar calendar = Calendar::current();
    const Instant now = m_fixedNow.value_or(Instant::now());
    const LegalForm form = legalForm(company);
    const AccountingBasis basis = accountingBasis(company);
    const RegimeProfile profile = regimeProfile(company);
    m_results.clear();

    QList<ReceiptEntry> receipts;
    if (form == LegalForm::ei) {
        if (const auto& entries = m_figures->receipts) receipts = *entries;
        else showError(message(entries.error()));
        if (const auto& results = m_figures->results) m_results = *results;
        else showError(message(results.error()));
        stack->addWidget(declarationNote(L("Montants à déclarer : recettes encaissées sur la période. Cotisations estimées avec les barèmes intégrés ; le montant exact est calculé par l'URSSAF."), m_content));
        for (auto it = m_results.crbegin(); it != m_results.crend(); ++it)
            stack->addWidget(new DeclarationCard(*it, profile.period, now, m_content));
    }
    // The real regime's snapshot serves the 2035 and VAT cards; a micro-entrepreneur under the
    // franchise has neither.
    const bool needsRealData = form != LegalForm::ei || !company.vatFranchise();
    m_data = needsRealData ? m_figures->data : RealAccountsData {};

    if (basis == AccountingBasis::cash) {
        auto* card = new Form2035Card(company, m_data, m_content, m_fixedNow);
        connect(card, &Form2035Card::exportFailed, this, &DeclarationsView::showError);
        stack->addWidget(card);
    }
    if (basis == AccountingBasis::cash || basis == AccountingBasis::accrual) {
        // The books are closed here, before they go to the accountant.
        stack->addWidget(new ClosureCard(company, calendar.startOfDay(now), m_context, m_content));
        stack->addWidget(new AccountantExportCard(company, m_context, PackageScope::fiscalYear, m_content));
    }

    if (!company.vatFranchise()) {
        stack->addWidget(new VATReturnCard(m_data, vatReturnPeriod(company), m_content, m_fixedNow));
    } else if (form != LegalForm::ei) {
        stack->addWidget(declarationNote(L("Franchise en base de TVA : vos factures ne portent pas de TVA, il n'y en a pas à déclarer. Le seuil est suivi au tableau de bord."), m_content));
    }

    if (form == LegalForm::ei) stack->addWidget(new IncomeTaxCard(receipts, profile.category, m_content));

    stack->addWidget(new SectionTitle(L("CFE"), QStringLiteral("building.fill"), Palette::orange(), m_content));
    const Instant horizon = Instant::fromDateTime(calendar.dateTime(now).addMonths(ContributionDeclarations::horizonMonths));
    for (const CFE::Reminder& reminder : CFE::reminders(company.activityStart(), horizon, calendar)) {
        auto* row = new DeadlineRow(reminder.date, reminder.title, reminder.details, Palette::orange(), nullptr, now);
        auto* card = new PremiumCard(14, std::nullopt, m_content);
        auto* padding = new QVBoxLayout(card);
        padding->setContentsMargins(14, 12, 14, 12);
        padding->addWidget(row);
        stack->addWidget(card);
    }
    stack->addWidget(declarationNote(CompanySettings::scalesCaption(), m_content, 11));
}

// The cards wait for their figures; a zero shown meanwhile would read as true.
void DeclarationsView::showLoading(QVBoxLayout* stack)
{
    m_results.clear();
    auto* card = new PremiumCard(14, std::nullopt, m_content);
    card->setObjectName(QStringLiteral("declarationsLoading"));
    auto* padding = new QVBoxLayout(card);
    padding->setContentsMargins(14, 14, 14, 14);
    padding->addWidget(declarationNote(L("Chargement des chiffres…"), card, 13));
    stack->addWidget(card);
}

void DeclarationsView::exportDeclarationsPDF()
{
    Company* company = m_context.fetch<Company>().value(0);
    if (!company) return;
    const auto made = DeclarationExports::declarationsPDF(*company, m_results);
    if (!made) {
        showError(message(made.error()));
        return;
    }
    PDFExportSheet::present(window(), made);
}

} // namespace tavolin
