/*
 * Builds the card in two passes: first a row for each detail that suits the legal form, blank or
 * not, then a filter that keeps the rows with something to show. Missing data therefore needs no
 * check where a row is added. The text form works from the finished rows and does not filter
 * again.
 */
#include "Office/CompanyCardRows.h"

#include "Foundation/ActivityCategory.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/IBAN.h"
#include "Foundation/LegalForm.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Trimming.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

namespace tavolin::CompanyCardRows {

QList<Row> rows(const Company& company)
{
    const LegalForm form = legalForm(company);
    const bool isCompanyForm = isCompany(form);
    QList<Row> all{
        {L("Dénomination"), legalName(company)},
        {L("Nom commercial"), company.tradeName()},
        {QStringLiteral("SIREN"), company.siren()},
        {QStringLiteral("SIRET"), company.siret()},
        {L("Code APE"), company.apeCode()},
        {isCompanyForm ? L("Siège social") : L("Adresse"),
            snapshot(company).addressLines.join(QStringLiteral(", "))},
        {L("Début d'activité"), numericDayText(Calendar::current().day(company.activityStart()))},
    };
    if (isCompanyForm) {
        // Every company form other than SASU reads EURL here, so another company form needs its
        // own case.
        all.append({L("Forme juridique"),
            form == LegalForm::sasu ? QStringLiteral("SASU") : QStringLiteral("EURL")});
        const qint64 capital = company.shareCapitalCents();
        // A capital below one cent gives an empty text, which the filter below turns into no row
        // at all.
        all.append({L("Capital social"),
            capital >= 1 ? formattedEuros(capital, AppLanguage::current().locale()) : QString()});
    } else {
        all.append({L("Régime"), L("Micro-entreprise · %1").arg(label(activityCategory(company)))});
    }
    all.append({L("TVA"), company.vatFranchise() ? company.vatMention() : L("Assujetti à la TVA")});
    all.append({QStringLiteral("IBAN"), IBAN::grouped(company.iban())});
    all.append({QStringLiteral("BIC"), company.bic()});
    all.append({L("E-mail"), company.email()});
    all.append({L("Téléphone"), company.phone()});
    all.append({L("Site web"), company.website()});

    QList<Row> shown;
    for (const Row& row : all) {
        // Trimming serves the test only; a kept row shows its value as stored.
        if (!trimmedSpacesAndTabs(row.value).isEmpty()) shown.append(row);
    }
    return shown;
}

QString fullText(const QList<Row>& rows)
{
    QStringList lines;
    // Both texts go in with a single arg call, so a "%2" inside a label is not taken for a
    // placeholder.
    for (const Row& row : rows)
        lines.append(L("%1 : %2").arg(row.label, row.value));
    return lines.join(u'\n');
}

} // namespace tavolin::CompanyCardRows
