/*
 * Runs reminders through their list: one entered there from nothing, and one that belongs to a
 * follow-up. Both kinds are rows of the same table, so the tests check that the editor leaves the
 * other columns of a follow-up alone and that the list keeps to its search.
 */
#include "deals/deals.h"

namespace velmora::test {

using Reminders = DealTest;

TEST_F(Reminders, AreAddedListedAndPrinted)
{
    logIn();
    const Window list = open("N18");
    list.click("SpeedButton1");
    const Window editor = front();
    editor.click("BitBtn1");
    pickEmployee(editor, "李强");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("提醒员工不能为空！"), error("提醒内容不能为空！")));
    // A monthly reminder on day 5 gets the date 2024-03-05, ten days before the test clock, so the
    // list shows it only after that date is set in DateEdit1.
    editor.fill({{"Memo1", "收房租"}, {"ComboBox1", "每月提醒"}, {"RxSpinEdit1", "5"}});
    editor.click("BitBtn1");

    EXPECT_THAT(office.rows("select * from [房源跟进]"),
                ElementsAre("1|||2024-03-15 10:30:00|李强|电话|收房租|13800000002|每月提醒|2024-03-05|10:30:00|1|0|0"));
    EXPECT_THAT(list.rows("DBGrid1"), IsEmpty());
    list.type("DateEdit1", "2024-03-05");
    list.click("BitBtn1");
    list.click("SpeedButton5");
    EXPECT_THAT(printed(), ElementsAre(Holds("李强 13800000002 每月提醒 收房租 2024-03-05 10:30:00")));
}

TEST_F(Reminders, OfAFollowUpAreChangedAndDeletedWithinTheSearch)
{
    office.addFollowUp({{"房源编号", property}, {"需要提醒", true}, {"联系方式", "555"}, {"跟进方式", "带看"}});
    // The search for 王 leaves this one out, and the next one has no reminder, so row 0 can only be
    // the first.
    office.addFollowUp({{"需要提醒", true}, {"跟进人", "李强"}});
    office.addFollowUp({{"房源编号", property}});
    logIn();
    const Window list = open("N18");
    list.type("Edit1", "王");
    list.click("BitBtn1");
    list.doubleClickRow("DBGrid1", 0);
    front().type("Memo1", "改期");
    front().click("BitBtn1");

    EXPECT_THAT(list.rows("DBGrid1"), ElementsAre("王芳|555|当次提醒|2024-03-15|09:00:00|改期"));
    EXPECT_THAT(office.rows("select [房源编号],[跟进方式],[跟进时间] from [房源跟进] where [编号]=1"),
                ElementsAre("FC202403010001|带看|2024-03-15 09:00:00"));
    list.click("SpeedButton3");
    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    EXPECT_THAT(office.rows("select [编号] from [房源跟进]"), ElementsAre("2", "3"));
}

} // namespace velmora::test
