/*
 * Tests the property editor through its window: boxes are filled by name, BitBtn1 saves, and the
 * stored row, the messages and the focused box are compared. openFilled supplies the least that a
 * save accepts, so a test adds only what it is about. The same editor window serves one opening
 * after another, which is why some tests open it again and go on with the handle they have. The
 * fixture's clock stands at 2024-03-15 until a test moves it, and a property's number is FC, that
 * day and a four-digit serial.
 */
#include "support/forms.h"

#include <QTabWidget>

namespace velmora::test {

namespace {

class PropertyEditor : public ProgramTest {
protected:
    PropertyEditor() { office.addEmployee("001", "王芳"); }

    /// The editor on a new property, with all that a save requires.
    Window openFilled()
    {
        const Window editor = open("ToolButton1");
        pickEmployee(editor, "王芳");
        editor.fill({{"CheckBox1", "1"}, {"Edit19", "赵敏"}, {"Edit21", "13900003333"}, {"Edit22", "2栋301"}});
        return editor;
    }

    /// The editor on the property with the highest number.
    Window modify()
    {
        // The list opens with its highest number as the current row, so no row has to be clicked
        // first.
        open("N8").click("SpeedButton2");
        return front();
    }

    QStringList numbers() { return office.rows("select [房源编号] from [房源信息] order by 1"); }
};

} // namespace

TEST_F(PropertyEditor, StoresEveryColumnOfANewPropertyAndPutsItOnTopOfTheDesktop)
{
    // With serial 0041 taken today, the new property must get 0042, not 0001.
    office.addProperty("FC202403150041");
    const Window desktop = logIn();

    const Window editor = openFilled();
    // The blanks around 翠湖苑, the leading zero of 04 and the last zero of 120.50 are there to be
    // dropped on the way to the table.
    editor.fill({{"ComboBox1", "朋友介绍"}, {"Edit3", " 翠湖苑 "},  {"ComboBox3", "商住"},   {"ComboBox4", "房改房"},
                 {"ComboBox5", "精装修"},   {"Edit4", "湖滨路6号"}, {"ComboBox6", "城南区"}, {"Edit5", "2015"},
                 {"Edit6", "04"},           {"Edit7", "3"},         {"Edit8", "2"},          {"Edit9", "1"},
                 {"ComboBox7", "复式"},     {"Edit10", "120.50"},   {"Edit11", "18"},        {"Edit12", "5"},
                 {"Edit15", "3200"},        {"CheckBox2", "1"},     {"Edit17", "85.5"},      {"Memo1", "看湖"},
                 {"Edit20", "86007777"},    {"Memo2", "午后联系"}});
    editor.click("BitBtn1");

    EXPECT_FALSE(editor.isOpen());
    // Several columns are put together from boxes: 04, 3, 2 and 1 give 4室3厅2卫1阳, while 5 and 18
    // give 5/18. The floors and the number of rooms are stored once more as numbers, 18, 5 and 4,
    // near the end of the row. Ticking both rent and sale gives 租售.
    EXPECT_THAT(
        office.rows("select * from [房源信息] where [业主姓名]='赵敏'"),
        ElementsAre("FC202403150042|2024-03-15|朋友介绍|正常状态|王芳|翠湖苑|商住|房改房|精装修|湖滨路6号|城南区|2015|"
                    "4室3厅2卫1阳|复式|120.5|5/18|||1|3200|出租不包括水电费用|1|85.5|净价，买方负责税费|看湖|"
                    "赵敏|86007777|13900003333|2栋301|午后联系||||||18|5|4|2024-03|租售"));
    EXPECT_THAT(desktop.column("DBGrid1", "房源编号"), ElementsAre("FC202403150042", "FC202403150041"));
}

TEST_F(PropertyEditor, TakesChineseFromTheInputMethodInItsTextBoxesAndInNoBoxForNumbers)
{
    logIn();
    const Window editor = openFilled();
    // Each run of Chinese is a phrase that pinyin commits; the digits between are keys.
    editor.fill({{"Edit3", "长风公寓2期"}, {"Memo1", "朝南，采光好"}});
    // With pinyin on, the box for a year or a price must not let it compose: its keys reach the box as letters.
    for (const char* box : {"Edit5", "Edit10", "Edit17"}) {
        SCOPED_TRACE(box);
        // type throws when a box does not accept Chinese, so the exception is the wanted outcome
        // here.
        EXPECT_THROW(editor.type(box, "二〇一五"), Error);
        // The letters arrive as single keys and are dropped by the box, which leaves only the
        // digits 15.
        editor.type(box, "erlingyiwu15");
        EXPECT_EQ(editor.text(box), "15");
    }
    editor.click("BitBtn1");

    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(office.rows("select [物业名称], [建成年份], [出售价格(万元)], [房源信息] from [房源信息]"),
                ElementsAre("长风公寓2期|15|15|朝南，采光好"));
}

TEST_F(PropertyEditor, StartsFromItsDefaultsWhateverItShowedBefore)
{
    office.addProperty("FC202403140007", {{"当前状态", "已经失效"}, {"照片1", "/photos/a.jpg"}});
    logIn();
    open("N36").close();

    const Window editor = open("ToolButton1");
    // The property above has a number of the 14th, so the serial for the 15th starts at 0001. Its
    // state, 已经失效, must not show up in ComboBox2 either.
    EXPECT_THAT(editor.texts({"Edit1", "ComboBox2", "ComboBox6", "Edit5", "CheckBox1"}),
                ElementsAre("FC202403150001", "正常状态", "城中区", "2024", "0"));
    EXPECT_THAT(editor.texts({"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}), Each("0"));
    EXPECT_THAT(editor.texts({"Edit2", "Edit3", "Edit13", "Edit15", "Edit17", "Edit19", "Edit23", "Memo1", "Memo2"}),
                Each(""));
    // Looking at a property from the desktop hides these two, so the editor has to show them again
    // for a new one.
    EXPECT_TRUE(editor.isShown("BitBtn1"));
    EXPECT_TRUE(editor.isShown("Edit19"));
}

// The walk goes from Memo1 straight to the save button. The owner's boxes, from Edit19 on, are not
// part of it.
TEST_F(PropertyEditor, EnterWalksTheInputsInReadingOrder)
{
    logIn();
    EXPECT_EQ(walkWithEnter(open("ToolButton1")),
              "Edit1 ComboBox1 ComboBox2 Edit2 PageControl1 Edit3 ComboBox3 ComboBox4 ComboBox5 Edit4 ComboBox6 Edit5 "
              "Edit6 Edit7 Edit8 Edit9 ComboBox7 Edit10 Edit11 Edit12 Edit13 Edit14 "
              "CheckBox1 Edit15 Edit16 CheckBox2 Edit17 Edit18 Memo1 BitBtn1");
}

TEST_F(PropertyEditor, AsksForOneMissingInputAtATimeOnItsTab)
{
    // The steps stand in the order in which the editor checks its inputs: filling the box of one
    // message brings up the next message.
    const struct {
        QString message, box, input;
    } steps[] = {
        {"建成年份不能为空！", "Edit5", "2010"},    {"必须选择出租出售类型！", "CheckBox1", "1"},
        {"业主姓名不能为空！", "Edit19", "赵敏"},   {"联系电话和联系手机不能都为空！", "Edit20", "86007777"},
        {"具体位置不能为空！", "Edit22", "2栋301"},
    };
    logIn();
    const Window editor = open("ToolButton1");
    // Blanks alone count as a missing name. The emptied Edit6 is never asked for and is stored as
    // 0, whereas the emptied Edit5 is refused.
    editor.fill({{"Edit5", ""}, {"Edit6", ""}, {"Edit19", "  "}});

    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("置业顾问不能为空！")));
    EXPECT_EQ(editor.focused(), "Edit2");
    pickEmployee(editor, "王芳");
    for (const auto& step : steps) {
        // Takes the focus elsewhere, so that the checks below pass only if the refused save itself
        // brings it to the box.
        editor.click("Edit23");
        editor.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(step.message)));
        EXPECT_EQ(editor.focused(), step.box);
        EXPECT_FALSE(editor.find("TabSheet3").isVisible());
        editor.fill({{step.box, step.input}});
    }
    editor.click("BitBtn1");

    // Prices left empty are stored as 0, and with only CheckBox1 ticked the state is 出租.
    EXPECT_THAT(office.rows("select [户型结构],[出租价格],[出售价格(万元)],[租售状态] from [房源信息]"),
                ElementsAre("0室0厅0卫0阳|0|0|出租"));
}

TEST_F(PropertyEditor, RefusesWhatIsNoNumberAndKeepsWhatWasTyped)
{
    // 2147483648 is one more than the largest signed 32-bit integer. nan and 1e9 are texts that
    // common number parsers accept, yet they have to be refused.
    const struct {
        QString box, input, message;
    } cases[] = {
        {"Edit10", "1.2.3", "建筑面积必须是有效的数字！"},     {"Edit10", ".", "建筑面积必须是有效的数字！"},
        {"Edit15", "nan", "出租价格必须是有效的数字！"},       {"Edit17", "1e9", "出售价格必须是有效的数字！"},
        {"Edit5", "2147483648", "建成年份必须是有效的整数！"}, {"Edit8", "两", "户型结构必须是有效的整数！"},
        {"Edit12", "1.5", "楼层必须是有效的整数！"},
    };
    logIn();
    const Window editor = openFilled();
    for (const auto& bad : cases) {
        // Pasting gets the text into the box, where typed letters would be dropped.
        editor.paste(bad.box, bad.input);
        editor.click("Edit19");
        editor.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(bad.message)));
        EXPECT_EQ(editor.focused(), bad.box);
        EXPECT_EQ(editor.text(bad.box), bad.input);
        // Mends this box, so that the next case has a single fault and its message is the only
        // one.
        editor.type(bad.box, "1");
    }
    EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(PropertyEditor, TakesItsNumberAtTheMomentOfSaving)
{
    logIn();
    const Window editor = openFilled();
    // Takes the number 0001 while the editor is open; the save must move on to 0002 instead of
    // failing or overwriting.
    office.addProperty("FC202403150001");
    editor.click("BitBtn1");

    openFilled();
    // Five seconds into the first of April with the editor still open: number, date and month must
    // all come from the moment of saving.
    now = {QDate(2024, 4, 1), QTime(0, 0, 5)};
    editor.click("BitBtn1");

    EXPECT_THAT(office.rows("select [房源编号],[登记日期],[登记月份] from [房源信息] where [业主姓名]='赵敏'"),
                ElementsAre("FC202403150002|2024-03-15|2024-03", "FC202404010001|2024-04-01|2024-04"));
}

TEST_F(PropertyEditor, IssuesNoNumberAfterTheLastOfTheDay)
{
    const auto usedUp = error("今天的房源编号已经用完（每天最多9999个），请明天再登记！");
    office.addProperty("FC202403150099");
    logIn();
    const Window editor = openFilled();
    // The highest serial of the day counts, not the number of rows: after 0099 and 9998 the next
    // is 9999, the last one.
    office.addProperty("FC202403159998");
    editor.click("BitBtn1");
    EXPECT_THAT(numbers(), Contains("FC202403159999"));

    // With 9999 taken, the editor is refused at opening, before anything can be typed in vain.
    open("ToolButton1");
    EXPECT_THAT(messages(), ElementsAre(usedUp));
    EXPECT_FALSE(editor.isOpen());

    // Frees the last number, so that the editor opens once more. Taking it again before the save
    // tests the second place where the limit is checked.
    office.execute("delete from [房源信息] where [房源编号]='FC202403159999'");
    openFilled();
    office.addProperty("FC202403159999");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(usedUp));
    EXPECT_TRUE(editor.isOpen());
    // 0099, 9998 and 9999 are left; the refused save added none.
    EXPECT_EQ(office.count("房源信息"), 3);
}

TEST_F(PropertyEditor, SavingWithoutAChangeKeepsEveryColumnEvenThoseThatLeftTheirLists)
{
    // The texts from 房产来源 to 房型 are on none of the editor's lists. The price of 1000000 would show
    // if a number were turned into 1e+06 on its way through the box.
    office.addProperty("FC202401020001", {{"房产来源", "电视广告"},
                                          {"当前状态", "暂缓出售"},
                                          {"物业用途", "粮仓"},
                                          {"物业类别", "小产权"},
                                          {"装修程度", "半装修"},
                                          {"所处区域", "老城区"},
                                          {"房型", "四合院"},
                                          {"户型结构", "12室3厅2卫1阳"},
                                          {"房间数量", 12},
                                          {"出租价格", 1000000},
                                          {"房源信息", "南北通透\n随时看房"},
                                          {"照片1", "/gone/1.jpg"},
                                          {"照片5", "/gone/5.jpg"}});
    const QStringList before = office.rows("select * from [房源信息]");
    logIn();

    const Window editor = modify();
    // A box stays blank when its list lacks the stored value. Saving must take that as unchanged
    // and not clear the column.
    EXPECT_THAT(
        editor.texts({"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"}),
        Each(""));
    EXPECT_THAT(editor.texts({"Edit6", "Edit7", "Edit8", "Edit9", "Edit15"}),
                ElementsAre("12", "3", "2", "1", "1000000"));
    editor.click("BitBtn1");

    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(office.rows("select * from [房源信息]"), before);
}

TEST_F(PropertyEditor, StoresAChangeTogetherWithTheFlagsOfItsFollowUpsOrNotAtAll)
{
    const QString states = "select [租售状态] from [房源信息] order by [房源编号]";
    for (const char* number : {"FC202403140001", "FC202403140002"}) {
        office.addProperty(number);
        office.addFollowUp({{"房源编号", number}});
    }
    // Makes each update of a follow-up fail, so that the save breaks off between its two tables.
    office.execute("create trigger jam before update on [房源跟进] begin select raise(abort,'卡住'); end");
    logIn();
    const Window editor = modify();
    editor.fill({{"CheckBox1", "0"}, {"CheckBox2", "1"}});

    editor.click("BitBtn1");
    EXPECT_THAT(messages(), SizeIs(1));
    // Both still read 出租, so the change of the property did not outlive the failed change of its
    // follow-up.
    EXPECT_THAT(office.rows(states), ElementsAre("出租", "出租"));

    office.execute("drop trigger jam");
    editor.click("BitBtn1");
    EXPECT_THAT(office.rows(states), ElementsAre("出租", "出售"));
    // modify opened 0002, so only its follow-up turns from 1|0 to 0|1; that of 0001 keeps its
    // flags.
    EXPECT_THAT(office.rows("select [出租],[出售] from [房源跟进] order by [编号]"), ElementsAre("1|0", "0|1"));
}

TEST_F(PropertyEditor, SaysSoWhenThePropertyWasDeletedMeanwhile)
{
    office.addProperty("FC202403140001");
    logIn();
    const Window editor = modify();
    // The save now finds no row to update, which in SQL is no error, so the editor has to notice
    // it itself.
    office.execute("delete from [房源信息]");

    editor.click("BitBtn1");

    EXPECT_THAT(messages(), ElementsAre(error("该记录已被其他用户删除，无法保存！")));
    EXPECT_TRUE(editor.isOpen());
}

TEST_F(PropertyEditor, ClosesOnceTheRowIsStoredEvenIfTheReloadFails)
{
    // An ordinary operator is needed here, because the table of rights is dropped below to make
    // the desktop's reload fail.
    office.addOperator("小张");
    logIn("小张");
    const Window editor = openFilled();
    office.execute("drop table [工作人员操作权限]"); // The desktop asks it before it shows the owner.

    editor.click("BitBtn1");

    EXPECT_THAT(messages(), SizeIs(1));
    // An editor left open would invite a second save, which would store the same property again
    // under another number.
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(numbers(), ElementsAre("FC202403150001"));
}

TEST_F(PropertyEditor, OnlyShowsThePropertyOfTheDesktopAndNoKeyReachesItsOwner)
{
    office.addProperty("FC202403140001", {{"物业名称", "翠湖苑"}});
    office.addProperty("FC202403140002");
    // The highest number is on top, so row 1 is 0001, the one named 翠湖苑.
    logIn().doubleClickRow("DBGrid1", 1);

    const Window editor = front();
    EXPECT_EQ(editor.text("Edit3"), "翠湖苑");
    EXPECT_FALSE(editor.isShown("BitBtn1"));
    EXPECT_FALSE(editor.isShown("Edit19"));

    auto& tabs = editor.find<QTabWidget>("PageControl1");
    // Gives the tab bar the focus before each key, then names the page that the key led to. The
    // keys go back and forth between two pages, and the owner's page must not turn up among them.
    const auto pageAfter = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        tabs.setFocus();
        editor.press(key, modifiers);
        return tabs.tabText(tabs.currentIndex());
    };
    EXPECT_EQ(pageAfter(Qt::Key_Tab, Qt::ControlModifier), "照片信息");
    EXPECT_EQ(pageAfter(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), "房源情况");
    EXPECT_EQ(pageAfter(Qt::Key_Right), "照片信息");
    EXPECT_EQ(pageAfter(Qt::Key_Left), "房源情况");
}

TEST_F(PropertyEditor, FacilityPickerTicksWholeNamesAndReturnsThemInItsOwnOrder)
{
    // 车 is also part of 停车场, so a search for mere substrings would tick it as well.
    office.insert("配套设施", {{"名称", "车"}});
    office.addProperty("FC202403140001", {{"配套设施", "停车场;空调;"}});
    logIn();
    const Window editor = modify();

    editor.click("Edit14");
    ASSERT_EQ(front().name(), "fyxxForm") << "a click opens the picker only while the box is empty";
    editor.doubleClick("Edit14");
    const Window picker = front();
    EXPECT_EQ(picker.caption(), "配套设施");
    // Keeps only the ticked rows: 空调 and 停车场, in the picker's order and not in the stored one.
    EXPECT_THAT(picker.rows("DBGrid1").filter("1|"), ElementsAre("1|空调", "1|停车场"));
    // Only clicks in the column 选中 change a tick. Of the three clicks two count: together they
    // untick 空调 and tick 床.
    picker.clickRow("DBGrid1", 0, "选中");
    picker.clickRow("DBGrid1", 1, "设施名称");
    picker.clickRow("DBGrid1", 2, "选中");
    picker.click("BitBtn2");

    editor.click("SpeedButton2");
    // The same window now offers the other set of facilities, ticked according to that box.
    EXPECT_THAT(picker.rows("DBGrid1"), ElementsAre("1|燃气", "0|暖气", "0|有线", "1|宽带"));
    picker.clickRow("DBGrid1", 1, "选中");
    // BitBtn3 leaves without taking over the ticks, so 暖气 is missing from the stored text below,
    // whereas BitBtn2 above did take them over.
    picker.click("BitBtn3");

    editor.click("BitBtn1");
    EXPECT_THAT(office.rows("select [基础设施],[配套设施] from [房源信息]"), ElementsAre("燃气;宽带;|床;停车场;"));
}

} // namespace velmora::test
