/*
 * Drives the log of incoming calls behind N15: adding, changing, deleting, searching and printing,
 * with the stored rows compared after the changes. Calls that a test needs from the start are
 * added before openLog(), which logs in and opens the window. The clock stands at 2024-03-15
 * 10:30:00 unless a test moves it, and both the time of a new call and the period first listed
 * depend on it.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

class Calls : public ProgramTest {
protected:
    Window openLog()
    {
        logIn();
        return open("N15");
    }

    QStringList stored() { return office.rows("select * from [来电信息]"); }
};

} // namespace

TEST_F(Calls, ACallIsLoggedAtTheMomentItsDialogOpened)
{
    const Window log = openLog();
    log.click("SpeedButton1");
    const Window editor = front();
    // The save comes five minutes after the dialog opened, yet 10:30:00 is stored and not
    // 10:35:00.
    now = now.addSecs(300);

    for (const auto& [box, message] : Inputs{{"Edit1", "客户姓名不能为空！"}, {"Edit2", "来电号码不能为空！"}}) {
        editor.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(message)));
        EXPECT_EQ(editor.focused(), box);
        // The first round is refused for the missing name; typing it here lets the second round
        // get as far as the missing number. The spaces around the name are not stored.
        editor.type("Edit1", " 周先生 ");
    }
    // In a one-line box the line break acts as Enter and moves on to the memo, where a line break
    // becomes part of the text.
    editor.type("Edit2", "86001234\n");
    EXPECT_EQ(editor.focused(), "Memo1");
    editor.type("Memo1", "两室\n带车位");
    editor.click("BitBtn1");

    EXPECT_THAT(stored(), ElementsAre("1|房源业主|周先生|86001234|两室\n带车位|2024-03-15 10:30:00|超级用户"));
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), ElementsAre("周先生"));
    EXPECT_EQ(log.layout("DBGrid1").join(' '),
              "客户类型:90 客户姓名:90 来电号码:90 来电内容:320 来电时间:130 操作员:90");
}

TEST_F(Calls, AChangeKeepsTheTimeTheOperatorAndAKindThatIsNotOffered)
{
    office.addCall("同行", "周先生", "2024-03-01 09:00:00");
    office.addCall("陌生来电", "吴女士", "2024-03-02 09:00:00");
    const Window log = openLog();

    // The newest call is on top, so row 1 is the one of 2024-03-01 and row 0 the one that is
    // deleted below.
    log.doubleClickRow("DBGrid1", 1);
    front().type("Edit1", "周经理");
    front().click("BitBtn1");
    log.clickRow("DBGrid1", 0);
    log.click("SpeedButton3");

    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    // The kind 同行 is kept although the dialog does not offer it, and 小李 stays the operator
    // although the super user made the change.
    EXPECT_THAT(stored(), ElementsAre("1|同行|周经理|86001234|问价|2024-03-01 09:00:00|小李"));
}

TEST_F(Calls, ASaveShowsTheCallInThePeriodLastAskedForWhateverIsTypedInTheBoxesSinceAndShowsThatPeriodInThem)
{
    office.addCall("同行", "周先生", "2024-03-01 09:00:00");
    const Window log = openLog();
    const QStringList asked = log.texts({"DateEdit1", "DateEdit2"});
    // February has no 31st day. The save must not trip over it, because the reload uses the period
    // last asked for and not the boxes.
    log.type("DateEdit1", "2026-02-31");
    log.type("DateEdit2", "2024-03-02");
    log.click("SpeedButton1");
    const Window editor = front();
    editor.fill({{"Edit1", "吴女士"}, {"Edit2", "86001234"}});
    editor.click("BitBtn1");

    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(stored(), ElementsAre(Holds("周先生"), Holds("吴女士")));
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), testing::UnorderedElementsAre("周先生", "吴女士"));
    // The boxes show the period that the list shows.
    EXPECT_EQ(log.texts({"DateEdit1", "DateEdit2"}), asked);
    // Typed again and asked for, the period is refused.
    log.type("DateEdit1", "2026-02-31");
    log.click("SpeedButton12");
    EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
    EXPECT_THAT(log.column("DBGrid1", "客户姓名"), testing::UnorderedElementsAre("周先生", "吴女士"));
}

TEST_F(Calls, TheDialogClosesOnceTheCallIsStoredEvenIfTheReloadFails)
{
    office.addCall("陌生来电", "周先生", "2024-03-01 09:00:00");
    openLog().click("SpeedButton2");
    const Window editor = front();
    editor.type("Edit1", "周经理");
    // Dropped after the dialog has opened, so that the call can still be stored but the list can
    // no longer be read. The single message below comes from that reload.
    office.dropColumn("来电信息", "来电时间");

    editor.click("BitBtn1");

    EXPECT_THAT(messages(), SizeIs(1));
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(stored(), ElementsAre(Holds("周经理")));
}

TEST_F(Calls, OnlyTheMagnifierNarrowsByKindAndNameTogetherAndThePrintFollowsTheList)
{
    // The first period runs from 2024-02-14 to 2024-03-15, thirty days apart, with both days
    // included in full. The three calls lie one second before it, on its first second and on its
    // last.
    office.addCall("租购客户", "周早", "2024-02-13 23:59:59");
    office.addCall("租购客户", "吴晨", "2024-02-14 00:00:00");
    office.addCall("陌生来电", "周夜", "2024-03-15 23:59:59");
    const Window log = openLog();
    const auto listed = [&] { return log.column("DBGrid1", "客户姓名"); };
    EXPECT_THAT(listed(), ElementsAre("周夜", "吴晨"));

    log.fill({{"DateEdit1", "2024-02-13"}, {"Edit1", "周"}, {"ComboBox1", "租购客户"}});
    EXPECT_THAT(listed(), ElementsAre("吴晨"));
    log.click("SpeedButton12");
    // 吴晨 fails on the name and 周夜 on the kind, so both conditions have to hold at once.
    EXPECT_THAT(listed(), ElementsAre("周早"));

    log.click("SpeedButton2");
    front().click("BitBtn1");
    log.type("DateEdit2", "2024-03-01");
    log.click("SpeedButton5");
    EXPECT_THAT(printed(),
                ElementsAre("来电记录 来电时间：2024-02-13 至 2024-03-01 客户类型 客户姓名 来电号码 来电内容 来电时间 "
                            "租购客户 周早 86001234 问价 2024-02-13 23:59:59"));

    log.choose("ComboBox1", "所有来电");
    // Choosing a kind lists by that kind at once: 吴晨 is back although 周 was typed as the name, and
    // 周夜 is there although 2024-03-01 has been typed since the last search.
    EXPECT_THAT(listed(), ElementsAre("周夜", "吴晨", "周早"));
}

} // namespace velmora::test
