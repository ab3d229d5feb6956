/*
 * Drives the windows that list customers, N12, N14 and N17, together with the advanced search and
 * the picker of the contract. All tests work on the same three customers, named 甲, 乙 and 丙, whose
 * numbers fall in that order, so a list with the newest on top reads 甲乙丙. listed() joins the names
 * of a list into one such string, which lets a table of cases state its result in a word. The
 * customers differ in state, wishes and ranges, so that a condition can tell them apart.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

// What these windows share with those of properties is tested there.
class CustomerLists : public ProgramTest {
protected:
    CustomerLists()
    {
        office.addCustomer("KH202403150003", {{"客户姓名", "甲"},
                                              {"物业名称", "滨江"},
                                              {"具体地址", "沿江路"},
                                              {"配套设施", "床;"},
                                              {"物业用途", "住宅"},
                                              {"装修程度", "毛坯"},
                                              {"房屋类型", "高层"}});
        // The customer with wide ranges: area 70-1000, rooms 3-12, rent 200-900 and purchase
        // 1000-1500. He both rents and buys, but his state is 已失效.
        office.addCustomer("KH202403150002", {{"客户姓名", "乙"},
                                              {"当前状态", "已失效"},
                                              {"客户来源", "网络发布"},
                                              {"所处区域", "城西区"},
                                              {"建筑面积1", 70},
                                              {"建筑面积2", 1000},
                                              {"房间数量1", 3},
                                              {"房间数量2", 12},
                                              {"求租价格1", 200},
                                              {"求租价格2", 900},
                                              {"求购", true},
                                              {"求购价格1", 1000},
                                              {"求购价格2", 1500},
                                              {"基础设施", "燃气;宽带;"}});
        // Buys and does not rent, and has no purchase price of his own, which later cases rely on.
        office.addCustomer("KH202403150001",
                           {{"客户姓名", "丙"}, {"当前状态", "已签约"}, {"求租", false}, {"求购", true}});
        logIn();
    }

    static QString listed(const Window& list) { return list.column("DBGrid1", "客户姓名").join(""); }
};

} // namespace

TEST_F(CustomerLists, EachHasItsOwnColumnsAndAllShowTheSameDetails)
{
    const std::map<QString, QString> layouts{
        {"N12", "客户编号:100 当前状态:65 客户姓名:65 登记日期:70 物业名称:90 需求面积:65 所处区域:70 物业用途:65 "
                "物业类别:65 房间数量:65 装修程度:65 置业顾问:65 建成年份:65 具体地址:150"},
        {"N14", "客户编号:100 置业顾问:65 客户姓名:65 登记日期:70 当前状态:65 所处区域:70 物业名称:90 物业用途:65 "
                "物业类别:65 房间数量:65 需求面积:65 装修程度:65 建成年份:65 具体地址:150"},
        {"N17",
         "客户编号:100 登记日期:70 客户来源:65 当前状态:65 客户姓名:65 物业名称:90 需求面积:65 所处区域:70 "
         "物业用途:65 物业类别:65 房间数量:65 装修程度:65 置业顾问:65 建成年份:65 具体地址:120 联系电话:80 联系地址:120"},
    };
    for (const auto& [entry, layout] : layouts) {
        const Window list = open(entry);
        EXPECT_EQ(list.layout("DBGrid1").join(' '), layout);
        // The details belong to 甲, the first row. The boxes have the same names in the three
        // windows, so one expected text serves them all.
        EXPECT_EQ(list.texts(edits(3, 25) << "Memo1"
                                          << "Memo2")
                      .join('|'),
                  "1000-2000|长租|0-0||正常|王芳|2000-2024|滨江|住宅|不限|不限|毛坯|高层|2-3|60-120|0|燃气;|床;|沿江路|"
                  "甲|86005678|13700002222|解放路9号|近地铁|周末看房");
        list.close();
    }
}

TEST_F(CustomerLists, AreNarrowedByTheStatesAndWishesOfCustomers)
{
    // Each result follows from the data of the fixture: clearing CheckBox5 drops 乙, who is 已失效,
    // while 求购 keeps 乙 and 丙, the two who buy.
    const struct {
        QString entry;
        Inputs inputs;
        QString found;
    } cases[] = {
        {"N12", {{"CheckBox5", "0"}}, "甲丙"},      {"N12", {{"CheckBox2", "1"}, {"CheckBox1", "1"}}, "甲乙"},
        {"N14", {{"CheckBox2", "1"}}, "乙丙"},      {"N14", {{"CheckBox3", "1"}}, "丙"},
        {"N17", {{"ComboBox1", "网络发布"}}, "乙"}, {"N17", {{"ComboBox2", "已签约"}}, "丙"},
        {"N17", {{"ComboBox3", "求购"}}, "乙丙"},
    };
    for (const auto& narrowing : cases) {
        const Window list = open(narrowing.entry);
        list.fill(narrowing.inputs);
        // N17 searches when its button is clicked; the other two follow the check boxes at once.
        if (narrowing.entry == "N17")
            list.click("BitBtn1");
        EXPECT_EQ(listed(list), narrowing.found) << testing::PrintToString(narrowing.inputs);
        list.close();
    }
    EXPECT_FALSE(window("khglForm").widget().findChild<QWidget*>("CheckBox3"));
}

TEST_F(CustomerLists, TheAdvancedSearchKeepsThoseWhoseOwnRangesLieInsideItsRanges)
{
    // A customer is found if his range lies wholly inside the one asked for. From 70 up drops 甲,
    // whose area starts at 60; up to 120 drops 乙, whose area ends at 1000; 80 to 100 holds
    // neither. Without a choice of its own the search is for renting, so the empty case leaves out
    // 丙. For purchases up to 1400, 乙 with 1500 is out and 丙 is in.
    const struct {
        Inputs inputs;
        QString found;
    } cases[] = {
        {{}, "甲乙"},
        {{{"ComboBox1", "求购"}}, "乙丙"},
        {{{"ComboBox2", "城西区"}}, "乙"},
        {{{"Edit1", "70"}}, "乙"},
        {{{"Edit2", "120"}}, "甲"},
        {{{"Edit1", "80"}, {"Edit2", "100"}}, ""},
        {{{"ComboBox3", "3"}}, "乙"},
        {{{"ComboBox4", "3"}}, "甲"},
        {{{"Edit3", "1000"}, {"Edit4", "2000"}}, "甲"},
        {{{"Edit4", "1500"}}, "乙"},
        {{{"ComboBox1", "求购"}, {"Edit3", "1000"}}, "乙"},
        {{{"ComboBox1", "求购"}, {"Edit4", "1400"}}, "丙"},
        {{{"CheckBox4", "1"}}, "乙"},
        {{{"Edit5", "滨"}, {"Edit6", "路"}}, "甲"},
    };
    const Window list = open("N12");
    for (const auto& search : cases) {
        SCOPED_TRACE(testing::PrintToString(search.inputs));
        // The same list is searched again and again, and each search replaces the one before: 求购
        // finds 丙, who was not in the result of the first case.
        list.click("SpeedButton8");
        front().fill(search.inputs);
        front().click("BitBtn1");
        EXPECT_EQ(listed(list), search.found);
        // The details follow the first customer found and are empty if there is none, as left(1)
        // of an empty string is empty.
        EXPECT_EQ(list.text("Edit22"), search.found.left(1));
    }
}

TEST_F(CustomerLists, TheAdvancedSearchServesTheFollowUpWindowOnceItsBoundsAreNumbers)
{
    // Belongs to 乙, who comes first once the search has left out 甲; the last line of the test
    // counts on that.
    office.addFollowUp({{"客户编号", "KH202403150002"}});
    const Window desk = open("N14");
    desk.click("SpeedButton2");
    const Window search = front();

    search.fill({{"ComboBox1", "求购"}, {"Edit4", "1.2.3"}});
    search.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("价格必须是有效的数字！")));
    EXPECT_EQ(search.focused(), "Edit4");
    // A refused search leaves the list as it was.
    EXPECT_EQ(listed(desk), "甲乙丙");

    // An empty bound sets no limit, so both who buy are found.
    search.type("Edit4", "");
    search.click("BitBtn1");
    EXPECT_EQ(listed(desk), "乙丙");
    EXPECT_THAT(desk.rows("DBGrid2"), SizeIs(1));
}

TEST_F(CustomerLists, AFollowUpCarriesTheCustomersNumberAndWishes)
{
    office.addEmployee("001", "李强");
    const Window desk = open("N14");
    // Row 2 is 丙, who only buys; the follow-up therefore stores 0 for 出租 and 1 for 出售, and no
    // property number.
    desk.clickRow("DBGrid1", 2);

    desk.click("SpeedButton4");
    const Window editor = front();
    EXPECT_THAT(editor.texts({"Label1", "Edit1"}), ElementsAre("客户编号：", "KH202403150001"));
    pickEmployee(editor, "李强");
    editor.type("Memo1", "回访");
    editor.click("BitBtn1");

    EXPECT_THAT(office.rows("select [房源编号],[客户编号],[出租],[出售] from [房源跟进]"),
                ElementsAre("|KH202403150001|0|1"));
    EXPECT_THAT(desk.column("DBGrid2", "跟进内容"), ElementsAre("回访"));

    // The search finds no one, so there is no customer to follow up and a notice appears in place
    // of the editor.
    desk.type("Edit1", "没有这个");
    desk.click("SpeedButton7");
    desk.click("SpeedButton4");
    EXPECT_THAT(messages(), ElementsAre(notice("请先选择客户！")));
}

TEST_F(CustomerLists, ThePickerFindsAnyCustomerByHisSixColumnsAndHandsHimToTheContract)
{
    office.addProperty("FC202403010001");
    // Gives 乙 a mobile number and an address that the other two lack, so that a search can single
    // him out by either.
    office.execute("update [客户信息] set [联系手机]='13911112222',[联系地址]='花园路' where [客户姓名]='乙'");
    open("N9").click("SpeedButton1");
    const Window contract = front();
    contract.click("SpeedButton1");
    const Window picker = front();
    EXPECT_EQ(picker.layout("DBGrid1").join(' '),
              "客户编号:90 当前状态:64 客户姓名:64 登记日期:64 置业顾问:64 联系电话:80");

    // 芳 finds all three through their employee, 王芳, and a lone space counts as no search. The
    // quote, bracket and star have a meaning in SQL or its patterns and must be taken as plain
    // text, which no customer contains.
    for (const auto& [search, found] :
         Inputs{{"1111", "乙"}, {"花园", "乙"}, {"芳", "甲乙丙"}, {"O'[*", ""}, {" ", "甲乙丙"}}) {
        picker.type("Edit1", search);
        EXPECT_EQ(listed(picker), found) << search.toStdString();
    }
    picker.type("Edit1", "没有这个");
    // With nothing to choose from, confirming must keep the picker open and not hand over an empty
    // customer.
    picker.click("BitBtn1");
    EXPECT_TRUE(picker.isOpen());

    picker.type("Edit1", "1111");
    picker.click("BitBtn1");
    EXPECT_FALSE(picker.isOpen());
    EXPECT_THAT(contract.texts({"Edit1", "Edit2", "Edit3", "Edit4", "Edit6"}),
                ElementsAre("KH202403150002", "乙", "13911112222", "86005678", "花园路"));
    // The number comes from the picked customer and cannot be typed over.
    EXPECT_FALSE(contract.find("Edit1").isEnabled());

    contract.click("SpeedButton1");
    // The picker is used again, so the search of the last time has to be gone and the list
    // complete.
    EXPECT_EQ(picker.text("Edit1"), "");
    EXPECT_EQ(listed(picker), "甲乙丙");
    picker.type("Edit1", "甲");
    picker.click("BitBtn2");
    // BitBtn2 gives up the choice: the contract keeps 乙 although 甲 was the one listed.
    EXPECT_EQ(contract.text("Edit2"), "乙");
}

} // namespace velmora::test
