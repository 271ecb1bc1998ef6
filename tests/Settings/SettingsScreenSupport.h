// What the settings screen tests share: letting queued layout work run, and typing into a control.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tavolin::testing {

// Cards laid out again after an edit are in place once the queued work has run.
inline void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

inline void type(QWidget* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, text);
    settle();
}

} // namespace tavolin::testing
