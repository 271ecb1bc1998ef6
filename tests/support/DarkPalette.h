// The desktop's palette in its dark appearance, for the tests of what screens look like on it.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace tavolin::testing {

// Set it with QApplication::setPalette; put back the palette read before when done.
inline QPalette darkDesktopPalette()
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
    dark.setColor(QPalette::Base, QColor(40, 40, 42));
    dark.setColor(QPalette::Text, QColor(255, 255, 255, 217));
    dark.setColor(QPalette::Button, QColor(50, 50, 52));
    dark.setColor(QPalette::ButtonText, QColor(255, 255, 255, 217));
    return dark;
}

} // namespace tavolin::testing
