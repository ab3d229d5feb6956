#include "support/forms.h"
#include "ui/datebox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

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

    /// Where a click lands on the bottom edge of the box, over the end of a text.
    static QPoint bottomEdgeAfter(const ui::DateBox& box, const QString& text)
    {
        return {box.contentsRect().left() + 3 + box.fontMetrics().horizontalAdvance(text), box.height() - 1};
    }
};

/// Keys typed, or one key struck with its modifiers.
struct Keys {
    QString typed;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
};

Keys strike(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {{}, key, modifiers};
}

} // namespace

TEST_F(DateBoxes, ShowWhatTheyGiveAndRefuseADayThatDoesNotExistUntilItIsChanged)
{
    struct Case {
        QList<Keys> keys; ///< Over the whole date, which was 2024-02-14; "03-04" is on the clipboard.
        QString shown;
        const char* given; ///< Nothing if the date is refused.
    };
    const Case cases[] = {
        {{{"2023-12-01"}}, "2023-12-01", "2023-12-01"},
        {{{"20231201"}}, "20231201", "2023-12-01"},
        {{{"2023-12-1"}}, "2023-12-1", "2023-12-01"},
        {{{"2024-02-29"}}, "2024-02-29", "2024-02-29"},
        {{{"2024-03-15"}}, "2024-03-15", "2024-03-15"},
        {{{"2024-01-0a2日"}}, "2024-01-02", "2024-01-02"},
        {{{"2023-02-29"}}, "2023-02-29", nullptr},
        {{{"2024-02-31"}}, "2024-02-31", nullptr},
        {{{"2024-13-01"}}, "2024-13-01", nullptr},
        {{{"2024"}}, "2024", nullptr},
        {{{"20241"}}, "20241", nullptr},
        // A modifier alone changes nothing; paste, cut, undo, select all and Shift with an arrow act in the text.
        {{{"2025-"}, strike(Qt::Key_V, Qt::ControlModifier)}, "2025-03-04", "2025-03-04"},
        {{{"2024-0"}, strike(Qt::Key_Control)}, "2024-0", nullptr},
        {{{"2024-0"}, strike(Qt::Key_Shift), {"1-02"}}, "2024-01-02", "2024-01-02"},
        {{{"2024-01-09"}, strike(Qt::Key_Left, Qt::ShiftModifier), strike(Qt::Key_Left, Qt::ShiftModifier), {"02"}},
         "2024-01-02",
         "2024-01-02"},
        {{{"2024-01-02"}, strike(Qt::Key_Backspace), strike(Qt::Key_Z, Qt::ControlModifier)},
         "2024-01-02",
         "2024-01-02"},
        {{{"1999"}, strike(Qt::Key_A, Qt::ControlModifier), strike(Qt::Key_X, Qt::ControlModifier), {"2024-1-1"}},
         "2024-1-1",
         "2024-01-01"},
        // Esc takes the typing back, and the date from before it returns.
        {{{"2024-01-0"}, strike(Qt::Key_Escape)}, "2024-02-14", "2024-02-14"},
    };
    const Window log = openLog();
    for (const auto& [keys, shown, given] : cases) {
        SCOPED_TRACE(shown.toStdString() + " after " + keys.first().typed.toStdString());
        log.type("Edit1", "");
        log.type("DateEdit1", "2024-02-14");
        log.click("SpeedButton12");
        ASSERT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("吴晨"));

        log.type("Edit1", "周");
        QApplication::clipboard()->setText("03-04");
        log.type("DateEdit1", keys.first().typed);
        for (const Keys& more : keys.sliced(1)) {
            if (more.typed.isEmpty())
                log.press(more.key, more.modifiers);
            else
                log.keys(more.typed);
        }
        EXPECT_EQ(log.text("DateEdit1"), shown);
        log.click("SpeedButton12");
        if (given) {
            EXPECT_THAT(messages(), IsEmpty());
            EXPECT_EQ(log.text("DateEdit1"), given);
            const bool takesTheCall = QDate::fromString(given, Qt::ISODate) <= QDate(2024, 1, 2);
            EXPECT_EQ(log.column("DBGrid1", "客户姓名"), takesTheCall ? QStringList{"周早"} : QStringList{});
        } else {
            EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
            EXPECT_EQ(log.focused(), "DateEdit1");
            EXPECT_EQ(log.text("DateEdit1"), shown);
            EXPECT_EQ(log.find<QLineEdit>("DateEdit1").selectedText(), shown);
            EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("吴晨"));
            // Asked again, unchanged, it is refused again.
            log.click("SpeedButton12");
            EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
        }
    }
}

TEST_F(DateBoxes, WriteATypedDateInFullOnEnterAndOnLeavingAndNameTheBoxThatHoldsNoDay)
{
    const Window log = openLog();
    log.type("DateEdit1", "20240101");
    log.press(Qt::Key_Return);
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-01");
    log.click("SpeedButton12");
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("吴晨", "周早"));

    // Tab moves on to the next box.
    log.type("DateEdit1", "2024-1-2");
    log.press(Qt::Key_Tab);
    EXPECT_EQ(log.focused(), "DateEdit2");
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-02");

    // A text that is no day stays as it was typed, wherever the focus goes.
    log.type("DateEdit2", "2024-04-31");
    log.type("Edit1", "周");
    EXPECT_EQ(log.text("DateEdit2"), "2024-04-31");
    log.click("SpeedButton12");
    EXPECT_THAT(messages(), ElementsAre(error("结束日期不是有效的日期！")));
    EXPECT_EQ(log.focused(), "DateEdit2");

    // Typed afresh over the selection that the refusal left, the date is taken.
    log.keys("2024-01-31");
    log.click("SpeedButton12");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("周早"));
}

TEST_F(DateBoxes, StepByTheArrowKeysTheWheelAndTheCalendarButNeverByAClick)
{
    const Window log = openLog();
    auto& box = log.find<ui::DateBox>("DateEdit1");
    ASSERT_EQ(log.text("DateEdit1"), "2024-02-14");

    // Clicks on the bottom edge only place the cursor.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(&box, Qt::LeftButton, {}, bottomEdgeAfter(box, "2024-0"));
    settle();
    EXPECT_EQ(log.text("DateEdit1"), "2024-02-14");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(log.focused(), "DateEdit1");

    // The arrow keys step the part under the cursor, and leave it selected.
    log.press(Qt::Key_Up);
    EXPECT_EQ(log.text("DateEdit1"), "2024-03-14");
    EXPECT_EQ(box.selectedText(), "03");
    log.press(Qt::Key_Down);
    log.press(Qt::Key_Down);
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-14");

    // The wheel steps the part under the pointer.
    const QPoint overYear(bottomEdgeAfter(box, "20").x(), box.height() / 2);
    QWheelEvent wheel(overYear, box.mapToGlobal(overYear), {}, {0, QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(log.text("DateEdit1"), "2025-01-14");

    // The calendar opens on the day shown; a day chosen with the keys is shown.
    log.type("DateEdit1", "2024-1-9");
    QTest::mouseClick(&log.find<QToolButton>("DateEdit1Calendar"), Qt::LeftButton);
    settle();
    ASSERT_EQ(QApplication::activePopupWidget(), box.calendar().window());
    EXPECT_EQ(box.calendar().selectedDate(), QDate(2024, 1, 9));
    // Every row is as high as its text, the weekday names' too, and all of them fit.
    const auto& days = *box.calendar().findChild<QTableView*>();
    int heights = 0;
    for (int row = 0; row < days.model()->rowCount(); ++row) {
        EXPECT_GE(days.rowHeight(row), days.fontMetrics().height()) << row;
        heights += days.rowHeight(row);
    }
    EXPECT_LE(heights, days.viewport()->height());
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-10");
    EXPECT_EQ(log.focused(), "DateEdit1");

    // Alt+Down opens it too, and Esc closes it with the date as it was.
    log.press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), box.calendar().window());
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-10");

    // Esc while typing is the box's own; once nothing is typed, it is the window's.
    log.keys("2023");
    const auto escape = [&box] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        return press.isAccepted();
    };
    EXPECT_TRUE(escape());
    EXPECT_EQ(log.text("DateEdit1"), "2024-01-10");
    EXPECT_FALSE(escape());
    EXPECT_TRUE(log.isOpen());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(DateBoxes, KeepWhatWasTypedWhenTheirTabIsLeftAndComeBackTo)
{
    logIn();
    const Window deals = open("N9");
    deals.type("DateEdit1", "2026-04-31");
    deals.click("Edit26");
    QTabBar& tabs = *deals.find<QTabWidget>("PageControl1").tabBar();
    for (const int tab : {0, 1})
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    settle();
    EXPECT_EQ(deals.text("DateEdit1"), "2026-04-31");
    deals.click("SpeedButton12");
    EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
    EXPECT_EQ(deals.text("DateEdit1"), "2026-04-31");
}

} // namespace velmora::test
