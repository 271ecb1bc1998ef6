#include "Accounting/Declarations/views/IncomeTaxCard.h"

#include "Dashboard/HomeCards.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

IncomeTaxCard::IncomeTaxCard(const QList<ReceiptEntry>& entries, ActivityCategory category, QWidget* parent)
    : PremiumCard(13)
{
    setParent(parent);
    setObjectName(QStringLiteral("incomeTaxCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(new SectionTitle(
        L("Déclaration de revenus (2042-C-PRO)"), QStringLiteral("doc.text.fill"), Palette::blue()));
    const Calendar calendar = Calendar::current();
    const int year = calendar.day(Instant::now()).year();
    const QString box = IncomeTax::boxCode(category);
    for (const int shown : {year - 1, year}) {
        const QString label = L("Revenus %1 — case %2").arg(QString::number(shown), box);
        const QString caption = shown < year
            ? L("À reporter au printemps %1, avec votre déclaration de revenus.").arg(QString::number(year))
            : L("Année en cours, à reporter au printemps %1.").arg(QString::number(year + 1));
        const MoneyResult amount = IncomeTax::yearAmount(entries, shown, calendar);
        const QString amountText = amount ? moneyText(*amount, QStringLiteral("EUR"), AppLanguage::current())
                                          : message(amount.error());
        auto* row = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeLabel(label, 13, QFont::DemiBold, Palette::primary(isDarkAppearance(nullptr))));
        QLabel* captionLabel
            = makeLabel(caption, 11.5, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr)));
        captionLabel->setWordWrap(true);
        texts->addWidget(captionLabel);
        row->addLayout(texts, 1);
        row->addWidget(makeLabel(amountText, 15, QFont::Bold, Palette::primary(isDarkAppearance(nullptr))), 0,
            Qt::AlignVCenter);
        column->addLayout(row);
        m_rowTexts.append({label, amountText});
    }
    QLabel* note = makeWrappedLabel(
        L("Chiffre d'affaires encaissé de l'année (hors TVA), sans abattement. Sans versement libératoire ; avec, les cases sont 5TA, 5TB ou 5TE. À rapprocher de l'attestation fiscale de l'URSSAF."),
        11, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr)));
    column->addWidget(note);
}

} // namespace tavolin
