/*
 * Plays one working day through the program's windows and compares the rows it leaves in six
 * tables with a fixed list, then compares them again after a backup, a clean-up, a restore and a
 * second login. The helpers are the steps of that day and have to run in the order of the test,
 * since later ones rely on rows stored earlier: employees are picked by name, and the contract
 * picks a registered customer. business() reads the tables directly, so what the windows show is
 * not the sole evidence.
 */
#include "support/program.h"

namespace velmora::test {

namespace {

// The first property of 2024-03-15 gets the date as eight digits and then 0001, the start of a
// count kept per day.
constexpr auto property = "FC202403150001";
constexpr auto customer = "KH202403150001";

/// One day of a new office, from the data file as it ships, through the windows alone.
class WorkingDay : public ProgramTest {
protected:
    /// Opens the editor behind a button of the window in front, fills it and saves.
    static void enter(const QString& button, const QList<std::pair<QString, QString>>& inputs,
                      const QString& employee = {})
    {
        front().click(button);
        // front() is asked again because the click has put the editor in front of the window that
        // held the button.
        const Window editor = front();
        if (!employee.isEmpty())
            pickEmployee(editor, employee);
        editor.fill(inputs);
        editor.click("BitBtn1");
        // A refused save leaves the editor open, so a missing input shows up here and not some
        // steps later.
        EXPECT_FALSE(editor.isOpen());
    }

    void hireStaff()
    {
        const Window staff = open("N25");
        enter("SpeedButton1", {{"Edit1", "001"}, {"Edit2", "王芳"}, {"Edit4", "13800000001"}});
        enter("SpeedButton1", {{"Edit1", "002"}, {"Edit2", "李强"}, {"Edit4", "13800000002"}});
        staff.close();
    }

    static void registerAPropertyAndItsTenant()
    {
        enter("ToolButton1",
              {{"Edit3", "滨江花园"},
               {"Edit6", "2"},
               {"Edit10", "78"},
               {"CheckBox1", "1"},
               {"Edit15", "2400"},
               {"Edit19", "陈建国"},
               {"Edit21", "13900001111"},
               {"Edit22", "3栋502"}},
              "王芳");
        // The customer matches because both sides are about renting and the 2400 of the property
        // stays under his upper limit of 2500.
        enter("ToolButton2",
              {{"CheckBox1", "1"},
               {"Edit14", "2500"},
               {"Edit19", "刘洋"},
               {"Edit21", "13700002222"},
               {"Edit22", "解放路9号"}},
              "李强");
    }

    void matchThem()
    {
        EXPECT_THAT(mainForm().column("DBGrid2", "客户编号"), ElementsAre(customer));
        const Window customers = open("N12");
        EXPECT_THAT(customers.column("DBGrid2", "房源编号"), ElementsAre(property));
        customers.close();
    }

    void followUpAndTakeACall()
    {
        const Window followUps = open("N14");
        // The follow-up takes its contact number from the picked employee: 13800000002 was typed
        // for 李强 in hireStaff().
        enter("SpeedButton4", {{"ComboBox1", "带看"}, {"Memo1", "看房满意"}}, "李强");
        followUps.close();
        const Window calls = open("N15");
        enter("SpeedButton1", {{"Edit1", "陈建国"}, {"Edit2", "13900001111"}, {"Memo1", "同意签约"}});
        calls.close();
    }

    void signTheDeal()
    {
        const Window deals = open("N9");
        deals.click("SpeedButton1");
        const Window contract = front();
        contract.choose("ComboBox1", "已登记客户");
        front().doubleClickRow("DBGrid1", 0);
        // 25 percent of the commission of 2400 makes 600 for the staff. The first share of 60
        // percent is 360 for 王芳; the second is saved without a percentage and gets the remaining
        // 40, which is 240 for 李强.
        contract.fill({{"Edit8", "2400"}, {"Edit9", "1200"}, {"Edit10", "1200"}, {"Edit12", "25"}});
        enter("BitBtn2", {{"Edit2", "60"}});
        enter("BitBtn1", {{"ComboBox1", "客源分成"}}, "李强");
        contract.click("BitBtn4");
        EXPECT_THAT(messages(), ElementsAre(question("确定签约保存吗？")));
        deals.close();
    }

    void expectTheDaysPay()
    {
        const Window summary = open("N21");
        summary.click("BitBtn1");
        // Both are credited with the whole deal of 2400, while the pay is each one's own share.
        EXPECT_THAT(summary.rows("DBGrid1"),
                    ElementsAre("李强|0|0|0|1|2400|240|1|2400|240", "王芳|0|0|0|1|2400|360|1|2400|360"));
        summary.close();
    }

    QStringList business()
    {
        return office.rows("select [房源编号],[当前状态],[置业顾问] from [房源信息]")
             + office.rows("select [客户编号],[当前状态],[置业顾问] from [客户信息]")
             + office.rows("select [客户编号],[跟进方式],[跟进内容],[联系方式] from [房源跟进]")
             + office.rows("select [客户姓名],[来电时间],[操作员] from [来电信息]")
             + office.rows("select [房源编号],[客户编号],[佣金总额],[提成总额],[合同到期日] from [签约信息]")
             + office.rows("select [员工编号],[分成比例],[分成金额],[分成说明] from [签约提成]");
    }
};

} // namespace

TEST_F(WorkingDay, SurvivesACleanUpARestoreAndARestart)
{
    const QStringList expected{
        "FC202403150001|已经成交|王芳",
        "KH202403150001|已签约|李强",
        "KH202403150001|带看|看房满意|13800000002",
        "陈建国|2024-03-15 10:30:00|超级用户",
        "FC202403150001|KH202403150001|2400|600|2025-03-15",
        "王芳|0.6|360|开发分成",
        "李强|0.4|240|客源分成",
    };
    logIn();
    hireStaff();
    registerAPropertyAndItsTenant();
    matchThem();
    followUpAndTakeACall();
    signTheDeal();
    expectTheDaysPay();
    EXPECT_EQ(business(), expected);

    // The backup has to be taken while the tables are full, because the clean-up empties those
    // that business() reads.
    open("N27").click("BitBtn1");
    open("N30").click("BitBtn1");
    EXPECT_THAT(business(), IsEmpty());
    EXPECT_THAT(mainForm().rows("DBGrid1"), IsEmpty());

    enter("N28", {{"Edit1", office.folder().backupFolder() + "/pellin.clb"}});
    mainForm().click("ToolButton10");
    // messages() gives what has come up since it was last asked, here everything after the
    // question in signTheDeal().
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！"), notice("数据清理完毕！"),
                                        notice("恭喜，您已经恢复数据成功！"), question("您确定退出本系统吗？")));
    EXPECT_TRUE(hasFinished);

    EXPECT_THAT(logIn().column("DBGrid1", "当前状态"), ElementsAre("已经成交"));
    expectTheDaysPay();
    EXPECT_EQ(business(), expected);
}

} // namespace velmora::test
