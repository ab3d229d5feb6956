/*
 * Follows the follow-ups of a property through the deals window, where they are listed, added,
 * printed and deleted. Two properties differ in name and in what they are offered for, so a list
 * or a detail box that stays behind when the row changes shows the wrong one's data.
 */
#include "deals/deals.h"

namespace velmora::test {

using DealFollowUps = DealTest;

TEST_F(DealFollowUps, BelongToTheClickedOrSearchedPropertyAndCarryItsOwnFlags)
{
    constexpr auto both = "FC202403020001";
    office.addProperty(both, {{"出售", true}, {"物业名称", "翠湖天地"}});
    office.addFollowUp({{"房源编号", property}});
    logIn();
    const Window deals = open("N9");
    EXPECT_THAT(deals.rows("DBGrid2"), IsEmpty());
    EXPECT_EQ(deals.text("Edit10"), "翠湖天地");

    deals.click("CheckBox1");
    deals.clickRow("DBGrid1", 0);
    deals.click("SpeedButton4");
    const Window editor = front();
    EXPECT_EQ(editor.text("Edit1"), both);
    pickEmployee(editor, "李强");
    editor.type("Memo1", "业主同意降价");
    editor.click("BitBtn1");
    EXPECT_THAT(deals.rows("DBGrid2"), ElementsAre("2024-03-15 10:30:00|李强|电话|业主同意降价"));
    // Number 1 went to the follow-up stored at the start, so the new one is 2. It takes both flags
    // from its property, which is offered for rent and for sale.
    EXPECT_THAT(office.rows("select [房源编号],[客户编号],[出租],[出售] from [房源跟进] where [编号]=2"),
                ElementsAre(both + QString("||1|1")));

    deals.click("SpeedButton8");
    EXPECT_THAT(printed(), ElementsAre(Holds("房源编号 跟进人 跟进方式 跟进时间 跟进内容 " + QString(both)
                                             + " 李强 电话 2024-03-15 10:30:00 业主同意降价")));
    deals.click("SpeedButton6");
    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    EXPECT_THAT(deals.rows("DBGrid2"), IsEmpty());
    EXPECT_THAT(deals.layout("DBGrid2"), ElementsAre("跟进时间:150", "跟进人:100", "跟进方式:100", "跟进内容:500"));

    deals.clickRow("DBGrid1", 1);
    EXPECT_THAT(deals.column("DBGrid2", "跟进内容"), ElementsAre("约定周末看房"));
    EXPECT_EQ(deals.text("Edit10"), "滨江花园");

    deals.click("SpeedButton13");
    const Window search = front();
    EXPECT_EQ(search.caption(), "房源查询");
    // Only the other property is for sale, so the search moves the selection off the clicked row,
    // and the details must move with it.
    search.choose("ComboBox1", "出售");
    search.click("BitBtn1");
    EXPECT_THAT(deals.column("DBGrid1", "房源编号"), ElementsAre(both));
    EXPECT_EQ(deals.text("Edit10"), "翠湖天地");
    EXPECT_THAT(deals.rows("DBGrid2"), IsEmpty());
}

} // namespace velmora::test
