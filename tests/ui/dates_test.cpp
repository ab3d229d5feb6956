#include "support/forms.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTest>

namespace velmora::test {

namespace {

/// The call log stands for every window with a period: its boxes are the date boxes of all of them.
class DateBoxes : public ProgramTest {
protected:
    DateBoxes()
    {
        office.addCall("租购客户", "周早", "2024-01-02 09:00:00");
        office.addCall("租购客户", "吴晨", "2024-03-01 09:00:00");
    }

    Window openLog()
    {
        logIn();
        return open("N15");
    }

    /// Selects the whole date, as a user does with Ctrl+A, and types over it key by key.
    static void typeOver(const Window& window, const QString& box, const QString& keys)
    {
        auto& date = window.find<QDateEdit>(box);
        date.setFocus();
        QTest::keyClick(&date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&date, keys);
        settle();
    }
};

} // namespace

TEST_F(DateBoxes, TakeAWholeDateTypedOverTheSelectionAndRefuseADayThatDoesNotExist)
{
    struct Case {
        const char* typed;
        const char* shown; ///< After the list was asked for; nothing if the date is refused.
    };
    const Case cases[] = {
        {"2023-12-01", "2023-12-01"}, {"20231201", "2023-12-01"},   {"2023-12-1", "2023-12-01"},
        {"2024-02-29", "2024-02-29"}, {"2024-03-15", "2024-03-15"}, {"2023-02-29", nullptr},
        {"2024-02-31", nullptr},      {"2024-13-01", nullptr},      {"2024", nullptr},
        {"20241", nullptr},
    };
    const Window log = openLog();
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        log.type("Edit1", "");
        typeOver(log, "DateEdit1", "2024-02-14");
        log.click("SpeedButton12");
        ASSERT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("吴晨"));

        log.type("Edit1", "周");
        typeOver(log, "DateEdit1", typed);
        log.click("SpeedButton12");
        if (shown) {
            EXPECT_THAT(messages(), IsEmpty());
            EXPECT_EQ(log.text("DateEdit1"), shown);
            const bool takesTheCall = QDate::fromString(shown, Qt::ISODate) <= QDate(2024, 1, 2);
            EXPECT_EQ(log.column("DBGrid1", "客户姓名"), takesTheCall ? QStringList{"周早"} : QStringList{});
        } else {
            EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
            EXPECT_EQ(log.focused(), "DateEdit1");
            EXPECT_EQ(log.text("DateEdit1"), typed);
            EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("吴晨"));
        }
    }
}

TEST_F(DateBoxes, TakeTheTypedDateOnEnterAndOnLeavingAndNameTheBoxThatHoldsNoDay)
{
    const Window log = openLog();
    typeOver(log, "DateEdit1", "20240101");
    log.press(Qt::Key_Return);
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-01");
    log.click("SpeedButton12");
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("吴晨", "周早"));

    // Tab moves on to the next box, not to the next part of the date.
    typeOver(log, "DateEdit1", "2024-1-2");
    log.press(Qt::Key_Tab);
    EXPECT_EQ(log.focused(), "DateEdit2");
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-02");

    typeOver(log, "DateEdit2", "2024-01-31");
    log.type("Edit1", "周");
    EXPECT_EQ(log.text("DateEdit2"), "2024-01-31");
    typeOver(log, "DateEdit2", "2024-04-31");
    log.click("SpeedButton12");
    EXPECT_THAT(messages(), ElementsAre(error("结束日期不是有效的日期！")));
    EXPECT_EQ(log.focused(), "DateEdit2");

    // Typed afresh after the refusal, the date is taken.
    QTest::keyClicks(&log.find<QDateEdit>("DateEdit2"), "2024-01-31");
    log.click("SpeedButton12");
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("周早"));
}

TEST_F(DateBoxes, KeepTheirPartsTheirArrowKeysAndTheirCalendar)
{
    const Window log = openLog();
    auto& first = log.find<QDateEdit>("DateEdit1");
    ASSERT_EQ(log.text("DateEdit1"), "2024-02-14");

    // Tab selects the year alone; once it is typed, the month is next.
    log.find("Edit1").setFocus();
    first.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&first, "2023");
    settle();
    EXPECT_EQ(log.text("DateEdit1"), "2023-02-14");
    log.press(Qt::Key_Up);
    EXPECT_EQ(log.text("DateEdit1"), "2023-03-14");

    // An arrow key ends the typing of a whole date: a day is taken, anything else forgotten, and then it steps.
    typeOver(log, "DateEdit1", "2024-01-0");
    log.press(Qt::Key_Up);
    EXPECT_EQ(log.text("DateEdit1"), "2024-03-14");
    typeOver(log, "DateEdit1", "20240105");
    log.press(Qt::Key_Down);
    EXPECT_EQ(log.text("DateEdit1"), "2023-01-05");

    // The calendar opens on the day that was typed.
    typeOver(log, "DateEdit1", "2024-1-9");
    QTest::mouseClick(&first, Qt::LeftButton, {}, {first.width() - 8, first.height() / 2});
    settle();
    const auto* calendar = first.calendarWidget();
    ASSERT_TRUE(calendar && calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 1, 9));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_THAT(messages(), IsEmpty());
}

} // namespace velmora::test
