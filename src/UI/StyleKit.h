// Start-up of the style kit: the embedded fonts and the application font.
#pragma once

class QApplication;

namespace tavolin {

// Registers the embedded fonts, makes Noto Sans 13 the application font and has the widgets styled by
// a style sheet follow the desktop's appearance; installs the keyboard's rules (`installKeyboardAccess`).
void installStyleKit(QApplication& application);

// Makes widgets styled by a style sheet follow a change of the desktop's palette. Qt fixes the palette
// of such a widget, and of everything it holds, when it applies the sheet: their texts would keep the
// appearance they had then. Each such sheet is applied again once the palette has changed.
void refreshStyleSheetsOnPaletteChange(QApplication& application);

} // namespace tavolin
