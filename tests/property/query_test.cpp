/*
 * Tests the query window that opens from N16, which lists properties by period and further inputs,
 * shows the details of the clicked row and prints the listing. The fixture seeds three properties
 * with different dates, states and sources and logs in, so each test starts by opening the window.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

class PropertyQuery : public ProgramTest {
protected:
    PropertyQuery()
    {
        office.addProperty("FC202402130001", {{"物业名称", "早"}});
        office.addProperty("FC202402140001", {{"物业名称", "甲"}, {"房产来源", "网络发布"}, {"置业顾问", "李强"}});
        office.addProperty("FC202403150001",
                           {{"物业名称", "乙"}, {"当前状态", "已经成交"}, {"出租", false}, {"出售", true}});
        logIn();
    }
};

} // namespace

TEST_F(PropertyQuery, ListsThePeriodNarrowedByItsInputs)
{
    const struct {
        Inputs inputs;
        QString found;
    } cases[] = {
        {{{"DateEdit1", "2024-02-13"}, {"DateEdit2", "2024-02-14"}}, "甲早"},
        {{{"DateEdit1", "2024-03-16"}}, ""},
        {{{"ComboBox1", "网络发布"}}, "甲"},
        {{{"ComboBox2", "已经成交"}}, "乙"},
        {{{"ComboBox3", "出售"}}, "乙"},
        {{{"ComboBox3", "出租"}}, "甲"},
        {{{"Edit1", " 强 "}}, "甲"},
        {{{"ComboBox3", "出售"}, {"Edit1", "强"}}, ""},
    };
    for (const auto& query : cases) {
        SCOPED_TRACE(testing::PrintToString(query.inputs));
        const Window list = open("N16");
        list.fill(query.inputs);
        // Filling in the inputs changes nothing until the button is clicked, and nothing of the
        // previous case is left.
        EXPECT_THAT(list.column("DBGrid1", "物业名称"), ElementsAre("乙", "甲"));
        list.click("BitBtn1");
        EXPECT_EQ(list.column("DBGrid1", "物业名称").join(""), query.found);
        // left(1) of an empty text is empty, so a query without result must also blank the
        // details.
        EXPECT_EQ(list.text("Edit10"), query.found.left(1));
        list.click("SpeedButton3");
    }
}

TEST_F(PropertyQuery, ARefusedPeriodLeavesTheListAndTheDetailsAsTheyWere)
{
    const Window list = open("N16");
    // Leaves the first row, so that a reload, which would put the panel back on it, shows up in
    // the comparison.
    list.clickRow("DBGrid1", 1);
    list.type("DateEdit1", "2024-02-30");
    // Nothing changes but the message, the focus, and the selection of the text refused.
    const auto onScreen = [&list] {
        QStringList shown = list.onScreen();
        shown.removeAll("2024-02-30");
        return shown;
    };
    const QStringList shown = onScreen();
    list.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
    EXPECT_EQ(onScreen(), shown);
}

TEST_F(PropertyQuery, ShowsTheClickedRowAndPrintsWhatIsListed)
{
    const Window list = open("N16");
    EXPECT_EQ(
        list.layout("DBGrid1").join(' '),
        "房源编号:100 登记日期:70 房产来源:65 业主姓名:65 当前状态:65 所处区域:70 物业名称:90 建筑面积:65 房型:65 "
        "楼层/层高:65 置业顾问:65 物业用途:65 物业类别:65 户型结构:80 装修程度:65 建成年份:65 具体地址:120 "
        "联系电话:80 具体位置:120");

    list.clickRow("DBGrid1", 1);
    // The boxes show what the property is offered for; clicking one must not change it.
    list.click("CheckBox2");
    EXPECT_THAT(list.texts({"Edit10", "CheckBox1", "CheckBox2"}), ElementsAre("甲", "1", "0"));

    list.choose("ComboBox3", "出租");
    list.click("BitBtn1");
    list.click("SpeedButton2");
    EXPECT_THAT(printed(),
                ElementsAre("房源信息表 房源编号 登记时间 当前状态 物业名称 户型结构 建筑面积 置业顾问 具体地址 "
                            "FC202402140001 2024-02-14 正常状态 甲 3室2厅1卫1阳 85.5 李强 沿江路18号"));
}

} // namespace velmora::test
