/*
 * Drives the property list window that opens from N8 and checks it against the database behind it.
 * The fixture seeds three properties and a customer before a test logs in; the tests then work
 * through the handles that open() and front() return, and read back grids, boxes, messages and
 * stored rows. They cover narrowing, the details panel, saving, deleting and the numbering of new
 * properties, and also how the desktop window follows changes made in the list.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

class PropertyManagement : public ProgramTest {
protected:
    PropertyManagement()
    {
        // The rows differ in what the filters look at: one is expired and has its own mobile
        // number, one is sold and offered for sale but not for rent, one keeps the defaults. Their
        // numbers carry the dates 2024-01-02, 2024-03-10 and 2024-03-15, so the list, newest
        // first, reads 租, 售, 旧.
        office.addProperty("FC202401020001",
                           {{"物业名称", "旧"}, {"当前状态", "已经失效"}, {"联系手机", "13511112222"}});
        office.addProperty("FC202403100001",
                           {{"物业名称", "售"}, {"当前状态", "已经成交"}, {"出租", false}, {"出售", true}});
        office.addProperty("FC202403150001", {{"物业名称", "租"}});
        office.addCustomer("KH202403010001");
    }

    static QStringList listed() { return window("fyglForm").column("DBGrid1", "物业名称"); }
};

} // namespace

TEST_F(PropertyManagement, OpensOnTheNewestPropertyWithItsDetailsAndCustomers)
{
    logIn();
    const Window list = open("N8");

    EXPECT_EQ(list.layout("DBGrid1").join(' '),
              "房源编号:100 登记日期:70 当前状态:65 物业名称:90 户型结构:90 建筑面积:65 楼层/层高:70 所处区域:90 "
              "置业顾问:65 物业用途:65 物业类别:65 装修程度:65 建成年份:65 具体地址:150");
    EXPECT_THAT(listed(), ElementsAre("租", "售", "旧"));
    EXPECT_EQ(list.texts(edits(3, 21) << "Memo1").join('|'),
              "1500|押一付三|0|净价|正常状态|王芳|2010|租|住宅|商品房|城东区|精装修|高层|3室2厅1卫1阳|85.5|5/18|"
              "燃气;宽带;|空调;电梯;|沿江路18号|南北通透");
    EXPECT_EQ(list.texts(edits(22, 25) << "Memo2").join('|'), "陈建国|86001234|13900001111|3栋502|晚上联系");
    EXPECT_THAT(list.column("DBGrid2", "客户姓名"), ElementsAre("刘洋"));
}

TEST_F(PropertyManagement, EachWayOfNarrowingReplacesTheLastAndReopeningForgetsThem)
{
    logIn();
    const Window list = open("N8");

    list.click("CheckBox5");
    EXPECT_THAT(listed(), ElementsAre("租", "售"));
    list.click("CheckBox3");
    EXPECT_THAT(listed(), ElementsAre("售"));
    EXPECT_EQ(list.text("Edit10"), "售");

    // The fragment belongs to the number of 旧, which the boxes clicked before had filtered out.
    // Finding it shows that a search replaces them and does not narrow their result further.
    list.type("Edit1", "1351111");
    list.click("SpeedButton7");
    EXPECT_THAT(listed(), ElementsAre("旧"));

    list.click("CheckBox1");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(list.texts(edits(3, 25)), Each(""));
    EXPECT_THAT(list.rows("DBGrid2"), IsEmpty());
    // With no row listed there is nothing to edit or delete, so neither button may bring a window
    // to the front.
    list.click("SpeedButton2");
    list.click("SpeedButton3");
    EXPECT_EQ(front().name(), "fyglForm");

    list.click("SpeedButton6");
    open("N8");
    EXPECT_THAT(listed(), SizeIs(3));
    // CheckBox5 reads as ticked here although all three rows are listed, so its state on opening
    // does not mean that its filter applies.
    EXPECT_THAT(list.texts({"Edit1", "CheckBox1", "CheckBox3", "CheckBox5"}), ElementsAre("", "0", "0", "1"));
}

TEST_F(PropertyManagement, ADayCountThatIsNoneKeepsTheBoxesBeforeItAndTheDetails)
{
    // The first count exceeds the largest 32-bit integer, 2147483647, and fails as a number. The
    // second fits, but a million days is about 2738 years, more than lie between 2024 and the year
    // 1, so it fails as a date.
    const struct {
        QString days, message;
    } cases[] = {
        {"99999999999", "天数必须是有效的整数！"},
        {"1000000", "天数超出了有效的日期范围！"},
    };
    logIn();
    const Window list = open("N8");
    list.click("CheckBox4");
    list.click("CheckBox2");
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.days.toStdString());
        list.paste("Edit2", bad.days);
        list.click("CheckBox3");
        EXPECT_THAT(messages(), ElementsAre(error(bad.message)));
        EXPECT_EQ(list.focused(), "Edit2");
        EXPECT_EQ(list.text("Edit2"), bad.days);
        EXPECT_THAT(listed(), ElementsAre("售"));
        EXPECT_EQ(list.text("Edit10"), "售");
        // Clicks the box once more and discards the messages so far, so that the next round sees
        // only its own.
        list.click("CheckBox3");
        messages();
    }
    // An empty box counts as 0 days and is filled in that way, which leaves only the property
    // dated 2024-03-15, the date that new properties get in these tests.
    list.type("Edit2", "");
    list.click("CheckBox1");
    EXPECT_EQ(list.text("Edit2"), "0");
    EXPECT_THAT(listed(), ElementsAre("租"));
}

TEST_F(PropertyManagement, DetailsFollowAClickWhileTheButtonsFollowTheCurrentRow)
{
    logIn();
    const Window list = open("N8");

    list.clickRow("DBGrid1", 1);
    EXPECT_THAT(list.rows("DBGrid2"), IsEmpty());
    // The key moves the current row to 旧 but leaves the panel on 售. The edit button must take the
    // current row, not the one in the panel.
    list.press(Qt::Key_Down);
    EXPECT_EQ(list.text("Edit10"), "售");
    list.click("SpeedButton2");
    EXPECT_EQ(front().text("Edit3"), "旧");
    front().click("BitBtn2");

    // Deletes the row in the database while the list still shows it. The double click then opens
    // no editor and the panel keeps 售; the list is not reloaded, since 旧 is still at row 2 below.
    office.execute("delete from [房源信息] where [物业名称]='租'");
    list.doubleClickRow("DBGrid1", 0);
    EXPECT_EQ(front().name(), "fyglForm");
    EXPECT_EQ(list.text("Edit10"), "售");

    // The right button clicks too, so that the panel is of the row that the buttons act on.
    list.clickRow("DBGrid1", 2, {}, Qt::RightButton);
    EXPECT_EQ(list.text("Edit10"), "旧");
    EXPECT_THAT(list.column("DBGrid2", "客户姓名"), ElementsAre("刘洋"));
    list.click("SpeedButton2");
    EXPECT_EQ(front().text("Edit3"), "旧");
}

TEST_F(PropertyManagement, ASaveReloadsTheListUnderItsFilterAndTheDesktop)
{
    const Window desktop = logIn();
    const Window list = open("N8");
    list.click("CheckBox1");

    list.doubleClickRow("DBGrid1", 1);
    front().type("Edit3", "改");
    front().click("BitBtn1");

    // The renamed row still passes CheckBox1 and stays listed, while the panel goes back to the
    // first row. The desktop shows 售 as well, because the filter belongs to the list window alone.
    EXPECT_THAT(listed(), ElementsAre("租", "改"));
    EXPECT_EQ(list.text("Edit10"), "租");
    EXPECT_THAT(desktop.column("DBGrid1", "物业名称"), ElementsAre("租", "售", "改"));
}

TEST_F(PropertyManagement, DeletesOnlyThePropertyAndOnlyOnceConfirmed)
{
    office.addFollowUp({{"房源编号", "FC202403100001"}});
    logIn();
    const Window list = open("N8");
    list.clickRow("DBGrid1", 1);

    for (const bool answer : {false, true}) {
        // Counted before each answer: the 3 found in the second round proves that the refused
        // delete removed nothing.
        EXPECT_EQ(office.count("房源信息"), 3);
        answersOk = answer;
        list.click("SpeedButton3");
        EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    }

    EXPECT_THAT(listed(), ElementsAre("租", "旧"));
    EXPECT_THAT(office.rows("select [物业名称] from [房源信息]"), ElementsAre("旧", "租"));
    // The follow-up refers to the deleted property and must outlive it.
    EXPECT_EQ(office.count("房源跟进"), 1);
}

TEST_F(PropertyManagement, ANewPropertyNeverTakesTheNumberOfADeletedOneThatRowsStillReferTo)
{
    const QString deleted = "FC202403150001";
    // Each case puts one row into a table, deletes FC202403150001 and registers a new property on
    // the same day. A row that still holds the number pushes the new one to 0002; the last case
    // holds no property number, so 0001 is given out again.
    const struct {
        QString table;
        db::Values row;
        QString next;
    } referrers[]{
        {"房源跟进",
         {{"房源编号", deleted}, {"跟进时间", "2024-03-15 09:00:00"}, {"需要提醒", true}},
         "FC202403150002"},
        {"签约信息",
         {{"房源编号", deleted}, {"合同编号", "KH202403150001"}, {"签约日期", QDate(2024, 3, 15)}},
         "FC202403150002"},
        {"签约提成", {{"房源编号", deleted}, {"合同编号", "KH202403150001"}}, "FC202403150002"},
        // Where nothing is left under the number, it is free again.
        {"临时签约提成", {{"员工编号", "王芳"}}, deleted},
    };
    office.addEmployee("001", "王芳");
    logIn();

    for (const auto& [table, row, next] : referrers) {
        SCOPED_TRACE(table.toStdString());
        office.insert(table, row);
        const Window list = open("N8");
        // No row is clicked first: the list opens on its newest row, which is the property to
        // delete.
        list.click("SpeedButton3");
        EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
        list.click("SpeedButton1");
        pickEmployee(front(), "王芳");
        front().fill({{"CheckBox1", "1"}, {"Edit19", "赵敏"}, {"Edit21", "13900003333"}, {"Edit22", "2栋301"}});
        front().click("BitBtn1");

        EXPECT_THAT(office.rows("select [房源编号] from [房源信息] where [登记日期]='2024-03-15'"), ElementsAre(next));
        EXPECT_EQ(office.count(table), 1);
        // Restores the starting state for the next case: the referring row and the new property
        // go, and the deleted property comes back under its old number.
        office.execute("delete from [" + table + ']');
        office.execute("delete from [房源信息] where [业主姓名]='赵敏'");
        office.addProperty(deleted, {{"物业名称", "租"}});
        list.close();
    }
}

TEST_F(PropertyManagement, ADeleteReloadsTheDesktopWhichKeepsItsFilterAndItsRow)
{
    office.addProperty("FC202403140001", {{"物业名称", "昨"}});
    const Window desktop = logIn();
    desktop.click("CheckBox5");
    EXPECT_THAT(desktop.column("DBGrid1", "物业名称"), ElementsAre("租", "昨", "售"));
    desktop.clickRow("DBGrid1", 2);
    // The row counts within the window that the entry opens, which is unfiltered, and not within
    // the desktop's grid. The window is closed again so that each call starts from a fresh list.
    const auto remove = [this](const QString& entry, int row) {
        const Window list = open(entry);
        list.clickRow("DBGrid1", row);
        list.click("SpeedButton3");
        EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
        list.click("SpeedButton6");
    };

    // Row 1 is 昨, which stands above the desktop's selected row. 售 moves from index 2 to 1 there,
    // and the details must follow the property, not the index.
    remove("N8", 1);
    EXPECT_THAT(desktop.column("DBGrid1", "物业名称"), ElementsAre("租", "售"));
    EXPECT_THAT(desktop.text("Memo1"), Holds("此房出售"));

    // Now row 1 is 售, the selected property itself, so the desktop falls back to the one that
    // remains.
    remove("N8", 1);
    EXPECT_THAT(desktop.column("DBGrid1", "物业名称"), ElementsAre("租"));
    EXPECT_THAT(desktop.text("Memo1"), Holds("此房出租"));
    EXPECT_THAT(desktop.column("DBGrid2", "客户姓名"), ElementsAre("刘洋"));

    // N12 lists customers; deleting the only one empties the desktop's customer grid but leaves
    // the property's details.
    remove("N12", 0);
    EXPECT_THAT(desktop.rows("DBGrid2"), IsEmpty());
    EXPECT_THAT(desktop.text("Memo1"), Holds("此房出租"));
}

TEST_F(PropertyManagement, ShowsTheRightClickedCustomerAndHisContactData)
{
    office.addCustomer("KH202403020001", {{"客户姓名", "孙丽"}});
    logIn();
    const Window list = open("N8");
    // The customer added above has the later number and comes first, so row 1 is the fixture's
    // customer.
    list.clickRow("DBGrid2", 1, {}, Qt::RightButton);

    list.click("N1");
    EXPECT_EQ(front().text("Edit1"), "KH202403010001");
    EXPECT_FALSE(front().isShown("BitBtn1"));
    EXPECT_FALSE(front().isShown("Edit19"));
    front().close();

    list.click("N2");
    EXPECT_THAT(front().texts({"Label4", "Edit1", "Edit4"}), ElementsAre("联系地址：", "刘洋", "解放路9号"));
}

} // namespace velmora::test
