/*
 * Shows two rows of turnover, for last year and this year, with the income-tax box they belong in.
 * The constructor creates the rows with empty labels and setYears fills them; later calls to
 * setYears rewrite the same labels, so no widget is rebuilt. The activity category is fixed at
 * construction and decides the box.
 */
#include "Accounting/Declarations/views/IncomeTaxCard.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

IncomeTaxCard::IncomeTaxCard(const IncomeTax::Years& years, ActivityCategory category, QWidget* parent)
    : PremiumCard(13)
    , m_category(category)
{
    setParent(parent);
    setObjectName(QStringLiteral("incomeTaxCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(new SectionTitle(
        L("Déclaration de revenus (2042-C-PRO)"), QStringLiteral("doc.text.fill"), Palette::blue()));
    // The labels get no parent here; they become children of the card when their line joins its
    // column.
    for (int index = 0; index < 2; ++index) {
        Row row;
        row.label = makeLabel(QString(), 13, QFont::DemiBold, Palette::primary(isDarkAppearance(nullptr)));
        row.caption
            = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr)));
        row.amount = makeLabel(QString(), 15, QFont::Bold, Palette::primary(isDarkAppearance(nullptr)));
        auto* line = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(row.label);
        texts->addWidget(row.caption);
        line->addLayout(texts, 1);
        line->addWidget(row.amount, 0, Qt::AlignVCenter);
        column->addLayout(line);
        m_rows.append(row);
    }
    // Must follow the loop, because setYears writes to rows 0 and 1 without checking that they
    // exist.
    setYears(years);
    QLabel* note = makeWrappedLabel(
        L("Chiffre d'affaires encaissé de l'année (hors TVA), sans abattement. Sans versement libératoire ; "
          "avec, les cases sont 5TA, 5TB ou 5TE. À rapprocher de l'attestation fiscale de l'URSSAF."),
        11, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr)));
    column->addWidget(note);
}

void IncomeTaxCard::setYears(const IncomeTax::Years& years)
{
    const QString box = IncomeTax::boxCode(m_category);
    const int year = years.year;
    // Same order as the rows: index 0 is last year, index 1 this year.
    const MoneyResult amounts[]{years.lastYearCents, years.thisYearCents};
    for (int index = 0; index < 2; ++index) {
        // For 2026, index 0 gives 2025, to report in spring 2026, and index 1 gives 2026, to
        // report in spring 2027.
        const int shown = year - 1 + index;
        const QString caption = shown < year
            ? L("À reporter au printemps %1, avec votre déclaration de revenus.").arg(QString::number(year))
            : L("Année en cours, à reporter au printemps %1.").arg(QString::number(year + 1));
        const MoneyResult& amount = amounts[index];
        // The same text again leaves a label as it is laid out.
        m_rows[index].label->setText(L("Revenus %1 — case %2").arg(QString::number(shown), box));
        m_rows[index].caption->setText(caption);
        // An amount that failed shows its error in its own row; the other row keeps its figure.
        m_rows[index].amount->setText(amount
                ? moneyText(*amount, QStringLiteral("EUR"), AppLanguage::current())
                : message(amount.error()));
    }
}

// Read back from the labels themselves, so the result is what is on screen; the captions are left
// out.
QList<QPair<QString, QString>> IncomeTaxCard::rowTexts() const
{
    QList<QPair<QString, QString>> texts;
    for (const Row& row : m_rows)
        texts.append({row.label->text(), row.amount->text()});
    return texts;
}

} // namespace tavolin
