/*
 * Computes the headline figures: gross and net receipts, the estimated contributions, what is
 * left, and the net by month. compute() takes its rate from contributionRate, which works on
 * HeroCompany, a copy of the company fields needed here. Rates are in basis points, 10000 being
 * the whole, and a calculation that overflows fails the call.
 */
#include "Dashboard/DashboardHero.h"

#include "Foundation/Rules.h"
#include "Foundation/Try.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

#include <QLocale>

namespace tavolin {

HeroCompany HeroCompany::of(const Company& company)
{
    HeroCompany hero;
    // Qualified because the member of the same name hides the free function here.
    hero.legalForm = tavolin::legalForm(company);
    hero.category = tavolin::activityCategory(company);
    hero.customContributionRateBP = company.customContributionRateBP();
    hero.acreEnd = company.acreEnd();
    hero.acreReductionBP = company.acreReductionBP();
    return hero;
}

// A custom rate replaces only the social part; training is still added. With 2000 + 20 and a
// reduction of 5000, 2020 loses 1010 and 1010 remains. At the very instant of acreEnd the
// reduction still applies.
std::expected<qint64, MoneyError> HeroFigures::contributionRate(
    const HeroCompany& company, const Instant& now, const Calendar& calendar)
{
    const Rules::ContributionRates rates = Rules::contributionRates(now, calendar);
    const qint64 base = company.customContributionRateBP.value_or(rates.socialBP(company.category));
    qint64 total = 0;
    TRY_ASSIGN(total, checkedAdd(base, rates.trainingBP(company.category)));
    if (!company.acreEnd || *company.acreEnd < now) return total;
    qint64 product = 0;
    TRY_ASSIGN(product, checkedMultiply(company.acreReductionBP, total));
    qint64 reduction = 0;
    TRY_ASSIGN(reduction, roundedDivision(product, 10000));
    return checkedSubtract(total, reduction);
}

QStringList HeroFigures::shortMonthSymbols(AppLanguage language)
{
    const QLocale& locale = language.locale();
    QStringList names;
    // January lands at index 0, while currentMonth counts from 1.
    for (int month = 1; month <= 12; ++month)
        names.append(locale.standaloneMonthName(month, QLocale::ShortFormat));
    return names;
}

std::expected<HeroFigures, MoneyError> HeroFigures::compute(int year, const QList<ReceiptEntry>& entries,
    const std::optional<HeroCompany>& company, const Instant& now, const Calendar& calendar)
{
    HeroFigures figures;
    TRY_ASSIGN(figures.grossCents, Registers::amountTotal(entries));
    TRY_ASSIGN(figures.netCents, Registers::netTotal(entries));
    if (company) {
        qint64 rate = 0;
        TRY_ASSIGN(rate, HeroFigures::contributionRate(*company, now, calendar));
        figures.contributionRateBP = rate;
        qint64 product = 0;
        TRY_ASSIGN(product, checkedMultiply(figures.netCents, rate));
        TRY_ASSIGN(figures.contributionCents, roundedDivision(product, 10000));
        // Only this flag depends on the legal form: contributions are computed and taken off
        // restCents for the other forms too.
        figures.showsEstimate = company->legalForm == LegalForm::ei;
    }
    TRY_ASSIGN(figures.restCents, checkedSubtract(figures.netCents, figures.contributionCents));
    TRY_ASSIGN(figures.monthNetCents, Registers::monthlyTotals(entries, year, calendar));
    figures.currentMonth = calendar.day(now).month();
    return figures;
}

} // namespace tavolin
