// Date fields take a date typed after one click, wherever on the field the click fell, and never turn
// what was typed into another date without saying so. The clicks land where a user's do: on the line
// inside the field, which the field's own mouse handler never sees.
#include "UI/DateField.h"

#include "DateFieldClicks.h"
#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

struct DateTypingCase {
    const char* typed;
    QDate expected;
};

class DateFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(360, 180);
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        layout->addWidget(other);
        const QLocale french(QLocale::French);
        field = new DateField(QDate(2026, 12, 17));
        field->setLocale(french);
        field->setDisplayFormat(french.dateFormat(QLocale::ShortFormat));
        field->setCalendarPopup(true);
        layout->addWidget(field);
        moment = new DateTimeField(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        moment->setLocale(french);
        moment->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        layout->addWidget(moment);
        next = new QLineEdit(&window);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // From the other field, one click on `part` of `target`, then `text`.
    void clickAndType(QDateTimeEdit& target, qsizetype part, const char* text)
    {
        clickInto(*other);
        clickAndTypeDate(target, part, QString::fromUtf8(text));
    }

    QWidget window;
    QLineEdit* other = nullptr;
    DateField* field = nullptr;
    DateTimeField* moment = nullptr;
    QLineEdit* next = nullptr;
};

} // namespace

TEST_F(DateFields, TakeADateTypedAfterOneClickOnAnyPart)
{
    const DateTypingCase cases[] = {
        {"01/12/2026", QDate(2026, 12, 1)},
        {"01.03.2026", QDate(2026, 3, 1)},
        {"15-12-2026", QDate(2026, 12, 15)},
        {"01 12 2026", QDate(2026, 12, 1)},
        {"01122026", QDate(2026, 12, 1)},
        {"1/12/2026", QDate(2026, 12, 1)},
        {"5/3/2025", QDate(2025, 3, 5)},
        {"12.1.2027", QDate(2027, 1, 12)},
    };
    ASSERT_EQ(datePartPoints(*field).size(), 3);
    for (const qsizetype part : {0, 1, 2}) {
        for (const DateTypingCase& test : cases) {
            SCOPED_TRACE(std::string(test.typed) + " on part " + std::to_string(part));
            field->setDate(QDate(2026, 12, 17));
            clickAndType(*field, part, test.typed);
            // Typed in full, the date is the field's at once: a button that takes no focus reads it.
            EXPECT_EQ(field->date(), test.expected);
            clickInto(*next);
            EXPECT_EQ(field->date(), test.expected);
            EXPECT_EQ(
                field->findChild<QLineEdit*>()->text(), test.expected.toString(QStringLiteral("dd/MM/yyyy")));
            EXPECT_TRUE(field->typing().lastRefusal().isEmpty());
        }
    }

    ASSERT_EQ(datePartPoints(*moment).size(), 5);
    for (const qsizetype part : {0, 2, 3, 4}) {
        SCOPED_TRACE(part);
        moment->setDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        clickAndType(*moment, part, "01/12/2026 14:30");
        EXPECT_EQ(moment->dateTime(), QDateTime(QDate(2026, 12, 1), QTime(14, 30)));
    }
}

TEST_F(DateFields, TakeAPartialDateOnLeavingAndRefuseWhatIsNoDate)
{
    // Until the typing is whole or left, the field keeps its date: nothing half-typed reaches the
    // record, and the record hears of the typed date once.
    QSignalSpy changes(field, &QDateEdit::dateChanged);
    clickAndType(*field, 1, "01/03");
    EXPECT_EQ(field->date(), QDate(2026, 12, 17));
    EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QStringLiteral("01/03"));
    clickInto(*next);
    EXPECT_EQ(field->date(), QDate(2026, 3, 1));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().front().toDate(), QDate(2026, 3, 1));

    // A day alone, a year in two digits: the rest as shown, this century.
    const DateTypingCase taken[] = {
        {"3", QDate(2026, 3, 3)},
        {"20/11/27", QDate(2027, 11, 20)},
        {"011226", QDate(2026, 12, 1)},
    };
    for (const DateTypingCase& test : taken) {
        SCOPED_TRACE(test.typed);
        clickAndType(*field, 2, test.typed);
        clickInto(*next);
        EXPECT_EQ(field->date(), test.expected);
        EXPECT_TRUE(field->typing().lastRefusal().isEmpty());
    }

    // No such day, a year half typed, digits that split two ways: the date stays, and the field says so.
    const QDate kept(2026, 12, 1);
    const char* refused[] = {"31/02/2026", "29/02/2027", "01/13/2026", "01/12/2", "112", "0112202"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        changes.clear();
        clickAndType(*field, 0, typed);
        clickInto(*next);
        EXPECT_EQ(field->date(), kept);
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QStringLiteral("01/12/2026"));
        EXPECT_TRUE(field->typing().lastRefusal().contains(QString::fromLatin1(typed)));
        EXPECT_TRUE(field->typing().lastRefusal().contains(QStringLiteral("01/12/2026")));
        // Said under the field, and still there once the click that left it is over.
        ASSERT_NE(field->typing().refusalNote(), nullptr);
        EXPECT_TRUE(field->typing().refusalNote()->isVisible());
        EXPECT_EQ(field->typing().refusalNote()->text(), field->typing().lastRefusal());
        // A screen reader reads it with the field.
        EXPECT_EQ(field->accessibleDescription(), field->typing().lastRefusal());
    }
    EXPECT_EQ(field->typing().lastRefusal(),
        QStringLiteral(
            "« 0112202 » est incomplet ou se lit de plusieurs façons : séparez le jour, le mois et "
            "l'année par « / ». La date reste le 01/12/2026."));

    // A date outside the field's range is refused, not brought to the nearest one allowed.
    field->setMinimumDate(QDate(2026, 6, 1));
    clickAndType(*field, 0, "15/05/2026");
    clickInto(*next);
    EXPECT_EQ(field->date(), kept);
    EXPECT_EQ(field->typing().lastRefusal(),
        QStringLiteral("« 15/05/2026 » est en dehors des dates permises ici : la date reste le 01/12/2026."));
}

TEST_F(DateFields, EnterAndTabTakeTheTypingAndEscapeTakesItBack)
{
    clickAndType(*field, 0, "02/03");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(field->date(), QDate(2026, 3, 2));

    clickAndType(*field, 2, "04/05");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(field->date(), QDate(2026, 5, 4));
    EXPECT_EQ(QApplication::focusWidget(), moment); // Tab leaves the field, not for its next part

    clickAndType(*field, 1, "06/07/20");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(field->date(), QDate(2026, 5, 4));
    EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QStringLiteral("04/05/2026"));

    // A part chosen with the keyboard (Tab moves from part to part) takes what is typed from there.
    clickAndType(*field, 0, "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeIntoFocus(QStringLiteral("2027"));
    EXPECT_EQ(field->date(), QDate(2027, 5, 4));

    // The time part of a date and time field, partly typed, is on the hour.
    clickAndType(*moment, 3, "01/12/2026 18");
    clickInto(*next);
    EXPECT_EQ(moment->dateTime(), QDateTime(QDate(2026, 12, 1), QTime(18, 0)));

    // A time the clocks skip when summer time begins (the tests run in Paris) is said to be one.
    clickAndType(*moment, 0, "29/03/2026 02:30");
    clickInto(*next);
    EXPECT_EQ(moment->dateTime(), QDateTime(QDate(2026, 12, 1), QTime(18, 0)));
    EXPECT_EQ(moment->typing().lastRefusal(),
        QStringLiteral("« 29/03/2026 02:30 » n'existe pas : les horloges sautent cette heure-là au passage à "
                       "l'heure d'été. La date reste le 01/12/2026 18:00."));
}

TEST_F(DateFields, FollowTheOrderOfTheLanguagesDates)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    field->setLocale(english);
    field->setDisplayFormat(english.dateFormat(QLocale::ShortFormat)); // M/d/yy
    const DateTypingCase cases[] = {
        {"3/1/2027", QDate(2027, 3, 1)},
        {"12/25/26", QDate(2026, 12, 25)},
        {"03012027", QDate(2027, 3, 1)},
    };
    for (const DateTypingCase& test : cases) {
        SCOPED_TRACE(test.typed);
        clickAndType(*field, 1, test.typed);
        clickInto(*next);
        EXPECT_EQ(field->date(), test.expected);
    }
}

// Every language shows the year in full in its date fields, as its lists and printed pages do, and
// takes a date typed there after one click.
TEST(DateFieldLanguages, ShowTheYearInFullAndTakeADateTypedInEachLanguage)
{
    const struct {
        AppLanguage language;
        const char* day;
        const char* moment;
        const char* typed;
        const char* typedShown;
    } cases[] = {
        {AppLanguage::french, "05/03/2026", "05/03/2026 14:05", "15122024", "15/12/2024"},
        {AppLanguage::english, "05/03/2026", "05/03/2026 14:05", "15122024", "15/12/2024"},
        {AppLanguage::spanish, "5/3/2026", "5/3/2026 14:05", "15/12/2024", "15/12/2024"},
        {AppLanguage::german, "05.03.2026", "05.03.2026 14:05", "15122024", "15.12.2024"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language.rawValue().toStdString());
        AppLanguage::Override bound(test.language);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* field = new DateField(QDate(2026, 3, 5));
        auto* moment = new DateTimeField(QDateTime(QDate(2026, 3, 5), QTime(14, 5)));
        for (QWidget* widget :
            {static_cast<QWidget*>(other), static_cast<QWidget*>(field), static_cast<QWidget*>(moment)})
            layout->addWidget(widget);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QString::fromUtf8(test.day));
        EXPECT_EQ(moment->findChild<QLineEdit*>()->text(), QString::fromUtf8(test.moment));

        clickInto(*other);
        clickAndTypeDate(*field, 0, QString::fromUtf8(test.typed));
        clickInto(*other);
        EXPECT_EQ(field->date(), QDate(2024, 12, 15));
        EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QString::fromUtf8(test.typedShown));
    }
}
