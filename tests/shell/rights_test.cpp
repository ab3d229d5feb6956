/*
 * Checks that the rights stored for each operator decide which windows he can open, and that the
 * rights editor keeps those rows in step with the operators. The Rights tests change the data file
 * behind the running program, click an entry through reach(), and compare the window in front and
 * the messages with what the right allows. The editor tests work through the grids and the dialog
 * and read the tables afterwards. Messages pile up until messages() is called, which empties them,
 * so each check also covers the steps since the one before.
 */
#include "support/forms.h"

#include <QRegularExpression>

namespace velmora::test {

namespace {

using testing::Field;

/// An operator at the main window whose rights the test switches in the data file while he works.
class Rights : public ProgramTest {
protected:
    // The property and the customer give the lists a first row, which the entries "N8/N2" and
    // "N12/N2" need. An operator added without a list of functions holds every right.
    Rights()
    {
        office.addProperty("FC202403150001");
        office.addCustomer("KH202403150001");
        office.addOperator("小张");
        logIn("小张");
    }

    // Changes a row that is there and adds none, so a function without a row stays without one.
    // The value goes into the statement as SQL text, while the function name is bound. The
    // operator is not logged in again, so the program has to notice the change by itself.
    void setRight(const QString& function, const QString& value)
    {
        office.execute("update [工作人员操作权限] set [操作权限]=" + value
                           + " where [操作人员]='小张' and [系统功能名称]=:function",
                       {{"function", function}});
    }

    /// Clicks an entry as a user reaches it: an item of the navigation bar after opening its group, and an item of
    /// another window ("N8/N2") after opening that window. Returns the window in front afterwards.
    static Window reach(const QString& entry)
    {
        const QStringList path = entry.split('/');
        const Window main = mainForm();
        static const QRegularExpression navigation("^fcOutlookBar1OutlookList(\\d)Items");
        // The digit in the item's name is its group: for "fcOutlookBar1OutlookList3Items4" the
        // button "fcOutlookBar1fcShapeBtn3" is clicked first.
        if (const auto item = navigation.match(path.first()); item.hasMatch())
            main.click("fcOutlookBar1fcShapeBtn" + item.captured(1));
        main.click(path.first());
        // The inner entry works on a chosen row, so the first row of both grids is clicked before
        // it. The outer window has a right of its own, which must be on, or the inner entry is
        // never reached.
        if (path.size() > 1) {
            const Window list = front();
            list.clickRow("DBGrid1", 0);
            list.clickRow("DBGrid2", 0);
            list.click(path.last());
        }
        return front();
    }

    /// Leaves the main window alone again.
    static void closeAllBut(const Window& main)
    {
        for (const Window& preview : previews())
            preview.click("BitBtn1");
        // Closes from the front backwards, so a window goes before the one that opened it.
        while (front().name() != main.name())
            front().close();
    }
};

// One row for each pair of function and window. A function that opens two windows, such as 房源查询,
// has two rows.
struct Guard {
    QString function;
    // In the form that reach() takes, with a slash between a window's entry and the one inside it.
    QStringList entries;
    QString window; ///< The window that opens for an operator who holds the right.
};

} // namespace

// Tries each entry twice, first with its right off and then with it on, within one login.
TEST_F(Rights, EachFunctionNameGuardsEveryEntryThatOpensItsWindow)
{
    const QList<Guard> guards{
        {"房源管理", {"N8", "fcOutlookBar1OutlookList1Items0"}, "fyglForm"},
        {"成交管理", {"N9", "fcOutlookBar1OutlookList1Items1"}, "cjglForm"},
        {"房源跟进", {"N10", "fcOutlookBar1OutlookList1Items2"}, "fygjForm"},
        {"门店招贴", {"N11", "fcOutlookBar1OutlookList1Items3"}, "mdztForm"},
        {"客户管理", {"N12", "fcOutlookBar1OutlookList2Items0"}, "khglForm"},
        {"签约查询", {"N13", "fcOutlookBar1OutlookList2Items1"}, "qycxForm"},
        {"客户跟进", {"N14", "fcOutlookBar1OutlookList2Items2"}, "khgjForm"},
        {"来电记录", {"N15", "fcOutlookBar1OutlookList2Items3"}, "ldjlForm"},
        {"房源查询", {"N16", "fcOutlookBar1OutlookList3Items0"}, "fycxForm"},
        {"房源查询", {"BitBtn1", "BitBtn2", "N38", "N39"}, "zsfcxForm"},
        {"客源查询", {"N17", "fcOutlookBar1OutlookList3Items1"}, "kycxForm"},
        {"提醒管理", {"N18", "fcOutlookBar1OutlookList3Items2"}, "txglForm"},
        {"提成明细", {"N19", "fcOutlookBar1OutlookList3Items3"}, "tcmxForm"},
        {"综合统计", {"N20", "fcOutlookBar1OutlookList3Items4"}, "zhtjForm"},
        {"提成汇总", {"N21", "fcOutlookBar1OutlookList3Items5"}, "tchzForm"},
        {"公司信息", {"N23", "fcOutlookBar1OutlookList4Items0", "ToolButton7"}, "gsxxForm"},
        {"员工管理", {"N25", "fcOutlookBar1OutlookList4Items1"}, "ygglForm"},
        {"参数设置", {"N22", "fcOutlookBar1OutlookList4Items2"}, "csszForm"},
        {"合同样本", {"N24", "fcOutlookBar1OutlookList4Items3"}, "htybForm"},
        {"操作权限", {"N26", "fcOutlookBar1OutlookList5Items0"}, "czszForm"},
        {"数据备份", {"N27", "fcOutlookBar1OutlookList5Items1"}, "backupForm"},
        {"数据恢复", {"N28", "fcOutlookBar1OutlookList5Items2"}, "restoreForm"},
        {"数据压缩", {"N29", "fcOutlookBar1OutlookList5Items3"}, "sjysForm"},
        {"数据清理", {"N30", "fcOutlookBar1OutlookList5Items4"}, "sjqlForm"},
        {"新增房源", {"ToolButton1", "BitBtn3", "N40"}, "fyxxForm"},
        {"新增客户", {"ToolButton2"}, "khxxForm"},
        {"打印房源", {"BitBtn4", "N41"}, "ZeltoPreview"},
        {"跟进查询", {"ToolButton4"}, "gjcxForm"},
        {"保密信息", {"N35", "N8/N2", "N12/N2"}, "khbmxxForm"},
    };
    // The set folds the function that is listed twice into one. Compared with the catalogue in the
    // data file, it fails the test when a function is added there without a row above, or the
    // other way round.
    QSet<QString> functions;
    for (const Guard& guard : guards)
        functions << guard.function;
    const QStringList catalogue = office.rows("select [系统功能名称] from [操作权限集合表]");
    EXPECT_EQ(functions, QSet<QString>(catalogue.begin(), catalogue.end()));

    const Window main = mainForm();
    for (const Guard& guard : guards) {
        for (const QString& entry : guard.entries) {
            SCOPED_TRACE((guard.function + ' ' + entry).toStdString());
            setRight(guard.function, "0");
            const Window refused = reach(entry);
            EXPECT_THAT(previews(), IsEmpty());
            EXPECT_NE(refused.name(), guard.window);
            // The right to set rights has a sentence of its own; the others put the function's
            // name into a common one, as in “对不起，您无权进行房源管理操作！”.
            const QString refusal = guard.function == "操作权限" ? "对不起，您无权进行操作权限设置！"
                                                                 : "对不起，您无权进行" + guard.function + "操作！";
            EXPECT_THAT(messages(), ElementsAre(error(refusal)));
            closeAllBut(main);

            // Leaves the right on for the rounds to come: the last guard goes through N8 and N12,
            // which the first and the fifth guard switched off.
            setRight(guard.function, "1");
            const Window opened = reach(entry);
            // A preview is looked up through previews() and not as the window in front. With none
            // open, value() falls back on an empty Window, where first() would read past the end
            // of the list.
            EXPECT_EQ(guard.window == "ZeltoPreview" ? previews().value(0, Window(nullptr)).name() : opened.name(),
                      guard.window);
            closeAllBut(main);
            EXPECT_THAT(messages(), IsEmpty());
        }
    }
}

// A missing row and a null both let the operator in; a right has to be stored as 0 to refuse him.
TEST_F(Rights, OnlyAStoredNoRefusesAndTheSuperUserNeedsNoRows)
{
    const Window main = mainForm();
    const QString function = "select [操作权限] from [工作人员操作权限] where [操作人员]='小张' and [系统功能名称]=";
    office.execute("delete from [工作人员操作权限] where [系统功能名称]='房源管理'");
    office.execute("update [工作人员操作权限] set [操作权限]=null where [系统功能名称]='成交管理'");
    // Makes sure that the null was stored, for without it the loop below would pass on an ordinary
    // right that is on.
    ASSERT_THAT(office.rows(function + "'成交管理'"), ElementsAre("NULL"));
    for (const char* entry : {"N8", "N9"}) {
        EXPECT_EQ(reach(entry).name(), entry == QString("N8") ? "fyglForm" : "cjglForm");
        closeAllBut(main);
    }

    office.execute("delete from [工作人员操作权限]");
    logIn();
    for (const char* entry : {"N26", "N30", "ToolButton4"}) {
        EXPECT_NE(reach(entry).name(), "mainForm") << entry;
        closeAllBut(mainForm());
    }
    EXPECT_THAT(messages(), IsEmpty());
}

// An operator without rights rows would be let in everywhere, as the test above shows for a
// missing row. The refusal therefore has to come from his own record being gone.
TEST_F(Rights, AnOperatorDeletedWhileHeWorksHoldsNoneAndIsToldToLogInAgain)
{
    // A second row for the grid, so that another property can be chosen after he is deleted.
    office.addProperty("FC202403140001");
    // A stored no from before the deletion: ToolButton7 and N23 still have to answer with the
    // message about the missing operator and not with the usual refusal.
    setRight("公司信息", "0");
    const Window main = logIn("小张");
    EXPECT_THAT(main.text("Memo2"), Holds("陈建国"));

    // Another copy of the program deletes him, as its rights editor does.
    office.execute("delete from [工作人员操作权限] where [操作人员]='小张'");
    office.execute("delete from [操作人员] where [操作人员]='小张'");
    const ui::Message gone = error("对不起，“小张”已不再是本系统的操作人员，请重新登陆！");
    for (const char* entry : {"ToolButton7", "N23", "N8", "fcOutlookBar1OutlookList1Items1", "N26", "N27", "N35",
                              "ToolButton1", "BitBtn4"}) {
        EXPECT_EQ(reach(entry).name(), "mainForm") << entry;
        EXPECT_THAT(previews(), IsEmpty());
        EXPECT_THAT(messages(), ElementsAre(gone)) << entry;
        closeAllBut(main);
    }
    // Choosing another row fills the memos anew: the property's details still come, the owner's do
    // not. No message may come either, for the next check expects the one from the password window
    // alone.
    main.clickRow("DBGrid1", 1);
    EXPECT_THAT(main.text("Memo1"), Holds("详细信息"));
    EXPECT_EQ(main.text("Memo2"), "");

    // This window opens without a right, so the missing operator is noticed only when the new
    // password is confirmed.
    const Window password = open("ToolButton6");
    password.fill({{"Edit1", "1"}, {"Edit2", "2"}});
    password.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(gone));
    password.close();

    // The re-login stays open to him, and gives the program to an operator who is there.
    const Window relogin = open("ToolButton9");
    relogin.fill({{"ComboBox1", "超级用户"}, {"Edit1", "8888"}});
    relogin.click("BitBtn1");
    EXPECT_EQ(reach("ToolButton7").name(), "gsxxForm");
    closeAllBut(main);
    // The owner's details are back without another click in the grid.
    EXPECT_THAT(main.text("Memo2"), Holds("业主姓名"));
}

// The right belongs to the entry and not to the window: N36 opens fyxxForm here with every right
// off, while ToolButton1, BitBtn3 and N40 need 新增房源 for the same window. N34 and ToolButton2
// differ in the same way over khxxForm.
TEST_F(Rights, LeaveTheEntriesThatNeedNoneOpenToAnOperatorWithoutAny)
{
    office.execute("update [工作人员操作权限] set [操作权限]=0");
    const Window main = mainForm();
    for (const auto& [entry, window] :
         std::vector<std::pair<QString, QString>>{{"N7", "srfForm"},
                                                  {"ToolButton6", "changemmForm"},
                                                  {"ToolButton9", "reloginForm"},
                                                  {"N31", "bqxxForm"},
                                                  {"N33", "xtjsForm"},
                                                  {"fcOutlookBar1OutlookList6Items0", "bqxxForm"},
                                                  {"fcOutlookBar1OutlookList6Items1", "xtjsForm"},
                                                  {"N36", "fyxxForm"},
                                                  {"N34", "khxxForm"}}) {
        EXPECT_EQ(reach(entry).name(), window) << entry.toStdString();
        closeAllBut(main);
    }
    EXPECT_THAT(messages(), IsEmpty());
}

using RightsEditor = ProgramTest;

TEST_F(RightsEditor, CreatesAnOperatorWithEveryRightOffAndToggles)
{
    logIn();
    const Window editor = open("N26");
    EXPECT_EQ(editor.caption(), "操作人员权限设置");
    // The super user is logged in and in the table of operators, but the editor does not list him.
    EXPECT_THAT(editor.rows("DBGrid1"), IsEmpty());
    EXPECT_THAT(editor.rows("DBGrid2"), IsEmpty());
    // Deleting from an empty list says nothing, as the four messages checked further down are all
    // from the dialog.
    editor.click("BitBtn2");

    editor.click("BitBtn1");
    const Window dialog = front();
    EXPECT_EQ(dialog.caption(), "操作人员");
    // Four failing tries in a row: no name, no password, a name that is taken, and two passwords
    // that differ. A taken name empties all three fields, while differing passwords empty only
    // their own and leave the name as typed, spaces included.
    dialog.click("BitBtn1");
    dialog.type("Edit1", " 小张 ");
    dialog.click("BitBtn1");
    EXPECT_EQ(dialog.focused(), "Edit2");
    dialog.fill({{"Edit1", "超级用户"}, {"Edit2", "1"}, {"Edit3", "1"}});
    dialog.click("BitBtn1");
    EXPECT_EQ(dialog.texts({"Edit1", "Edit2", "Edit3"}), QStringList({"", "", ""}));
    EXPECT_EQ(dialog.focused(), "Edit1");
    dialog.fill({{"Edit1", " 小张 "}, {"Edit2", " 12 "}, {"Edit3", "13"}});
    dialog.click("BitBtn1");
    EXPECT_EQ(dialog.texts({"Edit1", "Edit2", "Edit3"}), QStringList({" 小张 ", "", ""}));
    EXPECT_EQ(dialog.focused(), "Edit2");
    EXPECT_THAT(messages(), ElementsAre(error("操作人员不能为空！"), error("操作密码不能为空！"),
                                        error("请输入不同的操作人员！"), error("两次密码不同,请重新输入！")));
    // None of the failed tries stored anything; the one operator is the super user.
    EXPECT_EQ(office.count("操作人员"), 1);

    // The two differ only in their outer spaces, which are cut off before they are compared.
    dialog.fill({{"Edit2", " 12 "}, {"Edit3", "12 "}});
    // The first Return only moves the focus to the button, and the second presses it.
    dialog.press(Qt::Key_Return);
    EXPECT_EQ(dialog.focused(), "BitBtn1");
    dialog.press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isOpen());

    // Each row comes as its columns joined by "|", so a category and a name from the catalogue
    // need just the operator in front and the 0 behind to make a whole rights row.
    const QStringList catalogue = office.rows("select [系统功能类别],[系统功能名称] from [操作权限集合表]");
    QStringList allOff;
    for (const QString& function : catalogue)
        allOff << "小张|" + function + "|0";
    EXPECT_EQ(office.rows("select * from [工作人员操作权限]"), allOff);
    EXPECT_THAT(office.rows("select [操作人员] from [操作人员] where [操作密码] like '$argon2id$%'"),
                ElementsAre("超级用户", "小张"));
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("小张"));
    EXPECT_EQ(editor.rows("DBGrid2").size(), catalogue.size());
    EXPECT_EQ(editor.layout("DBGrid2"), QStringList({"系统功能类别:130", "系统功能名称:130", "操作权限:80"}));

    // The part after the first "|" is the function's name. The query names no operator, so it
    // yields one row only while there is a single operator with rights.
    const QString firstRight
        = "select [操作权限] from [工作人员操作权限] where [系统功能名称]='" + catalogue.first().section('|', 1) + "'";
    // A click in another column chooses the row but leaves the right as it is. Only the last
    // column toggles, here from 0 to 1, then to 0 and to 1 again.
    editor.clickRow("DBGrid2", 0, "系统功能名称");
    EXPECT_THAT(office.rows(firstRight), ElementsAre("0"));
    editor.clickRow("DBGrid2", 0, "操作权限");
    EXPECT_THAT(office.rows(firstRight), ElementsAre("1"));
    EXPECT_EQ(editor.column("DBGrid2", "操作权限").first(), "1");
    editor.clickRow("DBGrid2", 0, "操作权限");
    editor.clickRow("DBGrid2", 0, "操作权限");
    EXPECT_THAT(office.rows(firstRight), ElementsAre("1"));

    editor.click("BitBtn1");
    front().fill({{"Edit1", "小李"}, {"Edit2", "12"}, {"Edit3", "12"}});
    front().click("BitBtn1");
    // Both operators have the password 12, yet two different values are stored, since every hash
    // has a salt of its own.
    EXPECT_THAT(office.rows("select distinct [操作密码] from [操作人员] where [操作人员]<>'超级用户'"), SizeIs(2));
    editor.close();

    // The new password is the trimmed one.
    start();
    const Window login = window("LoginForm");
    // The login takes the password as typed: with the spaces it is refused, without them it fits
    // what the editor stored.
    login.fill({{"ComboBox1", "小张"}, {"Edit1", " 12 "}});
    login.click("BitBtn1");
    login.type("Edit1", "12");
    login.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("您输入的密码不对，不能登陆！")));
    EXPECT_TRUE(mainForm().isOpen());
}

TEST_F(RightsEditor, ShowsTheOperatorClickedAndDeletesHimWithHisRights)
{
    // The listed functions are the ones that are off, so counting the zeros in the second grid
    // tells whose rights it shows: one for the first operator, two for the second.
    office.addOperator("小张", {"房源管理"});
    office.addOperator("小李", {"成交管理", "房源跟进"});
    logIn();
    const Window editor = open("N26");
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("小张", "小李"));
    EXPECT_THAT(editor.column("DBGrid2", "操作权限"), Contains("0").Times(1));
    editor.clickRow("DBGrid1", 1);
    EXPECT_THAT(editor.column("DBGrid2", "操作权限"), Contains("0").Times(2));
    // Switches off a third right of the second operator. The first one's single zero must stay
    // alone, which shows that the click changed only the operator on view.
    editor.clickRow("DBGrid2", 0, "操作权限");
    EXPECT_THAT(office.rows("select [操作人员] from [工作人员操作权限] where [操作权限]=0"),
                ElementsAre("小张", "小李", "小李", "小李"));

    // After a new operator the grids show the first of the list.
    editor.click("BitBtn1");
    front().fill({{"Edit1", "小王"}, {"Edit2", "1"}, {"Edit3", "1"}});
    front().click("BitBtn1");
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("小张", "小李", "小王"));
    // One zero means the first operator; the new one, with every right off, would show a zero in
    // each row.
    EXPECT_THAT(editor.column("DBGrid2", "操作权限"), Contains("0").Times(1));

    editor.clickRow("DBGrid1", 1);
    // The fixture answers questions with this flag. A no has to leave all three operators with a
    // full set of rows.
    answersOk = false;
    editor.click("BitBtn2");
    EXPECT_THAT(messages(), ElementsAre(ui::Message{ui::Message::Kind::Question, "确定删除该操作人员吗？", "删除"}));
    EXPECT_EQ(office.count("工作人员操作权限"), 3 * office.count("操作权限集合表"));

    answersOk = true;
    editor.click("BitBtn2");
    // Takes the question away, so that it does not turn up in a later check.
    messages();
    EXPECT_THAT(office.rows("select [操作人员] from [操作人员]"), ElementsAre("超级用户", "小张", "小王"));
    EXPECT_THAT(office.rows("select distinct [操作人员] from [工作人员操作权限]"), ElementsAre("小张", "小王"));
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("小张", "小王"));
    EXPECT_EQ(editor.column("DBGrid2", "操作权限").size(), office.count("操作权限集合表"));

    // No row is clicked between the two deletions: after each the editor has to go on to an
    // operator who is left, until both grids are empty.
    for (int left = 2; left > 0; --left) {
        editor.click("BitBtn2");
        messages();
    }
    EXPECT_THAT(editor.rows("DBGrid1"), IsEmpty());
    EXPECT_THAT(editor.rows("DBGrid2"), IsEmpty());
    EXPECT_EQ(office.count("工作人员操作权限"), 0);
    // With nothing left to choose, the delete button and both grids must put up with a click.
    for (const char* nothingToDo : {"BitBtn2", "DBGrid1", "DBGrid2"})
        editor.click(nothingToDo);
    editor.close();
    EXPECT_EQ(office.count("操作人员"), 1);
}

TEST_F(RightsEditor, KeepsTheOperatorWhoIsLoggedIn)
{
    office.addOperator("小张");
    office.addOperator("小李");
    const auto operators = [this] { return office.rows("select distinct [操作人员] from [工作人员操作权限]"); };
    logIn("小张");
    const Window editor = open("N26");

    // The operator who is logged in stands first and is chosen when the editor opens. He is
    // refused with an error at once, without the question that the other operator's deletion asks.
    editor.click("BitBtn2");
    EXPECT_THAT(messages(),
                ElementsAre(error("“小张”是当前登陆的操作人员，不能删除！\n请用其他操作人员重新登陆后再删除。")));
    EXPECT_THAT(office.rows("select [操作人员] from [操作人员]"), ElementsAre("超级用户", "小张", "小李"));
    EXPECT_THAT(operators(), ElementsAre("小张", "小李"));

    editor.clickRow("DBGrid1", 1);
    editor.click("BitBtn2");
    EXPECT_THAT(messages(), ElementsAre(ui::Message{ui::Message::Kind::Question, "确定删除该操作人员吗？", "删除"}));
    EXPECT_THAT(office.rows("select [操作人员] from [操作人员]"), ElementsAre("超级用户", "小张"));
    EXPECT_THAT(operators(), ElementsAre("小张"));
}

// A trigger makes one of the two tables fail in the middle of the work, and both have to stay as
// they were.
TEST_F(RightsEditor, NeverLeavesAnOperatorWithoutHisRightsRows)
{
    office.addOperator("小李", {"房源管理"});
    // The new operator can be stored but his rights cannot, so his own record has to be taken back
    // as well.
    office.execute(
        "create trigger [locked] before insert on [工作人员操作权限] begin select raise(abort, '磁盘已满'); end");
    logIn();
    const Window editor = open("N26");
    editor.click("BitBtn1");
    front().fill({{"Edit1", "小张"}, {"Edit2", "1"}, {"Edit3", "1"}});
    front().click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(Field(&ui::Message::kind, ui::Message::Kind::Error)));
    front().close();
    EXPECT_THAT(office.rows("select [操作人员] from [操作人员]"), ElementsAre("超级用户", "小李"));

    office.execute("drop trigger [locked]");
    // Now it is the operator's record that cannot be deleted, so his rights rows have to survive.
    // Their number must still be one full set, as he is the only one with rights.
    office.execute("create trigger [locked] before delete on [操作人员] begin select raise(abort, '磁盘已满'); end");
    editor.click("BitBtn2");
    EXPECT_THAT(messages(), ElementsAre(ui::Message{ui::Message::Kind::Question, "确定删除该操作人员吗？", "删除"},
                                        Field(&ui::Message::kind, ui::Message::Kind::Error)));
    EXPECT_THAT(office.rows("select [操作人员] from [操作人员]"), ElementsAre("超级用户", "小李"));
    EXPECT_EQ(office.count("工作人员操作权限"), office.count("操作权限集合表"));
    editor.close();

    // Had his rows gone, the right would have come back to him.
    logIn("小李");
    mainForm().click("N8");
    EXPECT_THAT(messages(), ElementsAre(error("对不起，您无权进行房源管理操作！")));
}

} // namespace velmora::test
