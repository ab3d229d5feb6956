/*
 * Tests the follow-ups of properties: the desk N10, its editor and the queries by period, which
 * also cover customers. In the desk, DBGrid1 lists properties and DBGrid2 the follow-ups of the
 * current one; tests open the editor from there, save with BitBtn1 and compare the table. The
 * fixture's two properties differ in state and flags, so a stored row tells which of them it took
 * its values from. Dates that are not typed come from the fixture's clock, which stands on
 * 2024-03-15.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

// The higher number is listed first, so forRent is row 0 of the desk and current when it opens,
// and forSale is row 1.
constexpr auto forRent = "FC202403150002";
constexpr auto forSale = "FC202403150001";
// Newest first, so that value(0) of the result is the follow-up saved last.
constexpr auto reminders = "select [提醒类型],[提醒日期],[提醒时间] from [房源跟进] order by [编号] desc";

class FollowUps : public ProgramTest {
protected:
    FollowUps()
    {
        office.addEmployee("001", "李强", "13600005555");
        office.addProperty(forRent);
        office.addProperty(forSale, {{"当前状态", "已经成交"}, {"出租", false}, {"出售", true}});
        logIn();
    }

    /// The editor on a new follow-up, with all that a save requires.
    static Window add(const Window& desk)
    {
        desk.click("SpeedButton4");
        const Window editor = front();
        pickEmployee(editor, "李强");
        // The blanks around the text must be gone when it is stored.
        editor.type("Memo1", " 再谈价格 ");
        return editor;
    }

    static Window modify(const Window& desk)
    {
        desk.click("SpeedButton5");
        return front();
    }
};

} // namespace

TEST_F(FollowUps, ANewOneIsStoredWithThePropertysFlagsAndTheEmployeesTelephone)
{
    // Belongs to the other property and takes number 1, so the new follow-up is number 2 and must
    // be alone in DBGrid2.
    office.addFollowUp({{"房源编号", forRent}});
    const Window desk = open("N10");
    desk.clickRow("DBGrid1", 1);
    EXPECT_THAT(desk.texts({"CheckBox6", "CheckBox7"}), ElementsAre("0", "1"));

    const Window editor = add(desk);
    editor.fill({{"DateEdit1", "2024-03-14"}, {"MaskEdit1", "16:45:00"}, {"ComboBox1", "带看"}, {"CheckBox1", "1"}});
    editor.click("BitBtn1");

    // The telephone comes from the employee's record. The reminder falls on today, the 15th,
    // although the follow-up is dated the 14th. The last two columns are the flags of forSale, 0
    // for rent and 1 for sale.
    EXPECT_THAT(office.rows("select * from [房源跟进] where [编号]=2"),
                ElementsAre("2|FC202403150001||2024-03-14 16:45:00|李强|带看|再谈价格|13600005555|"
                            "当次提醒|2024-03-15|10:30:00|1|0|1"));
    EXPECT_THAT(desk.rows("DBGrid2"), ElementsAre("2024-03-14 16:45:00|李强|带看|再谈价格"));
    EXPECT_THAT(desk.layout("DBGrid2"), ElementsAre("跟进时间:150", "跟进人:100", "跟进方式:100", "跟进内容:500"));
}

TEST_F(FollowUps, EachTypeOfReminderShowsStoresAndReloadsItsOwnInputs)
{
    // Each type fills up the date from the clock: a daily reminder stores today, day 5 of a
    // monthly one gives 2024-03-05. Month 2 and day 31 of a yearly one are stored as 2024-02-31,
    // without a check against the calendar.
    const struct {
        QString type;
        Inputs inputs;
        QString stored;
    } cases[] = {
        {"当次提醒", {{"DateEdit2", "2025-01-02"}, {"MaskEdit2", "08:00:01"}}, "2025-01-02|08:00:01"},
        {"每天提醒", {{"MaskEdit3", "08:00:02"}}, "2024-03-15|08:00:02"},
        {"每月提醒", {{"RxSpinEdit1", "5"}, {"MaskEdit4", "08:00:03"}}, "2024-03-05|08:00:03"},
        {"每年提醒", {{"RxSpinEdit2", "2"}, {"RxSpinEdit3", "31"}, {"MaskEdit5", "08:00:04"}}, "2024-02-31|08:00:04"},
    };
    const Window desk = open("N10");
    for (const auto& reminder : cases) {
        now = now.addSecs(60); // The newest follow-up is the current one.
        const Window editor = add(desk);
        editor.choose("ComboBox2", reminder.type);
        editor.fill(reminder.inputs);
        editor.click("BitBtn1");
        EXPECT_EQ(office.rows(reminders).value(0), reminder.type + '|' + reminder.stored);

        desk.doubleClickRow("DBGrid2", 0);
        Inputs shown;
        // Goes through the boxes of all types, not just this one, so that a box of another type
        // left visible makes the comparison fail.
        for (const auto& any : cases) {
            for (const auto& [box, input] : any.inputs) {
                if (editor.isShown(box))
                    shown.append({box, editor.text(box)});
            }
        }
        EXPECT_EQ(shown, reminder.inputs);
        editor.click("BitBtn2");
    }
}

TEST_F(FollowUps, ChecksTheReminderDateOnlyWhileItIsShown)
{
    const Window editor = add(open("N10"));
    editor.type("DateEdit2", "2027-02-30");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("提醒日期不是有效的日期！")));
    EXPECT_EQ(editor.focused(), "DateEdit2");

    // A daily reminder hides the date box, so the impossible date left in it must neither block
    // the save nor be stored; today's date is.
    editor.choose("ComboBox2", "每天提醒");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(office.rows(reminders).value(0), "每天提醒|2024-03-15|10:30:00");
}

TEST_F(FollowUps, TheEditorRefusesMissingInputAndATimeOrADayThatIsNone)
{
    open("N10").click("SpeedButton4");
    const Window editor = front();
    // A refusal must name the fault, put the focus on its box, keep what was typed there and leave
    // the editor open.
    const auto expectRefusal = [&](const QString& box, const QString& message) {
        const QString typed = editor.text(box);
        editor.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(message)));
        EXPECT_EQ(editor.focused(), box);
        EXPECT_EQ(editor.text(box), typed);
        EXPECT_TRUE(editor.isOpen());
    };

    expectRefusal("Edit2", "跟进员工不能为空！");
    pickEmployee(editor, "李强");
    editor.type("Memo1", "  ");
    expectRefusal("Memo1", "跟进内容不能为空！");
    // From here on each fill mends the last fault and brings in the next, so a refusal has just
    // one possible cause.
    editor.fill({{"Memo1", "再谈价格"}, {"MaskEdit1", "24:00:00"}});
    expectRefusal("MaskEdit1", "跟进时间必须是有效的时间（时:分:秒）！");
    editor.fill({{"MaskEdit1", "23:59:59"}, {"MaskEdit2", ""}});
    expectRefusal("MaskEdit2", "提醒时间必须是有效的时间（时:分:秒）！");
    editor.fill({{"MaskEdit2", "08:00:00"}, {"DateEdit1", "2024-02-30"}});
    expectRefusal("DateEdit1", "跟进时间不是有效的日期！");
    // 2024 is a leap year, so 29 February passes in DateEdit1, while the same day of 2023 is
    // refused in DateEdit2.
    editor.fill({{"DateEdit1", "2024-02-29"}, {"DateEdit2", "20230229"}});
    expectRefusal("DateEdit2", "提醒日期不是有效的日期！");
    EXPECT_EQ(office.count("房源跟进"), 0);
}

TEST_F(FollowUps, AChangeKeepsAMethodAndAReminderThatAreNoLongerOffered)
{
    // Neither 传真 nor 每周提醒 is offered by the editor any more. The reminder must also keep its own
    // date, the 18th, and not fall back to today.
    office.addFollowUp({{"房源编号", forRent},
                        {"跟进方式", "传真"},
                        {"联系方式", "110"},
                        {"提醒类型", "每周提醒"},
                        {"提醒日期", "2024-03-18"},
                        {"提醒时间", "07:30:00"},
                        {"需要提醒", true}});
    const Window editor = modify(open("N10"));
    editor.type("Memo1", "改期");
    editor.click("BitBtn1");

    // The telephone is looked up anew, and 王芳 is not on the staff.
    EXPECT_THAT(
        office.rows("select * from [房源跟进]"),
        ElementsAre("1|FC202403150002||2024-03-15 09:00:00|王芳|传真|改期||每周提醒|2024-03-18|07:30:00|1|1|0"));
}

TEST_F(FollowUps, AChangeTakesTheFlagsOfItsOwnPropertyAndNeverOfAnother)
{
    const QString flags = "select [出租],[出售] from [房源跟进]";
    // Starts with the flags 1|1, which neither property has, so that a later value shows where it
    // came from.
    office.addFollowUp({{"房源编号", forRent}, {"出售", true}});
    const Window desk = open("N10");

    desk.clickRow("DBGrid1", 0);
    // The arrow key makes forSale the current property. The only follow-up belongs to forRent, so
    // it must not take over 0|1.
    desk.press(Qt::Key_Down);
    modify(desk).click("BitBtn1");
    EXPECT_THAT(office.rows(flags), ElementsAre("1|1"));

    // With its own property current again, saving brings the flags up to date, from 1|1 to 1|0.
    desk.clickRow("DBGrid1", 0);
    modify(desk).click("BitBtn1");
    EXPECT_THAT(office.rows(flags), ElementsAre("1|0"));
}

TEST_F(FollowUps, TheEditorClosesOnceTheRowIsStoredEvenIfTheReloadFails)
{
    office.addFollowUp({{"房源编号", forRent}});
    const Window editor = modify(open("N10"));
    editor.type("Memo1", "改期");
    // Dropped only after the editor has loaded: the update still goes through, and the reload of
    // the desk is what fails.
    office.dropColumn("房源跟进", "房源编号");

    editor.click("BitBtn1");

    EXPECT_THAT(messages(), SizeIs(1));
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(office.rows("select [跟进内容] from [房源跟进]"), ElementsAre("改期"));
}

TEST_F(FollowUps, AreDeletedOneAtATimeAndPrinted)
{
    office.addFollowUp({{"房源编号", forRent}, {"跟进内容", "留下"}});
    office.addFollowUp({{"房源编号", forRent}, {"跟进时间", "2024-03-01 08:00:00"}});
    const Window desk = open("N10");

    // The newest follow-up is on top, so row 1 is the one of 1 March.
    desk.clickRow("DBGrid2", 1);
    desk.click("SpeedButton6");
    desk.click("SpeedButton8");

    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    EXPECT_THAT(office.rows("select [跟进内容] from [房源跟进]"), ElementsAre("留下"));
    EXPECT_THAT(printed(), ElementsAre("跟进记录 房源编号 跟进人 跟进方式 跟进时间 跟进内容 "
                                       "FC202403150002 王芳 电话 2024-03-15 09:00:00 留下"));
}

TEST_F(FollowUps, TheDealStateReplacesTheSearchAndAnEmptyListHasNoFollowUps)
{
    // An expired property counts as neither 未签约 nor 已签约, so it appears only under 所有房源, as the
    // third row there.
    office.addProperty("FC202403140001", {{"当前状态", "已经失效"}});
    office.addFollowUp({{"房源编号", forRent}});
    const Window desk = open("N10");

    desk.type("Edit1", "没有这个");
    desk.click("SpeedButton7");
    EXPECT_THAT(desk.rows("DBGrid2"), IsEmpty());
    for (const char* button : {"SpeedButton4", "SpeedButton5", "SpeedButton6"})
        desk.click(button);
    // Three buttons were clicked but there is a single notice, so two of them do nothing when no
    // property is current.
    EXPECT_THAT(messages(), ElementsAre(notice("请先选择房源！")));

    desk.choose("ComboBox1", "未签约");
    EXPECT_THAT(desk.column("DBGrid1", "房源编号"), ElementsAre(forRent));
    EXPECT_THAT(desk.rows("DBGrid2"), SizeIs(1));
    // Choosing a state also empties the search box, so that the two filters never appear to apply
    // together.
    EXPECT_EQ(desk.text("Edit1"), "");
    desk.choose("ComboBox1", "已签约");
    EXPECT_THAT(desk.column("DBGrid1", "房源编号"), ElementsAre(forSale));
    desk.choose("ComboBox1", "所有房源");
    EXPECT_THAT(desk.rows("DBGrid1"), SizeIs(3));
}

TEST_F(FollowUps, EveryPeriodQueryTakesWholeDaysOfItsOwnKindAndOneFilterAtATime)
{
    const struct {
        QString entry, key, atOpening, firstDay, searchBox, searchButton, rentBox, saleBox, grid;
    } tabs[] = {
        {"N10", "房源编号", "夜", "DateEdit1", "Edit26", "SpeedButton12", "CheckBox8", "CheckBox9", "DBGrid3"},
        {"N14", "客户编号", "夜", "DateEdit1", "Edit26", "SpeedButton12", "CheckBox8", "CheckBox9", "DBGrid3"},
        {"ToolButton4", "房源编号", "夜晨", "DateEdit1", "Edit1", "SpeedButton1", "CheckBox1", "CheckBox2", "DBGrid1"},
        {"ToolButton4", "客户编号", "夜晨", "DateEdit3", "Edit2", "SpeedButton2", "CheckBox3", "CheckBox4", "DBGrid2"},
    };
    // Has neither a property nor a customer, so it must appear in none of the four lists.
    office.addFollowUp({{"跟进内容", "单独的提醒"}});
    for (const QString key : {"房源编号", "客户编号"}) {
        // The three texts mark the edges of days: 早 is the last second of 13 February, 晨 the first
        // of the 14th and 夜 the last of 15 March. No property or customer has the key 已删除, and the
        // rows are listed all the same.
        office.addFollowUp({{key, "已删除"}, {"跟进时间", "2024-02-13 23:59:59"}, {"跟进内容", "早"}});
        office.addFollowUp({{key, "已删除"}, {"跟进时间", "2024-02-14 00:00:00"}, {"跟进内容", "晨"}});
        office.addFollowUp({{key, "已删除"},
                            {"跟进时间", "2024-03-15 23:59:59"},
                            {"跟进内容", "夜"},
                            {"跟进人", "李强"},
                            {"出租", false},
                            {"出售", true}});
    }

    for (const auto& tab : tabs) {
        SCOPED_TRACE((tab.entry + tab.key).toStdString());
        const Window query = open(tab.entry);
        const auto listed = [&] { return query.column(tab.grid, "跟进内容").join(""); };
        EXPECT_EQ(query.layout(tab.grid).value(0), tab.key + ":100");
        // N10 and N14 open on today alone, hence just 夜. ToolButton4 starts at 14 February, which
        // takes in 晨 but not 早, one second earlier.
        EXPECT_EQ(listed(), tab.atOpening);

        // Moving the first day back to the 13th lets 早 in, but the search for 李 then leaves only
        // the row of 李强.
        query.fill({{tab.firstDay, "2024-02-13"}, {tab.searchBox, "李"}});
        query.click(tab.searchButton);
        EXPECT_EQ(listed(), "夜");
        // Ticking rent replaces the search instead of narrowing it: the rows of 王芳 return and 夜,
        // which is for sale, goes.
        query.click(tab.rentBox);
        EXPECT_EQ(listed(), "晨早");
        query.click(tab.saleBox);
        EXPECT_EQ(listed(), "夜");
        // A second click takes the tick away and with it the last filter, so the whole period is
        // listed.
        query.click(tab.saleBox);
        EXPECT_EQ(listed(), "夜晨早");
        // Closes with the rent filter on. If it carried over to the next opening, 夜 would be
        // missing from that list.
        query.click(tab.rentBox);
        query.close();
    }
}

} // namespace velmora::test
