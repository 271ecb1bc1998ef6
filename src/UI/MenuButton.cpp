/*
 * Builds a borderless icon button, returned without a parent or a menu; the caller gives it both.
 */
#include "UI/MenuButton.h"

#include "UI/AppearanceFollower.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QToolButton>

namespace tavolin {

QToolButton* menuButton(const QString& objectName, const QString& symbol, const QColor& tint, int side,
    const QString& accessibleName)
{
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    // A translucent black or white tint depends on the appearance, so its icon is drawn again
    // whenever followAppearance() calls back with `dark`. A tint of another kind is drawn once and
    // stays.
    if (isTextTone(tint))
        followAppearance(button, [button, symbol, tint](bool dark) {
            button->setIcon(paletteSymbolImage(symbol, inAppearance(tint, dark)));
        });
    else
        button->setIcon(paletteSymbolImage(symbol, tint));
    button->setIconSize(QSize(side, side));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"
                                         "QToolButton::menu-indicator { image: none; width: 0; }"));
    button->setAccessibleName(accessibleName);
    return button;
}

} // namespace tavolin
