// The committed Noto fonts and the fonts of the style kit, sized in logical pixels ("points").
#pragma once

#include <QFont>

namespace tavolin {

inline constexpr const char* sansFamily = "Noto Sans";
inline constexpr const char* serifFamily = "Noto Serif";
// The signs and emoji Noto lacks (minus sign, arrows, symbols), so that no text needs a system font.
inline constexpr const char* fallbackFamily = "Tavolin Fallback";
// The system's colour emoji (Debian fonts-noto-color-emoji), which screen text takes emoji and flags from.
inline constexpr const char* colorEmojiFamily = "Noto Color Emoji";

// Registers the embedded Noto Sans, Noto Serif and fallback faces once for the process; true when every face
// loaded. The program entry and the test programs call it before any text is measured.
bool registerApplicationFonts();

// Noto Sans at `size` logical pixels (fractional sizes kept) and the given weight.
QFont styleFont(qreal size, QFont::Weight weight = QFont::Normal, bool italic = false);
QFont serifFont(qreal size, QFont::Weight weight = QFont::Normal, bool italic = false);

} // namespace tavolin
