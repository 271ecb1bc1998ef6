// The figures of the home screen's first card: the year's receipts with VAT, the monthly bars net of
// VAT and, for a micro-entrepreneur, the estimate of the social contributions and what remains.
#pragma once

#include "Accounting/Registers/RegisterRows.h"
#include "Foundation/ActivityCategory.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/LegalForm.h"

#include <QStringList>
#include <optional>

namespace tavolin {

class Company;

// What the estimate reads of the company record.
struct HeroCompany {
    LegalForm legalForm = LegalForm::ei;
    ActivityCategory category = ActivityCategory::bncSSI;
    std::optional<qint64> customContributionRateBP;
    std::optional<Instant> acreEnd;
    qint64 acreReductionBP = 0;

    static HeroCompany of(const Company& company);
};

struct HeroFigures {
    qint64 grossCents = 0; // VAT included, refunds negative
    qint64 netCents = 0;
    bool showsEstimate = true; // no company, or a micro-entrepreneur
    std::optional<qint64> contributionRateBP;
    qint64 contributionCents = 0;
    qint64 restCents = 0;
    MonthlyTotals monthNetCents{}; // net of VAT, January first
    int currentMonth = 1;

    bool operator==(const HeroFigures&) const = default;

    // The sums count every entry given (the dashboard gives the year's); only the bars check the year.
    static std::expected<HeroFigures, MoneyError> compute(int year, const QList<ReceiptEntry>& entries,
        const std::optional<HeroCompany>& company, const Instant& now, const Calendar& calendar);

    // The rate in force today for the activity (or the company's own rate) plus the training rate, less
    // the start-up relief while it runs (its end included), which applies to the whole total.
    static std::expected<qint64, MoneyError> contributionRate(
        const HeroCompany& company, const Instant& now, const Calendar& calendar);

    // The twelve short stand-alone month names of the language, January first.
    static QStringList shortMonthSymbols(AppLanguage language);
};

} // namespace tavolin
