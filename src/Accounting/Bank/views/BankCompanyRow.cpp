/*
 * Shows the bank of an account by badge, name and a line on how it was found, beside a button that
 * opens the account's sheet. texts() decides all that is shown from an IBAN and the profiles,
 * without touching a widget; refresh() fetches the profiles, calls it and fills the labels. That
 * happens at construction, on a new IBAN, after a save that names the profile class, after a
 * rollback and once the sheet has run.
 */
#include "Accounting/Bank/views/BankCompanyRow.h"

#include "Accounting/Bank/FrenchBank.h"
#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankBadgeView.h"
#include "Foundation/Localization.h"
#include "Model/BankAccountProfile.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

CompanyBankRow::CompanyBankRow(const QString& iban, StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_iban(iban)
    , m_context(context)
{
    // Can be replaced by the owner. A replacement must be done with the sheet when it returns,
    // since the sheet lives on the stack of openBankSheet().
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* stack = new AdaptiveStack(10, Qt::AlignVCenter);
    auto* summary = new QWidget;
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_badge = new BankBadgeView(BankBadge::unknown(), 34);
    row->addWidget(m_badge);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_name = makeLabel(QString(), 13.5, QFont::DemiBold, Palette::primary());
    m_origin = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary());
    texts->addWidget(m_name);
    texts->addWidget(m_origin);
    row->addLayout(texts, 1);
    row->addSpacing(8);
    stack->addWidget(summary);
    auto* button = new QPushButton(
        paletteSymbolImage(QStringLiteral("building.columns"), Palette::indigo()), L("Informations banque…"));
    PremiumButtonStyle::apply(button, Palette::indigo());
    connect(button, &QPushButton::clicked, this, &CompanyBankRow::openBankSheet);
    stack->addWidget(button);
    outer->addWidget(stack);
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("BankAccountProfile"))) refresh();
    });
    connect(&m_context, &StoreContext::rolledBack, this, &CompanyBankRow::refresh);
    refresh();
}

void CompanyBankRow::setIban(const QString& iban)
{
    m_iban = iban;
    refresh();
}

CompanyBankRow::Texts CompanyBankRow::texts(const QString& iban, const QList<BankAccountProfile*>& profiles)
{
    const BankAccountProfile* company = BankProfiles::companyProfile(profiles);
    const FrenchBank* ibanBank = FrenchBank::bankForIBAN(iban);
    Texts shown;
    const BankBadge companyBadge = company ? BankProfiles::badge(*company) : BankBadge::unknown();
    // The company's own profile comes before the IBAN, but badge and name are settled separately.
    // A profile with a name and no badge shows that name beside the monogram of the bank found
    // from the IBAN.
    if (!companyBadge.isUnknown())
        shown.badge = companyBadge;
    else if (ibanBank)
        shown.badge = BankBadge::monogramOf(ibanBank->monogram, ibanBank->colorHex);
    const QString companyName = company ? BankProfiles::bankDisplayName(*company) : QString();
    if (!companyName.isEmpty())
        shown.bankName = companyName;
    else if (ibanBank)
        shown.bankName = ibanBank->name;
    else
        shown.bankName = L("Banque non renseignée");
    // The origin follows the badge, not the name: in that mixed case it says the bank was
    // recognised from the IBAN.
    if (!companyBadge.isUnknown())
        shown.origin = L("Banque du compte des factures");
    else if (ibanBank)
        shown.origin = L("Reconnue d'après l'IBAN");
    else
        shown.origin = L("Choisissez la banque pour afficher son logo");
    return shown;
}

void CompanyBankRow::refresh()
{
    m_shown = texts(m_iban, m_context.fetch<BankAccountProfile>());
    m_badge->setBadge(m_shown.badge);
    m_name->setText(m_shown.bankName);
    m_origin->setText(m_shown.origin);
}

void CompanyBankRow::openBankSheet()
{
    BankAccountProfile* profile = BankProfiles::companyProfile(m_context.fetch<BankAccountProfile>());
    const bool created = !profile;
    // The sheet takes a reference, so a profile must exist before it opens; the created flag tells
    // it that this one is new.
    if (created) profile = m_context.create<BankAccountProfile>(QString(), true);
    BankAccountSheet sheet(*profile, m_iban, created, m_context, window());
    runSheet(sheet);
    // Also covers a sheet that closes without a save or a rollback, when neither signal would
    // update the row.
    refresh();
}

} // namespace tavolin
