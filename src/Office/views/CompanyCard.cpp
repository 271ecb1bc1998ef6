/*
 * Shows a company's details as rows that can each be copied, under a heading whose button copies
 * them all. The rows are built once in the constructor, while the full copy reads the company
 * again. A flag and a single-shot timer switch the button to its confirmation and back, and
 * refreshButton redraws it from that flag.
 */
#include "Office/views/CompanyCard.h"

#include "Foundation/Localization.h"
#include "Office/CompanyCardRows.h"
#include "UI/ButtonStyles.h"
#include "UI/CopyRow.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

// The card keeps a reference to the company, which must outlive it.
CompanyCard::CompanyCard(const Company& company, QWidget* parent)
    : PremiumCard(16, std::nullopt, parent)
    , m_company(company)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->addWidget(
        new SectionTitle(L("Entreprise"), QStringLiteral("briefcase.fill"), Palette::indigo()));
    heading->addStretch(1);
    m_copyAll = new QPushButton;
    connect(m_copyAll, &QPushButton::clicked, this, &CompanyCard::copyAll);
    heading->addWidget(m_copyAll);
    column->addLayout(heading);
    auto* list = new QVBoxLayout;
    list->setSpacing(2);
    for (const CompanyCardRows::Row& row : CompanyCardRows::rows(company))
        list->addWidget(new CopyRow(row.label, row.value, QStringLiteral("doc.on.doc"), Palette::indigo()));
    // Attaching the list makes the card the parent of the rows, which is how rows() finds them.
    column->addLayout(list);
    m_reset = new QTimer(this);
    m_reset->setSingleShot(true);
    m_reset->setInterval(copiedAllMilliseconds);
    connect(m_reset, &QTimer::timeout, this, [this] {
        m_copiedAll = false;
        refreshButton();
    });
    refreshButton();
}

QList<CopyRow*> CompanyCard::rows() const
{
    return findChildren<CopyRow*>();
}

void CompanyCard::copyAll()
{
    copyPlainText(CompanyCardRows::fullText(CompanyCardRows::rows(m_company)));
    m_copiedAll = true;
    // Restarts a running timer, so a second click gets the full confirmation time again.
    m_reset->start();
    refreshButton();
}

void CompanyCard::refreshButton()
{
    m_copyAll->setText(m_copiedAll ? L("Fiche copiée") : L("Copier la fiche complète"));
    // A fresh look replaces the former one, which goes with its event filter.
    QStyle* former = m_copyAll->style();
    // The former style is read before this call, since style() returns the new one afterwards.
    PremiumButtonStyle::apply(m_copyAll, m_copiedAll ? Palette::green() : Palette::indigo());
    if (auto* previous = qobject_cast<PremiumButtonStyle*>(former);
        previous && previous != m_copyAll->style()) {
        m_copyAll->removeEventFilter(previous);
        // Deleted later because this can run inside the button's own click, while the old style
        // may still be in use.
        previous->deleteLater();
    }
}

} // namespace tavolin
