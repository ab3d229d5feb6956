/*
 * Follows commissions from the signing of a contract to the detail list, the summary and the
 * turnover chart. The tests work the windows by the names of their controls and compare grids,
 * printed lines and messages with figures worked out by hand. Records come from the signing window
 * itself or straight from addContract and addShare. The tests also cover refused periods, the
 * limits of whole days and a summary that fails halfway.
 */
#include "deals/deals.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>

namespace velmora::test {

using Commissions = DealTest;

TEST_F(Commissions, AgreeWithASumDoneByHandFromTheSigningToTheChart)
{
    office.addCustomer("KH202403020001");
    // An older contract with a share of 100 on 1000, so that the sums below have to add up more
    // than one contract.
    addContract("KH202403100001", {{"房源编号", "FC202301010001"}});
    addShare("KH202403100001", "李强", {{"房源编号", "FC202301010001"}});

    Window editor = startSigning();
    editor.choose("ComboBox1", "已登记客户");
    front().click("BitBtn1");
    // The amounts 12800.1 and 6400.2 make the 19200.3 on which the commission is reckoned, here at
    // 10 %.
    editor.fill(
        {{"RadioButton1", "1"}, {"Edit8", "128"}, {"Edit9", "12800.1"}, {"Edit10", "6400.2"}, {"Edit12", "10"}});
    changeShare(editor, 0, "50");
    addToSplit(editor, "李强", "30");
    addToSplit(editor, "张伟", "20");
    save(editor);
    EXPECT_THAT(office.rows("select [当前状态] from [客户信息]"), ElementsAre("已签约"));

    // 19200.30 × 15 % = 2880.045, which is 2880.05. Its 50 %, 30 % and 20 % are 1440.025, 864.015 and 576.01.
    now = now.addDays(1);
    // The saved contract is opened again and its rate raised from 10 to 15 %, so the shares
    // already stored must be worked out anew.
    front().doubleClickRow("DBGrid1", 0);
    editor = front();
    EXPECT_FALSE(editor.find("Edit1").isEnabled());
    editor.type("Edit12", "15");
    save(editor);
    front().close();

    const Window query = open("N13");
    query.click("SpeedButton3");
    EXPECT_THAT(printed(), ElementsAre(Holds(
                               "KH202403150001 出售 FC202403010001 滨江花园 陈建国 KH202403020001 刘洋 2024-03-16")));
    query.close();

    const Window detail = open("N19");
    // Rounded up one by one, the shares would be 1440.03, 864.02 and 576.01, together 2880.06. The
    // first is 1440.02 instead, so that they add up to the commission of 2880.05.
    EXPECT_THAT(detail.column("DBGrid1", "分成金额"),
                testing::UnorderedElementsAre("1440.02", "864.02", "576.01", "100"));
    // The fractions are the numbers nearest to those written, without a residue.
    EXPECT_THAT(office.rows("select [分成比例] from [签约提成] where [分成比例] in (0.5, 0.3, 0.2)"),
                ElementsAre("0.5", "0.3", "0.2"));
    detail.click("SpeedButton2");
    // Each share's row carries the amounts of its whole contract, so the new one counts three
    // times: 3 × 19200.3 + 1000 = 58600.9 and 3 × 2880.05 + 100 = 8740.15. Only the last figure,
    // the shares themselves, adds up to what is paid: 2880.05 + 100.
    EXPECT_THAT(printed(), ElementsAre(Holds("汇总栏： ----------------- 58600.9 8740.15 -------- 2980.05")));
    detail.close();

    const Window summary = open("N21");
    summary.click("BitBtn1");
    EXPECT_THAT(summary.rows("DBGrid1"), ElementsAre("张伟|1|19200.3|576.01|0|0|0|1|19200.3|576.01",
                                                     "李强|1|19200.3|864.02|1|1000|100|2|20200.3|964.02",
                                                     "王芳|1|19200.3|1440.02|0|0|0|1|19200.3|1440.02"));
    summary.clickRow("DBGrid1", 1);
    EXPECT_THAT(summary.column("DBGrid2", "合同编号"), ElementsAre(contract, "KH202403100001"));
    summary.click("SpeedButton2");
    // The counts are of shares: three from one contract and one from the other make 4.
    EXPECT_THAT(printed(), ElementsAre(Holds("合计栏： 3 57600.9 2880.05 1 1000 100 4 58600.9 2980.05")));
    summary.close();

    const Window statistics = open("N20");
    statistics.choose("TreeView1", "月营业额");
    // Turnover takes each contract once, 19200.3 + 1000, unlike the summary's total of 58600.9.
    EXPECT_THAT(statistics.rows("DBGrid1"), ElementsAre("2024-03|20200.3"));
    const auto* bars = qobject_cast<QBarSeries*>(statistics.find<QChartView>("DBChart1").chart()->series().first());
    EXPECT_EQ(bars->barSets().first()->at(0), 20200.3);
}

TEST_F(Commissions, ARefusedPeriodLeavesTheSumsTheContractsAndTheChartAsTheyWere)
{
    // Two employees with a contract each, so that clicking the other row must change the lower
    // grid.
    addContract("KH202403100001");
    addShare("KH202403100001", "001");
    addContract("KH202403110001");
    addShare("KH202403110001", "002");
    logIn();

    const Window summary = open("N21");
    summary.click("BitBtn1");
    summary.clickRow("DBGrid1", 0);
    ASSERT_THAT(summary.column("DBGrid2", "合同编号"), testing::SizeIs(1));
    // Nothing changes but the message, the focus, and the selection of the text refused.
    const auto onScreen = [](const Window& window) {
        QStringList shown = window.onScreen();
        shown.removeAll("2024-02-30");
        return shown;
    };
    summary.type("DateEdit1", "2024-02-30");
    // Taken after the bad date is typed and before the button is pressed, so any difference comes
    // from the refusal.
    const QStringList shown = onScreen(summary);
    summary.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
    EXPECT_EQ(onScreen(summary), shown);
    // A row clicked shows that employee's contracts of the period that was added up.
    const QStringList first = summary.column("DBGrid2", "合同编号");
    // The bad date still stands in its field, yet the click must not read it: no message appears,
    // and the contracts are the second employee's.
    summary.clickRow("DBGrid1", 1);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(summary.column("DBGrid2", "合同编号"), ElementsAre(testing::Ne(first.value(0))));
    summary.close();

    const Window statistics = open("N20");
    statistics.choose("TreeView1", "日营业额");
    statistics.type("DateEdit1", "2024-02-30");
    const QStringList counted = onScreen(statistics);
    // Choosing another statistic reads the period again; when that is refused, the daily figures
    // stay on the screen.
    statistics.choose("TreeView1", "月营业额");
    EXPECT_THAT(messages(), ElementsAre(error("开始日期不是有效的日期！")));
    EXPECT_EQ(onScreen(statistics), counted);
}

TEST_F(Commissions, AreListedForWholeDaysBesideTheirOwnProperty)
{
    // Shares one second before March, at its first second and in the last second of the 15th test
    // both ends of the period.
    office.addFollowUp({{"房源编号", property}});
    addShare("KH202402290001", "张伟", {{"提成时间", "2024-02-29 23:59:59"}});
    addShare("KH202403010001", "王芳", {{"提成时间", "2024-03-01 00:00:00"}, {"交易类型", "出售"}});
    addShare(contract, "李强", {{"提成时间", "2024-03-15 23:59:59"}, {"房源编号", "FC202301010001"}});
    logIn();
    const Window detail = open("N19");
    // Joins the employees, the name of the current row's property and its follow-ups, so one text
    // shows whether the three agree.
    const auto shown = [&] {
        return detail.column("DBGrid1", "员工编号").join(',') + '|' + detail.text("Edit10") + '|'
             + detail.column("DBGrid2", "跟进内容").join(',');
    };

    // 李强 comes first as the newest, and his property is not among those stored, so the other two
    // parts are empty.
    EXPECT_EQ(shown(), "李强,王芳||");
    detail.clickRow("DBGrid1", 1);
    EXPECT_EQ(shown(), "李强,王芳|滨江花园|约定周末看房");
    detail.click("CheckBox1");
    EXPECT_EQ(shown(), "李强||");
    detail.type("Edit1", "芳");
    detail.click("BitBtn1");
    // 王芳, whom the check box had just hidden, is back: the search by text is not narrowed by it.
    EXPECT_EQ(shown(), "王芳|滨江花园|约定周末看房");
}

TEST_F(Commissions, AreSummedExactlyOrNotAtAll)
{
    addContract("KH202403100001");
    // One transaction for the hundred rows, instead of a commit for each.
    office.connection().transaction([&] {
        for (int share = 0; share < 100; ++share)
            addShare("KH202403100001", "王芳", {{"此单佣金", 0.1}, {"分成金额", 0.07}, {"交易类型", "转让"}});
    });
    addShare("KH202403100001", "李强");
    logIn();
    const Window summary = open("N21");
    EXPECT_THAT(summary.rows("DBGrid1"), IsEmpty());

    summary.type("Edit1", "王");
    summary.click("BitBtn1");
    // Adding 0.1 a hundred times in doubles gives slightly less than 10; the summary must show 10
    // and 7 exactly.
    EXPECT_THAT(summary.rows("DBGrid1"), ElementsAre("王芳|0|0|0|100|10|7|100|10|7"));

    // Makes the next summary fail at the row of 王芳. The stored one, which holds her alone, must
    // survive, so removing the old rows has to be undone along with the new ones.
    office.execute("create trigger fault before insert on [提成汇总] when new.[员工编号]='王芳'"
                   " begin select raise(abort, 'full'); end");
    summary.type("Edit1", "");
    summary.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("数据库操作失败：full")));
    EXPECT_THAT(office.rows("select [员工编号] from [提成汇总]"), ElementsAre("王芳"));
    // The grids are emptied although the table keeps the former summary, so old sums do not stand
    // beside the new search.
    EXPECT_THAT(summary.rows("DBGrid1") + summary.rows("DBGrid2"), IsEmpty());
}

} // namespace velmora::test
