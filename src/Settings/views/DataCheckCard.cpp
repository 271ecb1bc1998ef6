/*
 * Shows where the data is and how its synchronisation is going, and counts the records on request.
 * The button hands the store to the SyncMonitor, whose changed signal leads back to refresh(); the
 * card keeps no result of its own. Each refresh() empties the activity and result rows and fills
 * them again from the monitor, with DataCheckReport supplying texts, symbols and tones that the
 * helpers here turn into widgets. The location and the note about a missing service are built
 * once, in the constructor. resultTexts() reads the displayed result back from the labels.
 */
#include "Settings/views/DataCheckCard.h"

#include "Foundation/Localization.h"
#include "Settings/views/DataCheckReport.h"
#include "Store/StoreContext.h"
#include "Store/SyncService.h"
#include "UI/ButtonStyles.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int panelSpacing = 8;
constexpr int resultSpacing = 6;
constexpr int resultPadding = 10;
constexpr qreal resultRadius = 10;
constexpr qreal resultWashOpacity = 0.06;
constexpr int symbolSize = 14;

QColor toneColor(DataCheckReport::Tone tone)
{
    switch (tone) {
    case DataCheckReport::Tone::secondary:
        return Palette::secondary();
    case DataCheckReport::Tone::blue:
        return Palette::blue();
    case DataCheckReport::Tone::green:
        return Palette::green();
    case DataCheckReport::Tone::orange:
        return Palette::orange();
    case DataCheckReport::Tone::red:
        return Palette::red();
    }
    // Reached only by a value outside the listed tones. The switch has no default label, so the
    // compiler can warn when a tone is added without a colour.
    return Palette::secondary();
}

// A symbol beside a text that wraps, both in the line's colour.
QWidget* symbolLine(const DataCheckReport::Line& line, qreal size, int weight)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const QColor color = toneColor(line.tone);
    auto* icon = new QLabel;
    // Drawn for the screen's pixel ratio to stay sharp, then aligned to the top so that it stays
    // beside the first line when the text wraps.
    icon->setPixmap(symbolPixmap(line.symbol, color, symbolSize, row->devicePixelRatioF()));
    layout->addWidget(icon, 0, Qt::AlignTop);
    QLabel* text = makeWrappedLabel(line.text, size, weight, color);
    // The name by which resultTexts() finds the texts. plainLine() uses the same one, and the
    // icon's label has none, so it is not picked up.
    text->setObjectName(QStringLiteral("lineText"));
    // A line can carry an error message. As plain text, a "<" in it is displayed as it is instead
    // of being read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text, 1);
    return row;
}

QLabel* plainLine(const QString& text, qreal size)
{
    QLabel* label = makeWrappedLabel(text, size, QFont::Normal, Palette::secondary());
    label->setObjectName(QStringLiteral("lineText"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Paints its own background: a faint blue rounded rectangle without an outline, behind the result
// rows.
class ResultBox : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(Palette::blue(), resultWashOpacity));
        painter.drawRoundedRect(QRectF(rect()), resultRadius, resultRadius);
    }
};

} // namespace

DataCheckCard::DataCheckCard(
    SyncMonitor& monitor, StoreContext& context, bool mirroringStarted, QWidget* parent)
    : SettingsCard(
        L("Vérification des données"), QStringLiteral("checkmark.seal.fill"), Palette::blue(), parent)
    , m_monitor(monitor)
    , m_context(context)
    , m_mirroringStarted(mirroringStarted)
{
    setObjectName(QStringLiteral("dataCheck"));
    // Asked once, when the card is built; this note is not among the rows that refresh() replaces.
    if (!monitor.hasService())
        rows()->addWidget(
            symbolLine({L("Pas de synchronisation ici : les données restent sur cet ordinateur."),
                           QStringLiteral("info.circle"), DataCheckReport::Tone::blue},
                12, QFont::Normal));
    rows()->addWidget(plainLine(L("Emplacement : %1").arg(QDir::toNativeSeparators(context.path())), 12));

    auto* panel = new QVBoxLayout;
    panel->setSpacing(panelSpacing);
    m_activities = new QVBoxLayout;
    m_activities->setSpacing(panelSpacing);
    panel->addLayout(m_activities);
    m_button = new QPushButton;
    m_button->setObjectName(QStringLiteral("dataCheckButton"));
    m_button->setIcon(paletteSymbolImage(QStringLiteral("checkmark.seal.fill"), Qt::white));
    m_button->setAutoDefault(false);
    PremiumButtonStyle::apply(m_button, Palette::blue(), true, false);
    panel->addWidget(m_button, 0, Qt::AlignLeft);
    m_result = new ResultBox;
    m_result->setObjectName(QStringLiteral("dataCheckResult"));
    m_resultRows = new QVBoxLayout(m_result);
    m_resultRows->setContentsMargins(resultPadding, resultPadding, resultPadding, resultPadding);
    m_resultRows->setSpacing(resultSpacing);
    panel->addWidget(m_result);
    rows()->addLayout(panel);

    // Nothing is read back here: the changed signal brings the progress and the result.
    connect(m_button, &QPushButton::clicked, this, [this] { m_monitor.runCheck(m_context); });
    connect(&m_monitor, &SyncMonitor::changed, this, &DataCheckCard::refresh);
    // Must come last, since it uses the button, the result box and both row layouts. It gives the
    // button its first text and hides the result box if there is no check yet.
    refresh();
}

void DataCheckCard::refresh()
{
    // Without emptying the rows first, each change would add another copy of the same lines.
    retireItems(m_activities);
    if (m_mirroringStarted) {
        m_activities->addWidget(
            symbolLine(DataCheckReport::activityLine(L("Réception depuis le service de synchronisation"),
                           QStringLiteral("icloud.and.arrow.down.fill"), m_monitor.lastImport()),
                12, QFont::Normal));
        m_activities->addWidget(
            symbolLine(DataCheckReport::activityLine(L("Envoi vers le service de synchronisation"),
                           QStringLiteral("icloud.and.arrow.up.fill"), m_monitor.lastExport()),
                12, QFont::Normal));
        // A line appears only for a setup that is known, has failed and carries a message; the
        // message is read after all three tests, so an absent one is never dereferenced.
        if (const auto setup = m_monitor.setup(); setup && !setup->succeeded && setup->error)
            m_activities->addWidget(
                symbolLine({L("Démarrage de la synchronisation impossible : %1").arg(*setup->error),
                               QStringLiteral("exclamationmark.icloud.fill"), DataCheckReport::Tone::red},
                    12, QFont::DemiBold));
    }
    const bool checking = m_monitor.checking();
    m_button->setText(checking ? L("Comptage…") : L("Compter les données"));
    // Disabled during a count, so a second click cannot start another one.
    m_button->setEnabled(!checking);

    retireItems(m_resultRows);
    const std::optional<SyncMonitor::Check> check = m_monitor.check();
    // With no check the box is hidden and the method stops. The rows were emptied just before, so
    // no line of an earlier result remains in the hidden box.
    m_result->setVisible(check.has_value());
    if (!check) return;
    const DataCheckReport::Result result
        = DataCheckReport::result(*check, m_mirroringStarted, m_monitor.hasService());
    m_resultRows->addWidget(symbolLine(result.headline, 12, QFont::DemiBold));
    // The advice and the local counts are optional, and each leaves no gap when absent; the
    // headline and the time of the check always appear with a result.
    if (result.advice) m_resultRows->addWidget(plainLine(*result.advice, 11.5));
    if (result.localCounts)
        m_resultRows->addWidget(plainLine(L("Sur cet ordinateur : %1.").arg(*result.localCounts), 12));
    m_resultRows->addWidget(plainLine(result.checkedAt, 11));
}

// Returns what the user would read in the result box, without the activity lines, or an empty list
// while the box is hidden.
QStringList DataCheckCard::resultTexts() const
{
    QStringList texts;
    // isVisibleTo() tells whether the box would show if its window did, so the texts can be read
    // even when the window is not on screen.
    if (!m_result->isVisibleTo(window())) return texts;
    for (QLabel* label : m_result->findChildren<QLabel*>(QStringLiteral("lineText"))) {
        if (!label->isHidden()) texts.append(label->text());
    }
    return texts;
}

} // namespace tavolin
