/*
 * Tests the search dialog, which is shared by the property list, the desktop and the follow-up
 * window and narrows the grid of the one that called it. The fixture's properties are numbered so
 * that a full list reads 甲, 乙, 丙, and their values are chosen so that a loose comparison would
 * find a row too many. Each search is filled in, confirmed and then judged by the names left in
 * the grid.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

class PropertySearch : public ProgramTest {
protected:
    PropertySearch()
    {
        office.addProperty("FC202403150003", {{"物业名称", "甲"}, {"户型结构", "2室1厅1卫0阳"}});
        // The counts 12, 11, 11 and 10 contain the digits 2, 1, 1 and 0 of 甲, so a search for 2
        // rooms that matched part of the text would return this row too. The address holds a
        // quote, brackets and an asterisk, which mean something in SQL or in its patterns.
        office.addProperty("FC202403150002", {{"物业名称", "乙"},
                                              {"户型结构", "12室11厅11卫10阳"},
                                              {"建筑面积", 1000},
                                              {"出租价格", 12000},
                                              {"出售", true},
                                              {"出售价格(万元)", 900},
                                              {"所处区域", "城西区"},
                                              {"物业类别", "公房"},
                                              {"层高", 5},
                                              {"楼层", 2},
                                              {"当前状态", "已经失效"},
                                              {"基础设施", "燃气;暖气;"},
                                              {"具体地址", "O'Neil路[东]*号"}});
        office.addProperty("FC202403150001",
                           {{"物业名称", "丙"}, {"出租", false}, {"出售", true}, {"出售价格(万元)", 100}});
    }

    static QString listed(const Window& list) { return list.column("DBGrid1", "物业名称").join(""); }
};

} // namespace

TEST_F(PropertySearch, EveryInputAddsItsConditionAndNoneOutlivesItsSearch)
{
    const struct {
        Inputs inputs;
        QString found;
    } cases[] = {
        {{}, "甲乙"},
        {{{"ComboBox1", "出售"}}, "乙丙"},
        {{{"ComboBox2", "城西区"}}, "乙"},
        {{{"Edit1", "85.5"}, {"Edit2", "85.5"}}, "甲"},
        {{{"Edit1", "200"}}, "乙"},
        {{{"ComboBox3", "2"}}, "甲"},
        {{{"ComboBox4", "1"}}, "甲"},
        {{{"ComboBox5", "1"}}, "甲"},
        {{{"ComboBox6", "0"}}, "甲"},
        {{{"ComboBox6", "1"}}, ""},
        {{{"Edit3", "900"}, {"Edit4", "1500"}}, "甲"},
        {{{"ComboBox1", "出售"}, {"Edit3", "900"}, {"Edit4", "1500"}}, "乙"},
        {{{"ComboBox7", "公房"}}, "乙"},
        {{{"Edit5", "5"}}, "乙"},
        {{{"Edit6", "5"}}, "甲"},
        {{{"ComboBox8", "已经失效"}}, "乙"},
        {{{"CheckBox1", "1"}, {"CheckBox4", "1"}}, "甲"},
        {{{"CheckBox2", "1"}}, "乙"},
        {{{"Edit7", " 甲 "}}, "甲"},
        {{{"Edit8", "'Neil路["}}, "乙"},
        {{{"Edit8", "*"}}, "乙"},
    };
    logIn();
    const Window list = open("N8");
    // This filter hides expired properties such as 乙. The searches that find it show that the
    // filter no longer applies.
    list.click("CheckBox5");
    for (const auto& search : cases) {
        SCOPED_TRACE(testing::PrintToString(search.inputs));
        list.click("SpeedButton8");
        front().fill(search.inputs);
        front().click("BitBtn1");
        EXPECT_EQ(listed(list), search.found);
        EXPECT_EQ(list.text("Edit10"), search.found.left(1));
    }
}

TEST_F(PropertySearch, NarrowsOnlyTheListThatAskedAndRefreshesItsWindow)
{
    office.addFollowUp({{"房源编号", "FC202403150001"}, {"跟进内容", "业主急售"}});
    const Window desktop = logIn();

    const Window search = open("N39");
    EXPECT_EQ(search.caption(), "买房查询");
    search.click("BitBtn1");
    EXPECT_EQ(listed(desktop), "乙丙");
    EXPECT_THAT(desktop.text("Memo1"), Holds("900万元"));

    const Window followUps = open("N10");
    followUps.click("SpeedButton13");
    // The dialog now serves another window under another caption, and the handle taken earlier
    // still reads it.
    EXPECT_EQ(search.caption(), "房源查询");
    // The upper limit is inclusive: 丙 costs exactly 100. The follow-up grid must then belong to
    // that row.
    search.fill({{"ComboBox1", "出售"}, {"Edit4", "100"}});
    search.click("BitBtn1");
    EXPECT_EQ(listed(followUps), "丙");
    EXPECT_THAT(followUps.column("DBGrid2", "跟进内容"), ElementsAre("业主急售"));
    EXPECT_EQ(listed(desktop), "乙丙");
}

TEST_F(PropertySearch, RefusesWhatIsNoNumberAndFiltersNothing)
{
    // A plain conversion to double would accept nan and 1e9, so the check has to be stricter than
    // that. The last input is a whole number but exceeds 2147483647.
    const struct {
        QString box, input, message;
    } cases[] = {
        {"Edit1", "1.2.3", "面积必须是有效的数字！"},         {"Edit2", ".", "面积必须是有效的数字！"},
        {"Edit3", "nan", "价格必须是有效的数字！"},           {"Edit4", "1e9", "价格必须是有效的数字！"},
        {"Edit5", "99999999999", "总层数必须是有效的整数！"},
    };
    const Window desktop = logIn();
    for (const auto& bad : cases) {
        const Window search = open("N38");
        search.paste(bad.box, bad.input);
        search.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(bad.message)));
        // The dialog stays open with the refused text in the focused box, ready to be corrected.
        EXPECT_EQ(search.focused(), bad.box);
        EXPECT_EQ(search.text(bad.box), bad.input);
        search.click("BitBtn2");
        EXPECT_EQ(listed(desktop), "甲乙丙");
    }
}

} // namespace velmora::test
