/*
 * Tries six functions of the program from the menu and from the navigation bar, once as an
 * operator who is refused them and once as one who is not. Both entries have to lead to the same
 * outcome: a message with the main window still in front, or the function's own window.
 */
#include "deals/deals.h"

namespace velmora::test {

using DealRights = DealTest;

TEST_F(DealRights, GuardEveryEntryOfTheirWindows)
{
    const struct {
        QString function;
        QString menuItem;
        QString group;
        QString navigationItem;
        QString window;
    } cases[]{
        {"成交管理", "N9", "fcOutlookBar1fcShapeBtn1", "fcOutlookBar1OutlookList1Items1", "cjglForm"},
        {"签约查询", "N13", "fcOutlookBar1fcShapeBtn2", "fcOutlookBar1OutlookList2Items1", "qycxForm"},
        {"提醒管理", "N18", "fcOutlookBar1fcShapeBtn3", "fcOutlookBar1OutlookList3Items2", "txglForm"},
        {"提成明细", "N19", "fcOutlookBar1fcShapeBtn3", "fcOutlookBar1OutlookList3Items3", "tcmxForm"},
        {"综合统计", "N20", "fcOutlookBar1fcShapeBtn3", "fcOutlookBar1OutlookList3Items4", "zhtjForm"},
        {"提成汇总", "N21", "fcOutlookBar1fcShapeBtn3", "fcOutlookBar1OutlookList3Items5", "tchzForm"},
    };
    QStringList functions;
    for (const auto& entry : cases)
        functions << entry.function;
    // The list names what the operator is refused, so 小李, who gets none, may open every window in
    // the table.
    office.addOperator("小张", functions);
    office.addOperator("小李");

    for (const QString operatorName : {"小张", "小李"}) {
        const Window desk = logIn(operatorName);
        for (const auto& [function, menuItem, group, navigationItem, window] : cases) {
            SCOPED_TRACE((operatorName + ' ' + function).toStdString());
            desk.click(group);
            for (const QString& entry : {menuItem, navigationItem}) {
                desk.click(entry);
                if (operatorName == "小张") {
                    EXPECT_THAT(messages(), ElementsAre(error("对不起，您无权进行" + function + "操作！")));
                    EXPECT_EQ(front().name(), "mainForm");
                } else {
                    EXPECT_EQ(front().name(), window);
                    // Closed at once, so that the next entry starts from the main window.
                    front().close();
                }
            }
        }
    }
}

} // namespace velmora::test
