#include "Accounting/Export/views/AccountantExportCard.h"

#include "Accounting/Export/AccountantExport.h"
#include "Accounting/Export/AccountantPackage.h"
#include "Accounting/Export/views/AccountPlanView.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"
#include "UI/ButtonStyles.h"
#include "UI/FlowRow.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

QLabel* messageLabel(const QString& text, const QColor& color)
{
    QLabel* label = makeLabel(text, 12, QFont::Medium, color);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* actionButton(const QString& title, const QString& symbol, const QColor& color)
{
    auto* button = new QPushButton(paletteSymbolImage(symbol, color), title);
    PremiumButtonStyle::apply(button, color);
    return button;
}

QString scopeLabel(PackageScope scope)
{
    switch (scope) {
    case PackageScope::fiscalYear: return L("Exercice entier (FEC et pièces)");
    case PackageScope::quarter: return L("Un trimestre (pièces)");
    case PackageScope::month: return L("Un mois (pièces)");
    }
    return {};
}

} // namespace

AccountantExportCard::AccountantExportCard(Company& company, StoreContext& context, QWidget* parent)
    : QWidget(parent), m_company(company), m_context(context)
{
    const Calendar calendar = Calendar::current();
    m_years = fiscalYears(company, Instant::now(), calendar);
    // Last year is the one sent to the accountant; the current one while it is the first.
    m_yearIndex = int(std::max<qsizetype>(0, m_years.size() - 2));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new PremiumCard(14);
    outer->addWidget(card);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(new SectionTitle(L("Export pour l'expert-comptable"), QStringLiteral("briefcase.fill"), Palette::teal()));

    auto* pickers = new FlowRow(8);
    QList<PremiumPicker::Option> yearOptions;
    for (int i = 0; i < m_years.size(); ++i)
        yearOptions.append({i, m_years[i].label(calendar, AppLanguage::current().locale())});
    m_yearPicker = new PremiumPicker(m_yearIndex, yearOptions.value(m_yearIndex).text, true,
        QStringLiteral("calendar"), yearOptions);
    connect(m_yearPicker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) { setYearIndex(value.toInt()); });
    QList<PremiumPicker::Option> scopes;
    for (const PackageScope scope : allCases<PackageScope>()) scopes.append({int(scope), scopeLabel(scope)});
    m_scopePicker = new PremiumPicker(int(m_scope), scopeLabel(m_scope), true, QStringLiteral("tray.full.fill"), scopes);
    connect(m_scopePicker, &PremiumPicker::selectionChanged, this,
        [this](const QVariant& value) { setScope(PackageScope(value.toInt())); });
    m_periodPicker = new PremiumPicker(0, QString(), true, std::nullopt, {});
    connect(m_periodPicker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        m_periodIndex = value.toInt();
        refresh();
    });
    pickers->addWidget(m_yearPicker);
    pickers->addWidget(m_scopePicker);
    layout->addLayout(pickers);
    // Apart from the flow row, which keeps room for a hidden child.
    layout->addWidget(m_periodPicker, 0, Qt::AlignLeft);

    m_messages = new QVBoxLayout;
    m_messages->setSpacing(6);
    layout->addLayout(m_messages);

    auto* buttons = new FlowRow(8);
    auto* fec = actionButton(L("Exporter le FEC…"), QStringLiteral("doc.text"), Palette::teal());
    connect(fec, &QPushButton::clicked, this, &AccountantExportCard::exportFEC);
    auto* save = actionButton(L("Enregistrer le dossier…"), QStringLiteral("square.and.arrow.down"), Palette::blue());
    connect(save, &QPushButton::clicked, this, &AccountantExportCard::savePackage);
    auto* mail = actionButton(L("Envoyer à l'expert-comptable…"), QStringLiteral("envelope"), Palette::indigo());
    connect(mail, &QPushButton::clicked, this, [this] { mailPackage(DesktopLauncher::shared()); });
    auto* chart = actionButton(L("Plan de comptes…"), QStringLiteral("list.number"), Palette::slate());
    connect(chart, &QPushButton::clicked, this, &AccountantExportCard::openChart);
    m_actions = {fec, save, mail};
    for (QPushButton* button : {fec, save, mail, chart}) buttons->addWidget(button);
    layout->addLayout(buttons);
    m_status = messageLabel(QString(), Palette::secondary());
    m_status->setVisible(false);
    layout->addWidget(m_status);
    layout->addStretch(1);
    refresh();
}

void AccountantExportCard::setYearIndex(int index)
{
    if (index < 0 || index >= m_years.size()) return;
    m_yearIndex = index;
    m_periodIndex = 0;
    refresh();
}

void AccountantExportCard::setScope(PackageScope scope)
{
    m_scope = scope;
    m_periodIndex = 0;
    refresh();
}

PackagePeriod AccountantExportCard::period() const
{
    if (m_scope == PackageScope::fiscalYear) return {PackageScope::fiscalYear, year()};
    const auto periods = PackagePeriod::periods(year(), m_scope, Calendar::current());
    return periods.value(m_periodIndex, PackagePeriod {PackageScope::fiscalYear, year()});
}

QString AccountantExportCard::statusText() const
{
    return m_status->isVisible() ? m_status->text() : QString();
}

void AccountantExportCard::refresh()
{
    const Calendar calendar = Calendar::current();
    const QLocale& locale = AppLanguage::current().locale();
    m_yearPicker->setSelection(m_yearIndex);
    m_yearPicker->setLabel(year().label(calendar, locale));
    m_scopePicker->setSelection(int(m_scope));
    m_scopePicker->setLabel(scopeLabel(m_scope));
    QList<PremiumPicker::Option> options;
    if (m_scope != PackageScope::fiscalYear) {
        const auto periods = PackagePeriod::periods(year(), m_scope, calendar);
        for (int i = 0; i < periods.size(); ++i) options.append({i, periods[i].title(calendar, locale)});
    }
    m_periodPicker->setOptions(options);
    m_periodPicker->setSelection(m_periodIndex);
    m_periodPicker->setLabel(options.value(m_periodIndex).text);
    m_periodPicker->setVisible(!options.isEmpty());

    const auto readiness = AccountantExport::readiness(m_context, m_company, year(), calendar);
    m_blocking = readiness.blocking;
    m_warnings = readiness.warnings;
    while (QLayoutItem* item = m_messages->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& text : m_blocking) m_messages->addWidget(messageLabel(text, Palette::red()));
    for (const QString& text : m_warnings) m_messages->addWidget(messageLabel(text, Palette::orange()));
    if (m_blocking.isEmpty() && m_warnings.isEmpty())
        m_messages->addWidget(messageLabel(L("Les écritures de l'exercice sont prêtes pour l'expert-comptable."), Palette::green()));
    for (QPushButton* button : m_actions) button->setEnabled(m_blocking.isEmpty());
}

void AccountantExportCard::showStatus(const QString& text, bool failed)
{
    m_status->setText(text);
    setTextColor(m_status, failed ? Palette::red() : Palette::secondary());
    m_status->setVisible(!text.isEmpty());
}

bool AccountantExportCard::saveStore()
{
    if (const auto saved = m_context.save(); !saved) {
        showStatus(message(saved.error()), true);
        return false;
    }
    return true;
}

void AccountantExportCard::exportFEC()
{
    if (!saveStore()) return;
    const auto built = AccountantExport::build(m_context, m_company, year());
    if (!built) {
        showStatus(built.error().text(), true);
        refresh();
        return;
    }
    ExportCenter::exportData(built->data, built->fileName, QStringLiteral("txt"));
    showStatus(L("FEC de %1 écritures prêt : %2").arg(QString::number(built->result.entries.size()), built->fileName), false);
}

std::optional<QByteArray> AccountantExportCard::package(QString& title)
{
    if (!saveStore()) return std::nullopt;
    const PackagePeriod chosen = period();
    const Calendar calendar = Calendar::current();
    std::optional<AccountantExport::Built> built;
    if (chosen.scope == PackageScope::fiscalYear) {
        auto made = AccountantExport::build(m_context, m_company, chosen.span, calendar);
        if (!made) {
            showStatus(made.error().text(), true);
            refresh();
            return std::nullopt;
        }
        built = std::move(*made);
    }
    title = AccountantExport::piecesTitle(chosen, calendar);
    const auto zip = AccountantPackage::write(built ? &*built : nullptr, title, chosen.span,
        chosen.scope != PackageScope::fiscalYear, m_company, m_context, calendar);
    if (!zip) {
        showStatus(AccountantPackage::message(zip.error()), true);
        return std::nullopt;
    }
    return *zip;
}

void AccountantExportCard::savePackage()
{
    QString title;
    const auto zip = package(title);
    if (!zip) return;
    ExportCenter::exportData(*zip, AccountantPackage::bareFileName(title), QStringLiteral("zip"));
    showStatus(L("Dossier prêt : %1.zip").arg(AccountantPackage::bareFileName(title)), false);
}

void AccountantExportCard::mailPackage(DesktopLauncher& launcher)
{
    QString title;
    const auto zip = package(title);
    if (!zip) return;
    const PackagePeriod chosen = period();
    const Calendar calendar = Calendar::current();
    const auto handed = AccountantPackage::mail(*zip, title, AccountantExport::mailSubject(m_company, chosen, calendar),
        AccountantExport::mailBody(m_company, chosen, calendar), launcher);
    if (handed.composed) {
        showStatus(L("Le message à l'expert-comptable est ouvert dans votre messagerie."), false);
        return;
    }
    // No mail program took it: the package is offered for saving instead.
    ExportCenter::exportData(*zip, AccountantPackage::bareFileName(title), QStringLiteral("zip"));
    showStatus(handed.message, !handed.openedLink);
}

void AccountantExportCard::openChart()
{
    AccountPlanView sheet(m_company, m_context, window());
    sheet.exec();
    refresh();
}

} // namespace tavolin
