/*
 * Lets the user choose a deposit percentage with preset segments or a pair of step buttons. Both
 * ways end in setPercent, which stores the value in m_share and brings the segments, the label and
 * the buttons into line with it. Confirming passes the share to the callback and accepts the
 * sheet; closing rejects it without calling anything.
 */
#include "Documents/views/DepositSheet.h"

#include "Foundation/Localization.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr QSize sheetSize(520, 330);
constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;

QLabel* noteLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(styleFont(12));
    setTextColor(label, Palette::secondary());
    return label;
}

} // namespace

DepositSheet::DepositSheet(std::function<void(int shareBP)> create, QWidget* parent)
    : QDialog(parent)
    , m_create(std::move(create))
{
    QVBoxLayout* column = sheetColumn(this, sheetSize);

    m_confirm
        = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Créer le brouillon"));
    setSheetConfirm(m_confirm);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    // The callback runs while the sheet is still open, and the sheet is accepted whatever comes of
    // it. An empty callback is allowed.
    connect(m_confirm, &QAbstractButton::clicked, this, [this] {
        if (m_create) m_create(int(m_share.shareBP()));
        accept();
    });
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    column->addWidget(new PremiumHeader(L("Facture d'acompte"), L("Un pourcentage du devis"),
        QStringLiteral("percent"), Palette::violet(), {m_confirm, close}));

    auto* items = new QVBoxLayout;
    items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);
    QList<PremiumSegmented::Option> options;
    // Each option carries its percentage as its value, which selectionChanged hands back as the
    // number for setPercent.
    for (int preset : DepositShare::presets())
        options.append({preset, DepositShare::percentLabel(preset)});
    m_presets = new PremiumSegmented(m_share.percent(), options, Palette::violet(), false);
    m_presets->setAccessibleName(L("Part du devis"));
    connect(m_presets, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setPercent(value.toInt()); });
    items->addWidget(m_presets, 0, Qt::AlignLeft);

    // The kit has no stepper: the value between a minus and a plus button.
    auto* stepper = new QHBoxLayout;
    stepper->setSpacing(10);
    m_stepperLabel = new QLabel;
    m_stepperLabel->setFont(styleFont(13));
    m_down = new CircleIconButton(QStringLiteral("minus"), Palette::violet(), 24, L("Diminuer"));
    m_up = new CircleIconButton(QStringLiteral("plus"), Palette::violet(), 24, L("Augmenter"));
    // Holding a button down repeats its click, one percent at a time, until setPercent disables it
    // at the limit.
    m_down->setAutoRepeat(true);
    m_up->setAutoRepeat(true);
    connect(m_down, &QAbstractButton::clicked, this, [this] { setPercent(m_share.percent() - 1); });
    connect(m_up, &QAbstractButton::clicked, this, [this] { setPercent(m_share.percent() + 1); });
    stepper->addWidget(m_stepperLabel);
    stepper->addWidget(m_down);
    stepper->addWidget(m_up);
    stepper->addStretch(1);
    items->addLayout(stepper);

    // clang-format off
    items->addWidget(noteLabel(L("La facture d'acompte est créée en brouillon. La facture de solde, faite ensuite depuis le devis (« Transformer en facture »), déduira chaque acompte facturé.")));
    // clang-format on
    items->addStretch(1);
    column->addLayout(items, 1);
    // Fills the label and sets the buttons' enabled state for the starting share; it has to come
    // after all of these widgets exist.
    setPercent(m_share.percent());
}

// The single path for a new percentage. After storing it, everything reads the value back from
// m_share instead of the argument, so the controls show what the share really holds. From 30, the
// plus button gives 31: the selection moves to 31, the label follows and both limits are checked
// again.
void DepositSheet::setPercent(int percent)
{
    m_share.setPercent(percent);
    // A click on a segment already slides to it; only a stepped value moves the selection here.
    if (m_presets->selection().toInt() != m_share.percent()) m_presets->setSelection(m_share.percent());
    m_stepperLabel->setText(m_share.stepperText());
    // The comparisons are strict, so a button goes grey exactly at its limit and no step can go
    // past it.
    m_down->setEnabled(m_share.percent() > DepositShare::minimum);
    m_up->setEnabled(m_share.percent() < DepositShare::maximum);
}

} // namespace tavolin
