/*
 * Lays out an editor's round buttons and forwards their clicks as signals; deleting, saving and
 * closing are left to whoever listens. The editor calls updateSave() with its current values to
 * switch the save button.
 */
#include "UI/EditorToolbar.h"

#include "Foundation/Localization.h"
#include "UI/CircleIconButton.h"
#include "UI/EditBaseline.h"
#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"

#include <QHBoxLayout>

namespace tavolin {

namespace {
constexpr qreal buttonSize = 32;
}

EditorToolbar::EditorToolbar(std::optional<QString> deleteHelp, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Without a help text no button is made and deleteButton() returns null, so callers must test
    // it.
    if (deleteHelp) {
        m_delete
            = new CircleIconButton(QStringLiteral("trash"), Palette::red(), buttonSize, *deleteHelp, this);
        connect(m_delete, &QAbstractButton::clicked, this, &EditorToolbar::deleteRequested);
        layout->addWidget(m_delete);
    }
    m_save = new CircleIconButton(
        QStringLiteral("checkmark"), Palette::green(), buttonSize, L("Enregistrer"), this);
    m_save->setEnabled(false);
    setSheetConfirm(m_save);
    connect(m_save, &QAbstractButton::clicked, this, &EditorToolbar::saveRequested);
    m_close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), buttonSize, L("Fermer"), this);
    connect(m_close, &QAbstractButton::clicked, this, &EditorToolbar::closeRequested);
    layout->addWidget(m_save);
    layout->addWidget(m_close);
}

void EditorToolbar::updateSave(
    const EditBaseline& baseline, const QVariantList& snapshot, const std::function<bool()>& isValid)
{
    // An empty `isValid` counts as valid and must not be called, as an empty std::function throws.
    // Before the baseline is captured, save stays disabled.
    m_save->setEnabled(baseline.isChanged(snapshot) && (!isValid || isValid()));
}

} // namespace tavolin
