// Date fields take a date typed after one click, whatever part of the date the click fell on.
#include "UI/DateField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

struct DateTypingCase {
    const char* typed;
    QDate expected;
};

// Clicks into `field` from another field, at `x`, and types `text`.
void clickAndType(QWidget& other, QAbstractSpinBox& field, int x, const char* text)
{
    other.setFocus();
    QApplication::processEvents();
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(x, field.height() / 2));
    QTest::keyClicks(&field, QString::fromLatin1(text));
}

} // namespace

TEST(DateFields, TakeADateTypedAfterOneClick)
{
    QWidget window;
    window.resize(320, 140);
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(other);
    const QLocale french(QLocale::French);
    auto* field = new DateField(QDate(2026, 12, 17));
    field->setLocale(french);
    field->setDisplayFormat(french.dateFormat(QLocale::ShortFormat));
    field->setCalendarPopup(true);
    layout->addWidget(field);
    auto* moment = new DateTimeField(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    moment->setLocale(french);
    moment->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    layout->addWidget(moment);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const DateTypingCase cases[] = {
        {"01/12/2026", QDate(2026, 12, 1)},
        {"01122026", QDate(2026, 12, 1)},
        {"1/12/2026", QDate(2026, 12, 1)},
        {"5/3/2025", QDate(2025, 3, 5)},
        {"12.1.2027", QDate(2027, 1, 12)},
        {"31-12-2026", QDate(2026, 12, 31)},
    };
    // On the day, on the month and on the year: the click starts the typing at the day.
    const int width = field->width();
    for (const int x : {8, width / 4, width / 2 - 10}) {
        for (const DateTypingCase& test : cases) {
            SCOPED_TRACE(std::string(test.typed) + " at " + std::to_string(x));
            field->setDate(QDate(2026, 12, 17));
            clickAndType(*other, *field, x, test.typed);
            EXPECT_EQ(field->date(), test.expected);
        }
    }

    clickAndType(*other, *moment, 20, "01/12/2026 14:30");
    EXPECT_EQ(moment->dateTime(), QDateTime(QDate(2026, 12, 1), QTime(14, 30)));
}
