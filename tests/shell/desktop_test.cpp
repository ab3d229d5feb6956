/*
 * Drives the main window through its widgets and checks what its two lists and the boxes beside
 * them show. The fixture stores four properties, a test may add customers or change rows, and then
 * logs in, so the window opens on that data. DBGrid1 lists properties and DBGrid2 the customers
 * whose demand fits the one shown, while Memo1 and Memo2 hold its details and its owner. A click
 * or a filter changes the property shown, and the other three follow it. Records are changed
 * behind the window with SQL where a test needs the screen and the database to differ.
 */
#include "support/forms.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace velmora::test {

namespace {

// Holds both a tag and an entity, so either kind of decoding shows. Read as rich text it would be
// painted as a bold 王 and a bare &, and the search for the whole string would fail.
constexpr auto markup = "<b>王</b>&amp;";

/// Four properties that the filters tell apart, newest first.
class Desktop : public ProgramTest {
protected:
    // The digits in each number are its date. With the clock at 15 March 2024 the four are 0, 5,
    // 14 and 43 days old, which is what the day filter tells apart.
    Desktop()
    {
        office.addProperty("FC202403150001", {{"房源信息", "详细0315"}});
        office.addProperty("FC202403100001", {{"出租", false},
                                              {"出售", true},
                                              {"出售价格(万元)", 120},
                                              {"当前状态", "已经成交"},
                                              {"房源信息", "详细0310"}});
        // The quote and the asterisk are there for the quick search, which has to find both as
        // plain characters. This property is both for sale and to let, since it passes either box.
        office.addProperty("FC202403010001", {{"出售", true},
                                              {"当前状态", "已经失效"},
                                              {"物业名称", "金色'家园"},
                                              {"具体地址", "*号楼"},
                                              {"房源信息", "详细0301"}});
        office.addProperty("FC202402010001", {{"联系手机", "13600009999"}, {"房源信息", "详细0201"}});
    }

    static QStringList numbers() { return mainForm().column("DBGrid1", "房源编号"); }
};

// One step of a filter run: the boxes to fill, whether the quick search button is pressed
// afterwards, and the numbers then expected in DBGrid1, from the top.
struct Step {
    Inputs inputs;
    bool searches;
    QStringList listed;
};

} // namespace

TEST_F(Desktop, OpensOnEveryPropertyWithTheFilterBarAtItsDefaults)
{
    const Window main = logIn();
    EXPECT_THAT(numbers(), ElementsAre("FC202403150001", "FC202403100001", "FC202403010001", "FC202402010001"));
    // A check box reads as "1" or "0". CheckBox5 starts ticked, which keeps the property marked
    // 已经失效 in the opening list, and the 30 days have no effect while CheckBox4 is off.
    EXPECT_EQ(main.texts({"Edit1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "Edit2", "CheckBox5"}),
              QStringList({"", "0", "0", "0", "0", "30", "1"}));
    EXPECT_EQ(main.find("Edit1").toolTip(), "房源编号、置业顾问、物业名称、具体地址、业主姓名、联系电话");
    EXPECT_EQ(main.find("SpeedButton1").toolTip(), "快速查询");
    EXPECT_EQ(main.layout("DBGrid1"),
              QStringList({"房源编号:100", "登记日期:70", "当前状态:65", "物业名称:90", "户型结构:90", "建筑面积:65",
                           "楼层/层高:70", "所处区域:90", "置业顾问:65", "物业用途:65", "物业类别:65", "装修程度:65",
                           "建成年份:65", "具体地址:150"}));
    EXPECT_EQ(main.layout("DBGrid2"),
              QStringList({"客户编号:100", "客户姓名:65", "登记日期:120", "当前状态:65", "置业顾问:65", "物业名称:70",
                           "需求面积:70", "所处区域:70", "物业用途:65", "物业类别:65", "房间数量:70", "装修程度:65",
                           "建成年份:70", "具体地址:150"}));
    EXPECT_EQ(main.find<QTabWidget>("PageControl1").currentIndex(), 0);
    // The first row is shown without a click, so these are the details of FC202403150001.
    EXPECT_EQ(main.text("Memo1"),
              "此房出租：出租价格：1500元/月：押一付三\n\n基础设施：燃气;宽带;\n配套设施：空调;电梯;"
              "\n\n详细信息：详细0315");
    EXPECT_EQ(main.text("Memo2"),
              "业主姓名：陈建国\n联系电话：86001234\n联系手机：13900001111\n具体位置：3栋502\n备注说明：晚上联系\n");
}

TEST_F(Desktop, NarrowsByItsBoxesOrByTheQuickSearchAndShowsTheFirstRowLeft)
{
    const QStringList all{"FC202403150001", "FC202403100001", "FC202403010001", "FC202402010001"};
    // The steps run in one window and build on each other. CheckBox2 unticks CheckBox1, or
    // FC202403100001, which is not to let, could not be listed. Typing 7 changes nothing until
    // CheckBox4 is ticked, and then leaves the properties 0 and 5 days old. A quick search looks
    // past the boxes, as "FC" finds all four with CheckBox4 still on at 0 days. Blanks count as no
    // search text. The next box clicked filters by the boxes again, so CheckBox1 and 0 days leave
    // FC202403150001.
    const QList<Step> steps{
        {{{"CheckBox1", "1"}}, false, {"FC202403150001", "FC202403010001", "FC202402010001"}},
        {{{"CheckBox2", "1"}}, false, {"FC202403100001", "FC202403010001"}},
        {{{"CheckBox2", "0"}}, false, all},
        {{{"CheckBox3", "1"}}, false, {"FC202403100001"}},
        {{{"CheckBox3", "0"}, {"CheckBox5", "0"}}, false, {"FC202403150001", "FC202403100001", "FC202402010001"}},
        {{{"CheckBox5", "1"}, {"Edit2", "7"}}, false, all},
        {{{"CheckBox4", "1"}}, false, {"FC202403150001", "FC202403100001"}},
        {{{"Edit2", "0"}, {"CheckBox4", "0"}, {"CheckBox4", "1"}}, false, {"FC202403150001"}},
        {{{"Edit1", "FC"}}, true, all},
        {{{"Edit1", "13600009999"}}, true, {"FC202402010001"}},
        {{{"Edit1", "'"}}, true, {"FC202403010001"}},
        {{{"Edit1", "*"}}, true, {"FC202403010001"}},
        {{{"Edit1", "   "}}, true, all},
        {{{"CheckBox1", "1"}}, false, {"FC202403150001"}},
        {{{"Edit1", "没有这套房"}}, true, {}},
    };
    const Window main = logIn();
    for (const Step& step : steps) {
        // Names the step by its last input, as the same boxes return in several steps.
        SCOPED_TRACE(step.inputs.last().first.toStdString() + ' ' + step.inputs.last().second.toStdString());
        main.fill(step.inputs);
        if (step.searches)
            main.click("SpeedButton1");
        EXPECT_EQ(numbers(), step.listed);
        // Characters 6 to 9 of the number are month and day, so FC202403100001 gives 0310 and its
        // details must read 详细0310. An empty list gives an empty string here, and then both memos
        // must be empty too.
        const QString first = step.listed.value(0).mid(6, 4);
        EXPECT_EQ(main.text("Memo1").section("详细信息：", 1), first.isEmpty() ? "" : "详细" + first);
        EXPECT_EQ(main.text("Memo2").isEmpty(), first.isEmpty());
    }
    EXPECT_THAT(main.rows("DBGrid2"), IsEmpty());
    // The search that found nothing leaves the boxes as they were set.
    EXPECT_EQ(main.texts({"CheckBox1", "CheckBox2"}), QStringList({"1", "0"}));
}

TEST_F(Desktop, TakesADayCountOnlyWhenABoxIsClickedAndRefusesOneThatIsNoDay)
{
    const Window main = logIn();
    main.fill({{"CheckBox1", "1"}});
    main.type("Edit2", "");
    // Leaving the emptied box turns it into 0. The list keeps its three rows, because the day
    // filter is still off.
    main.click("Edit1");
    EXPECT_EQ(main.text("Edit2"), "0");
    EXPECT_EQ(numbers().size(), 3);

    main.paste("Edit2", "七天");
    main.click("CheckBox4");
    EXPECT_EQ(main.focused(), "Edit2");
    // 99999999 fits a 32-bit integer but counts back beyond the valid dates, while 9999999999 is
    // above 2147483647 and is refused as no integer. Hence the two different messages.
    main.paste("Edit2", "99999999");
    main.click("CheckBox5");
    main.paste("Edit2", "9999999999");
    main.click("CheckBox5");
    EXPECT_THAT(messages(), ElementsAre(error("天数必须是有效的整数！"), error("天数超出了有效的日期范围！"),
                                        error("天数必须是有效的整数！")));
    // The refused clicks leave the rows that CheckBox1 had listed.
    EXPECT_THAT(numbers(), ElementsAre("FC202403150001", "FC202403010001", "FC202402010001"));

    main.type("Edit2", "30");
    // Two clicks put CheckBox3 back to off, and the list is read afresh. FC202402010001, 43 days
    // old, now drops out, so CheckBox4 stayed ticked although its click was refused. CheckBox5 was
    // clicked twice and is on again, which keeps FC202403010001.
    main.click("CheckBox3");
    main.click("CheckBox3");
    EXPECT_THAT(numbers(), ElementsAre("FC202403150001", "FC202403010001"));
}

TEST_F(Desktop, ShowsTheClickedPropertyAndTheCustomersWhoseDemandItMeets)
{
    // Neither to let nor for sale, this property becomes row 1 and moves the older ones down by
    // one.
    office.addProperty("FC202403140001", {{"出租", false}, {"房源信息", "详细0314"}});
    office.addCustomer("KH202403150001");
    office.addCustomer("KH202403140001", {{"求租", false}, {"求购", true}, {"求购价格1", 100}, {"求购价格2", 150}});
    // This customer and the next differ from KH202403150001 in one field each. That is enough to
    // keep them out of the lists below.
    office.addCustomer("KH202403130001", {{"房间数量2", 2}});
    office.addCustomer("KH202403120001", {{"物业用途", "商铺"}});
    office.addCustomer("KH202403110001", {{"物业名称", "金色'家园东区"}, {"求购", true}});
    const Window main = logIn();
    EXPECT_THAT(main.column("DBGrid2", "客户编号"), ElementsAre("KH202403150001"));

    // Rows count from 0. A property offered in neither way has no price line, so its text begins
    // with the line break, and it suits customers who rent as well as those who buy.
    main.clickRow("DBGrid1", 1);
    EXPECT_THAT(main.text("Memo1").toStdString(), testing::StartsWith("\n基础设施："));
    EXPECT_THAT(main.column("DBGrid2", "客户编号"), ElementsAre("KH202403150001", "KH202403140001"));
    // The price of 120 lies within the 100 to 150 that KH202403140001 would pay. KH202403150001 is
    // not looking to buy and drops out.
    main.clickRow("DBGrid1", 2);
    EXPECT_THAT(main.text("Memo1").toStdString(),
                testing::StartsWith("此房出售：出售价格：120万元：净价\n\n基础设施："));
    EXPECT_THAT(main.column("DBGrid2", "客户编号"), ElementsAre("KH202403140001"));
    // The customer asks for 金色'家园东区, which contains the property's name 金色'家园, so a partial name
    // is a match. The quote must not break the query.
    main.clickRow("DBGrid1", 3);
    EXPECT_THAT(main.column("DBGrid2", "客户编号"), ElementsAre("KH202403110001"));

    // The keyboard moves the list and leaves the tabs; so does a click on a property that has gone.
    main.press(Qt::Key_Up);
    EXPECT_THAT(main.text("Memo1"), Holds("详细0301"));
    // The row is deleted in the database but still stands in the grid, so the click meets a number
    // that no longer exists.
    office.execute("delete from [房源信息] where [房源编号]='FC202403100001'");
    main.clickRow("DBGrid1", 2);
    EXPECT_THAT(main.text("Memo1"), Holds("详细0301"));
    EXPECT_THAT(main.column("DBGrid2", "客户编号"), ElementsAre("KH202403110001"));
    main.clickRow("DBGrid1", 0);
    EXPECT_THAT(main.text("Memo1"), Holds("详细0315"));
}

TEST_F(Desktop, ARightClickShowsTheRowThatItsMenuActsOn)
{
    office.addCustomer("KH202403150001");
    const Window main = logIn();
    // The right button has to move the current row first, or N36 would open the property shown
    // before.
    main.clickRow("DBGrid1", 2, {}, Qt::RightButton);
    EXPECT_THAT(main.text("Memo1"), Holds("详细0301"));
    EXPECT_THAT(main.rows("DBGrid2"), IsEmpty());
    main.click("N36");
    EXPECT_EQ(front().text("Edit1"), "FC202403010001");
    front().close();

    main.clickRow("DBGrid1", 0, {}, Qt::RightButton);
    EXPECT_THAT(main.text("Memo1"), Holds("详细0315"));
    EXPECT_THAT(main.column("DBGrid2", "客户编号"), ElementsAre("KH202403150001"));
    main.click("N36");
    EXPECT_EQ(front().text("Edit1"), "FC202403150001");
}

TEST_F(Desktop, AClickWithAnotherButtonLeavesTheHighlightTheDetailsAndTheMenuOnTheirRow)
{
    const Window main = logIn();
    const auto& grid = main.find<QTableView>("DBGrid1");
    // Row 1 is picked with the left button, and the other buttons are then pressed on row 2, so a
    // highlight that moved would show.
    main.clickRow("DBGrid1", 1);
    for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        SCOPED_TRACE(button);
        main.clickRow("DBGrid1", 2, {}, button);
        EXPECT_EQ(grid.currentIndex().row(), 1);
        EXPECT_THAT(grid.selectionModel()->selectedRows(), ElementsAre(testing::Property(&QModelIndex::row, 1)));
        EXPECT_THAT(main.text("Memo1"), Holds("此房出售：出售价格：120万元"));
    }
    // The menu must still open row 1, not the row last pressed.
    main.click("N36");
    EXPECT_EQ(front().text("Edit1"), "FC202403100001");
}

TEST_F(Desktop, OpensTheRecordOfADoubleClickedRowForViewingAlone)
{
    office.addCustomer("KH202403150001");
    const Window main = logIn();
    // Each list is paired with the menu item that opens its current record, and both ways must
    // lead to the same window. The save button and second tab are expected to be hidden.
    for (const auto& [grid, item, shown] : std::vector<std::tuple<QString, QString, QString>>{
             {"DBGrid1", "N36", "FC202403150001"}, {"DBGrid2", "N34", "KH202403150001"}}) {
        for (const bool isMenu : {false, true}) {
            SCOPED_TRACE((grid + (isMenu ? " menu" : " double click")).toStdString());
            if (isMenu)
                main.click(item);
            else
                main.doubleClickRow(grid, 0);
            const Window editor = front();
            EXPECT_EQ(editor.text("Edit1"), shown);
            EXPECT_FALSE(editor.isShown("BitBtn1"));
            EXPECT_FALSE(editor.isShown("TabSheet2"));
            editor.close();
        }
    }
    // Four properties and one customer, so viewing has added and removed nothing.
    EXPECT_EQ(office.count("房源信息") + office.count("客户信息"), 5);
}

TEST_F(Desktop, ShowsStoredMarkupAsTyped)
{
    office.execute("update [用户信息] set [公司名称]=:name", {{"name", markup}});
    office.execute("update [房源信息] set [物业名称]=:name,[房源信息]=:name", {{"name", markup}});
    office.addCustomer("KH202403150001", {{"客户姓名", markup}});
    const Window main = logIn();

    EXPECT_THAT(paintedTexts(main.find("StatusPanel2")).join(""), Holds(markup));
    EXPECT_THAT(paintedTexts(main.find("DBGrid1")).join(""), Holds(markup));
    main.find<QTabWidget>("PageControl1").setCurrentIndex(2);
    // Asks for just the start of the text, as the name column is 65 wide here against 90 in the
    // property list.
    EXPECT_THAT(paintedTexts(main.find("DBGrid2")).join(""), Holds("<b>"));
    EXPECT_THAT(main.text("Memo1"), Holds(markup));

    main.clickRow("DBGrid2", 0);
    const Window contact = open("N35");
    EXPECT_THAT(paintedTexts(contact.find("Edit1")).join(""), Holds(markup));
    contact.close();

    main.click("BitBtn4");
    EXPECT_THAT(printed(), ElementsAre(Holds(markup)));
}

} // namespace velmora::test
