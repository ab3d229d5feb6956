/*
 * Drives the editor of customers from both sides: what is typed into its boxes, and what then
 * stands in the database. Tests reach it on a new customer through openFilled() or on the first
 * one listed through modify(). It is one window that is opened again and again, so a handle kept
 * from an earlier opening still works and what is left in its boxes matters. Several tests also
 * break the database on purpose, to pin down what a failed save or a failed reload leaves behind.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

// What this editor shares with that of properties is tested there.
class CustomerEditor : public ProgramTest {
protected:
    CustomerEditor() { office.addEmployee("001", "王芳"); }

    /// The editor on a new customer, with all that a save requires.
    Window openFilled()
    {
        const Window editor = open("ToolButton2");
        fillRequired(editor);
        return editor;
    }

    static void fillRequired(const Window& editor)
    {
        // The employee and these four boxes are enough for a save: renting, the name, the mobile
        // number and the address.
        pickEmployee(editor, "王芳");
        editor.fill({{"CheckBox1", "1"}, {"Edit19", "孙丽"}, {"Edit21", "13700004444"}, {"Edit22", "文化路2号"}});
    }

    Window modify()
    {
        // The list of customers has to have a row, since the double click on its first one is what
        // opens the editor.
        open("N12").doubleClickRow("DBGrid1", 0);
        return front();
    }
};

} // namespace

TEST_F(CustomerEditor, StoresEveryColumnWithEachRangeAsTypedAndAsNumbers)
{
    // With 0041 taken the next number is 0042: the count goes on from the highest number and does
    // not fill the gap below.
    office.addCustomer("KH202403150041");
    logIn();
    const Window editor = openFilled();
    // Input and stored form differ on purpose here. The spaces around 翠湖 go, the emptied Edit13
    // becomes 0 in the range 0-3000, and 80.50 stays as typed in the text 80.50-120 but is 80.5 in
    // the column of numbers. Edit10 is left alone and gives its default, 2024.
    editor.fill({{"ComboBox1", "来电登记"}, {"ComboBox2", "暂缓"}, {"Edit3", " 翠湖 "},    {"ComboBox3", "商住"},
                 {"ComboBox4", "公房"},     {"ComboBox5", "毛坯"}, {"Edit4", "湖滨路"},    {"ComboBox6", "城南区"},
                 {"ComboBox7", "复式"},     {"Edit5", "5"},        {"Edit6", "2"},         {"Edit7", "80.50"},
                 {"Edit8", "120"},          {"Edit9", "1998"},     {"Edit13", ""},         {"Edit14", "3000"},
                 {"Edit15", "长租"},        {"CheckBox2", "1"},    {"Edit16", "60"},       {"Edit17", "90"},
                 {"Edit18", "全款"},        {"Memo1", "近学校"},   {"Edit20", "86008888"}, {"Memo2", "周末联系"}});
    for (const char* emptyFacilityBox : {"Edit11", "Edit12"}) {
        // A click on a facility box that is still empty opens its picker. Row 1 is 暖气 in the first
        // list and 家具 in the second.
        editor.click(emptyFacilityBox);
        front().clickRow("DBGrid1", 1, "选中");
        front().click("BitBtn2");
    }
    editor.click("BitBtn1");

    EXPECT_THAT(
        office.rows("select * from [客户信息] where [客户姓名]='孙丽'"),
        ElementsAre("KH202403150042|2024-03-15|来电登记|暂缓|王芳|翠湖|商住|公房|毛坯|湖滨路|城南区|复式|"
                    "5-2|80.50-120|1998-2024|暖气;|家具;|1|0-3000|长租|1|60-90|全款|近学校|"
                    "孙丽|86008888|13700004444|文化路2号|周末联系|0|3000|60|90|1998|2024|5|2|80.5|120|2024-03|租购"));

    open("ToolButton2");
    // The next new customer starts from the defaults with the following number; nothing of the one
    // just saved may remain.
    EXPECT_EQ(editor.texts(edits(1, 22)).join('|'), "KH202403150043||||0|3|0|200|2000|2024|||0|0||0|0|||||");
    EXPECT_THAT(editor.texts({"ComboBox2", "ComboBox3", "ComboBox7"}), ElementsAre("正常", "不限", "不限"));
}

TEST_F(CustomerEditor, EnterWalksTheOrderThatTheStaffKnow)
{
    // Both tabs lead into the same boxes below them, so this tail ends both walks.
    const QString belowTheTabs = "CheckBox1 Edit13 CheckBox2 Edit14 Edit15 Edit16 Edit17 Edit18 Memo1 BitBtn1";
    logIn();
    const Window editor = open("ToolButton2");
    EXPECT_EQ(walkWithEnter(editor),
              "Edit1 ComboBox1 ComboBox2 Edit2 PageControl1 Edit3 ComboBox3 ComboBox4 ComboBox5 Edit4 ComboBox6 "
              "Edit5 Edit6 Edit7 ComboBox7 Edit10 Edit11 Edit12 Edit8 Edit9 "
                  + belowTheTabs);
    editor.click("Edit19");
    EXPECT_EQ(walkWithEnter(editor), "Edit19 Edit20 Edit21 Edit22 Memo2 " + belowTheTabs);
}

TEST_F(CustomerEditor, RefusesMissingInputAndBoundsThatAreNoNumbers)
{
    // 2147483648 is one more than a signed 32-bit integer can hold. 1.2.3 and a lone point consist
    // of characters that numbers use and still are no numbers.
    const struct {
        QString box, input, message;
    } cases[] = {
        {"CheckBox1", "0", "必须选择求租求购类型！"},
        {"Edit19", " ", "客户姓名不能为空！"},
        {"Edit22", "", "联系地址不能为空！"},
        {"Edit6", "2147483648", "房间数量必须是有效的整数！"},
        {"Edit7", "1.2.3", "建筑面积必须是有效的数字！"},
        {"Edit17", ".", "求购价必须是有效的数字！"},
    };
    logIn();
    const Window editor = openFilled();
    for (const auto& bad : cases) {
        editor.fill({{bad.box, bad.input}});
        editor.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(bad.message)));
        EXPECT_EQ(editor.focused(), bad.box);
        // The value 1 is valid for every box in the table: it ticks the check box and serves as a
        // name, an address or a number. Each round therefore has a single fault, and its message
        // can come from no other box.
        editor.fill({{bad.box, "1"}});
    }
    EXPECT_EQ(office.count("客户信息"), 0);

    // The editor has been open since before this row existed, so the refusal shows that the save
    // looks for a free number itself and does not rely on the one found at opening.
    office.addCustomer("KH202403159999");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("今天的客户编号已经用完（每天最多9999个），请明天再登记！")));
    EXPECT_EQ(office.count("客户信息"), 1);
}

TEST_F(CustomerEditor, SavingWithoutAChangeKeepsEveryColumnEvenThoseThatLeftTheirLists)
{
    // Neither 展会 nor 老城区 is in the lists of the boxes. The text of the area has to agree with its
    // number, 80.5, or a save that rewrites both would count as a change.
    office.addCustomer("KH202401020001",
                       {{"客户来源", "展会"}, {"所处区域", "老城区"}, {"需求面积", "80.5-120"}, {"建筑面积1", 80.5}});
    const QStringList before = office.rows("select * from [客户信息]");
    logIn();

    const Window editor = modify();
    // The two boxes are empty because they cannot show such a value; saving must not take that for
    // an emptied field.
    EXPECT_THAT(editor.texts({"ComboBox1", "ComboBox6", "Edit7"}), ElementsAre("", "", "80.5"));
    editor.click("BitBtn1");

    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(office.rows("select * from [客户信息]"), before);
}

TEST_F(CustomerEditor, CopiesHisWishesIntoHisOwnFollowUps)
{
    office.addCustomer("KH202403140002");
    // Two follow-ups, of which only the first belongs to the customer being changed. The second
    // has to keep its flags 1 and 0.
    office.addFollowUp({{"客户编号", "KH202403140002"}});
    office.addFollowUp({{"客户编号", "KH202403140001"}});
    logIn();

    const Window editor = modify();
    editor.fill({{"CheckBox1", "0"}, {"CheckBox2", "1"}});
    editor.click("BitBtn1");

    EXPECT_THAT(office.rows("select [求租],[求购],[租购状态] from [客户信息]"), ElementsAre("0|1|求购"));
    EXPECT_THAT(office.rows("select [出租],[出售] from [房源跟进] order by [编号]"), ElementsAre("0|1", "1|0"));
}

TEST_F(CustomerEditor, StoresAChangeTogetherWithTheFlagsOfHisFollowUpsOrNotAtAll)
{
    // Returns the customer's state and the joined flags of the follow-up in one list: 求租 goes with
    // 10, 求购 with 01.
    const QString stored = "select [租购状态] from [客户信息] union all select [出租]||[出售] from [房源跟进]";
    office.addCustomer("KH202403140001");
    office.addFollowUp({{"客户编号", "KH202403140001"}});
    // The trigger makes the update of the follow-ups fail, and its text appears in the message.
    // The customer's own row then has to stay unchanged as well.
    office.execute("create trigger jam before update on [房源跟进] begin select raise(abort,'卡住'); end");
    logIn();
    const Window editor = modify();
    editor.fill({{"CheckBox1", "0"}, {"CheckBox2", "1"}});

    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("数据库操作失败：卡住")));
    EXPECT_TRUE(editor.isOpen());
    EXPECT_THAT(office.rows(stored), ElementsAre("求租", "10"));

    office.execute("drop trigger jam");
    // The editor has kept the input, so the same save succeeds once the obstacle is gone.
    editor.click("BitBtn1");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(office.rows(stored), ElementsAre("求购", "01"));
}

TEST_F(CustomerEditor, ClosesOnceTheRowIsStoredEvenIfTheListsCannotBeReloaded)
{
    office.addOperator("小张");
    office.addCustomer("KH202403140001");
    logIn("小张");
    const Window list = open("N12");
    list.click("SpeedButton1");
    const Window editor = front();
    fillRequired(editor);
    // The table is dropped when the editor is already filled, so the failure falls into the reload
    // after the save and not into the opening.
    office.execute("drop table [工作人员操作权限]"); // Asked before the details of a customer are shown.

    editor.click("BitBtn1");

    EXPECT_THAT(messages(), SizeIs(1));
    EXPECT_FALSE(editor.isOpen());
    // The existing customer is of the day before, so the count for 2024-03-15 starts at 0001.
    EXPECT_THAT(office.rows("select [客户编号] from [客户信息] where [客户姓名]='孙丽'"),
                ElementsAre("KH202403150001"));
}

TEST_F(CustomerEditor, FacilityPickersTickWholeNames)
{
    // 车 is contained in 停车场. A search for part of the text would tick it, but only 空调 and 停车场 may
    // be ticked.
    office.insert("配套设施", {{"名称", "车"}});
    office.addCustomer("KH202403140001", {{"基础设施", "宽带;燃气;"}, {"配套设施", "停车场;空调;"}});
    logIn();
    const Window editor = modify();

    editor.click("SpeedButton3");
    EXPECT_EQ(front().caption(), "配套设施");
    EXPECT_THAT(front().rows("DBGrid1").filter("1|"), ElementsAre("1|空调", "1|停车场"));
    front().click("BitBtn2");
    // Confirming writes the names in the order of the picker, so 停车场 and 空调 change places although
    // no tick was changed.
    EXPECT_EQ(editor.text("Edit12"), "空调;停车场;");

    editor.doubleClick("Edit11");
    EXPECT_EQ(front().caption(), "基础设施");
    EXPECT_THAT(front().rows("DBGrid1"), ElementsAre("1|燃气", "0|暖气", "0|有线", "1|宽带"));
    front().click("BitBtn3");
    // BitBtn3 leaves the box as it was: confirming would have put 燃气 first, as the picker lists
    // it.
    EXPECT_EQ(editor.text("Edit11"), "宽带;燃气;");
}

TEST_F(CustomerEditor, ANewCustomerIsMatchedFoundFollowedUpPrintedChangedAndDeleted)
{
    const QString number = "KH202403150001";
    office.addProperty("FC202403140001");
    const Window desktop = logIn();

    const Window editor = openFilled();
    // An upper rent of 2000 makes the customer match the property, so she appears on the desktop
    // as soon as she is saved.
    editor.type("Edit14", "2000");
    editor.click("BitBtn1");
    EXPECT_THAT(desktop.column("DBGrid2", "客户姓名"), ElementsAre("孙丽"));
    desktop.doubleClickRow("DBGrid2", 0);
    EXPECT_EQ(editor.text("Edit1"), number);
    // Opened from the desktop, the editor only shows the customer and has no button to save.
    EXPECT_FALSE(editor.isShown("BitBtn1"));
    editor.close();

    office.addCustomer("KH202403150002");
    const Window desk = open("N14");
    // The end of her mobile number, 13700004444, singles her out from the second customer.
    desk.type("Edit1", "4444");
    desk.click("SpeedButton7");
    desk.click("SpeedButton4");
    pickEmployee(front(), "王芳");
    front().type("Memo1", "推荐滨江花园");
    front().click("BitBtn1");
    desk.click("SpeedButton8");
    EXPECT_THAT(printed(), ElementsAre("跟进记录 客户编号 跟进人 跟进方式 跟进时间 跟进内容 "
                                       "KH202403150001 王芳 电话 2024-03-15 10:30:00 推荐滨江花园"));
    desk.close();

    const Window list = open("N12");
    list.type("Edit1", "孙");
    list.click("SpeedButton7");
    EXPECT_THAT(list.column("DBGrid2", "房源编号"), ElementsAre("FC202403140001"));
    list.click("SpeedButton2");
    // Lowering the upper number of rooms from 3 to 2 ends the match. The list and the desktop both
    // have to notice, and only 刘洋 remains on the latter.
    editor.type("Edit6", "2");
    editor.click("BitBtn1");
    EXPECT_THAT(list.rows("DBGrid2"), IsEmpty());
    EXPECT_THAT(desktop.column("DBGrid2", "客户姓名"), ElementsAre("刘洋"));

    list.click("SpeedButton5");
    EXPECT_THAT(printed(), ElementsAre(Holds("客户编号 登记时间 当前状态 物业名称 房间数量 需求面积 置业顾问 具体地址 "
                                             "KH202403150001 2024-03-15 正常 0-2 0-200 王芳")));
    list.click("SpeedButton3");
    EXPECT_THAT(messages(), SizeIs(1));
    EXPECT_THAT(office.rows("select [客户姓名] from [客户信息]"), ElementsAre("刘洋"));
    // Deleting the customer leaves her follow-up in place, still under her number.
    EXPECT_THAT(office.rows("select [客户编号] from [房源跟进]"), ElementsAre(number));
}

TEST_F(CustomerEditor, ANewCustomerNeverTakesTheNumberOfADeletedOneWhoseFollowUpsOrContractsAreStored)
{
    // Works on the first row of a freshly opened list, which is the highest number. Closing the
    // list brings the next opening back to that state.
    const auto deleteNewest = [this] {
        const Window list = open("N12");
        list.click("SpeedButton3");
        EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
        list.close();
    };
    const auto addCustomer = [this](const QString& name) {
        const Window editor = openFilled();
        editor.type("Edit19", name);
        editor.click("BitBtn1");
    };
    logIn();
    addCustomer("孙丽");
    const Window desk = open("N14");
    desk.click("SpeedButton4");
    pickEmployee(front(), "王芳");
    front().fill({{"Memo1", "约周六看房"}, {"CheckBox1", "1"}});
    front().click("BitBtn1");
    desk.close();
    deleteNewest();

    addCustomer("周强");
    // No customer has 0001 any more, but the follow-up still carries it, so the next one gets
    // 0002.
    EXPECT_THAT(office.rows("select [客户编号],[客户姓名] from [客户信息]"), ElementsAre("KH202403150002|周强"));
    EXPECT_THAT(office.rows("select [客户编号],[跟进内容],[提醒日期] from [房源跟进]"),
                ElementsAre("KH202403150001|约周六看房|2024-03-15"));

    // A contract names a registered customer by his number; that of a new customer is the contract's own.
    for (const auto& [kind, customer, contract] : {std::tuple{"已登记客户", "KH202403150002", "KH202403150001"},
                                                   std::tuple{"新客户", "KH202403150009", "KH202403150009"}}) {
        office.insert(
            "签约信息",
            {{"客户类型", kind}, {"客户编号", customer}, {"合同编号", contract}, {"签约日期", QDate(2024, 3, 15)}});
    }
    deleteNewest();
    addCustomer("钱进");
    // The contract with the registered customer keeps 0002 taken after his deletion, so the next
    // number is 0003. The 0009 belongs to the contract with a new customer and does not count;
    // otherwise this would be 0010.
    EXPECT_THAT(office.rows("select [客户编号],[客户姓名] from [客户信息]"), ElementsAre("KH202403150003|钱进"));
}

} // namespace velmora::test
