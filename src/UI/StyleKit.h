// Start-up of the style kit: the embedded fonts and the application font.
#pragma once

class QApplication;

namespace tavolin {

// Registers the embedded fonts and makes Noto Sans 13 the application font.
void installStyleKit(QApplication& application);

} // namespace tavolin
