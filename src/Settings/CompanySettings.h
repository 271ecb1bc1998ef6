// What the company form decides without a screen: which cards and rows a legal form shows, the
// confirmation of a change of status, the texts that carry values, and the rules of its controls.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/CompanyField.h"
#include "Foundation/FiscalYearCheck.h"
#include "Foundation/Instant.h"
#include "Foundation/LegalForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

class Company;

namespace CompanySettings {

// Cards.
QString activityCardTitle(LegalForm form); // "Régime" for a micro-entrepreneur
bool showsAccountingCard(LegalForm form, ActivityCategory activity); // any basis but micro
bool showsFiscalYearSection(LegalForm form, ActivityCategory activity); // accrual basis only
// "À compléter avant d'émettre une facture : nom, SIREN." or nothing when nothing is missing.
std::optional<QString> missingIdentificationLine(const QStringList& missingItems);

// Change of legal status.
QString statusChangeTitle(LegalForm from, LegalForm to);
QString statusChangeMessage(LegalForm from, LegalForm to, ActivityCategory activity);

// The legal-form picker: the three families in their order, and what a click on one asks for.
QList<LegalForm> pickerFamilies(); // ei, eurl, sasu
QString familyDescription(LegalForm family);
QString familySymbol(LegalForm family);
QString realRegimeLabel(ActivityCategory activity);
// The form a click on a card or a regime segment asks to change to; none when it is already in force
// (the sole-trader card while under the real regime included).
std::optional<LegalForm> requestedChange(LegalForm selection, LegalForm picked, bool pickedACard);

// Identity and address labels that follow the legal form.
QString registrationLabel(LegalForm form);
QString addressLabel(LegalForm form);
QString addressSymbol(LegalForm form);

// Activity rows.
QString operationNote(ActivityCategory activity, AppLanguage language);
// The end of the start-up exemption proposed when its switch is turned on: one year after the start.
Instant acreEndFromActivityStart(const Instant& activityStart, const Calendar& calendar);
// The social rate of the activity in force today, proposed when the custom rate is turned on.
std::optional<qint64> currentSocialRate(
    ActivityCategory activity, const Instant& now, const Calendar& calendar);
QString acreReductionTitle(qint64 basisPoints);
QString socialRateTitle(qint64 basisPoints);
QString scalesCaption();
inline constexpr qint64 acreStepBP = 500;
inline constexpr qint64 acreMaximumBP = 10000;
inline constexpr qint64 socialRateStepBP = 10;
inline constexpr qint64 socialRateMaximumBP = 5000;
// A stepper's value moved by `steps` steps of `step`, kept within 0 and `maximum`.
qint64 stepped(qint64 value, int steps, qint64 step, qint64 minimum, qint64 maximum);

// VAT rows.
QString outsideFranchiseCaption(LegalForm form);
bool shows2027Caption(const QString& vatMention);
QString caption2027();
QString debitsCaption();
QList<qint64> vatRateChoices(); // 20 %, 10 %, 5.5 %, 2.1 %, 0 %

// Accounting card.
std::optional<QString> replacedAccountsLine(qsizetype overrides);

// Default conditions.
inline constexpr int paymentTermMaximum = 60;
inline constexpr int quoteValidityMinimum = 1;
inline constexpr int quoteValidityMaximum = 180;
QString paymentTermTitle(qint64 days);
QString quoteValidityTitle(qint64 days);
QString conditionsLanguageLabel(AppLanguage language, bool compact);

// Fiscal year.
int monthLength(qint64 month); // February always 29
qint64 shownClosingDay(qint64 day, qint64 month);
qint64 closingDayAfterMonthChange(qint64 day, qint64 newMonth);
QString monthName(int month, AppLanguage language);
// The first closing proposed when "another first closing" is turned on: the natural first closing a
// year later; none when that date cannot be formed.
std::optional<Instant> proposedFirstClosing(
    const Instant& activityStart, int closingMonth, int closingDay, const Calendar& calendar);
QString firstYearSummary(const FiscalYearCheck::First& check, const Calendar& calendar);
QString currentYearSummary(const Company& company, const Instant& now, const Calendar& calendar);
QString tooLongWarning();
QString chosenEndIgnoredWarning();
QString fiscalYearNote();

// Which field of the form a request to complete `field` focuses: the street while it is blank,
// else the town, for the address.
QString focusTarget(CompanyField field, const QString& addressLine1);

} // namespace CompanySettings

} // namespace tavolin
