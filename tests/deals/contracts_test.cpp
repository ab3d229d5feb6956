/*
 * Checks the contract windows: the query with the property and follow-ups beside it, the opening
 * of contract documents and the chooser of templates. Documents are not really opened; the tests
 * compare the addresses collected in opened and the messages shown.
 */
#include "deals/deals.h"

namespace velmora::test {

using Contracts = DealTest;

TEST_F(Contracts, AreQueriedByPeriodTextAndKindBesideTheirOwnProperty)
{
    office.addFollowUp({{"房源编号", property}});
    // This contract appears in none of the lists below, while that of the next day does: the
    // period on opening begins between them.
    addContract("KH202402130001");
    addContract("KH202402140001", {{"租售", "出售"}});
    addContract(contract, {{"房源编号", "FC202301010001"}, {"客户姓名", "孙丽"}});
    logIn();
    const Window query = open("N13");
    const auto shown = [&] {
        return query.column("DBGrid1", "合同编号").join(',') + '|' + query.text("Edit22") + '|'
             + query.column("DBGrid2", "跟进内容").join(',');
    };

    // The newest contract's property has been deleted.
    EXPECT_EQ(shown(), "KH202403150001,KH202402140001||");
    query.click("CheckBox2");
    EXPECT_EQ(shown(), "KH202402140001|陈建国|约定周末看房");
    // 孙丽 is found although the check box had left her contract out, so the text search stands by
    // itself.
    query.type("Edit1", "孙");
    query.click("SpeedButton12");
    EXPECT_EQ(shown(), "KH202403150001||");
}

TEST_F(Contracts, OpenTheirDocumentsFromTheContractFolderAlone)
{
    const QString document = office.folder().contractFolder() + "/KH202403150001.doc";
    // This file exists, so the refusal of "../outside" below is owed to the number and not to a
    // missing document.
    writeFile(office.folder().path() + "/outside.doc", "");
    addContract(contract);
    addContract("../outside", {{"签约日期", now.date()}, {"合同到期日", now.date()}});
    logIn();
    const Window deals = open("N9");

    // Pressed before the document exists, this gives the notice; once the file is written, the
    // same button opens it.
    deals.click("SpeedButton9");
    writeFile(document, "");
    deals.click("SpeedButton9");
    deals.clickRow("DBGrid3", 1);
    deals.click("SpeedButton9");
    EXPECT_THAT(messages(), ElementsAre(notice("没有找到" + document + "这个合同文件！"),
                                        notice("“../outside”不是有效的合同编号！")));
    EXPECT_THAT(opened, ElementsAre(QUrl::fromLocalFile(document)));

    deals.click("SpeedButton11");
    EXPECT_THAT(printed(), ElementsAre(Holds("成交信息 签约日期：2024-03-15 至 2024-03-15")));
}

TEST_F(Contracts, AreWrittenFromTemplatesThatTheChooserOpens)
{
    // The blank and the "#" are deliberate: in a URL an unescaped "#" would begin a fragment and
    // cut the path short.
    const QString letting = office.path("租赁 #1.doc");
    writeFile(letting, "");
    office.insert("合同样本", {{"合同名称", "租赁合同"}, {"存放路径", letting}});
    office.insert("合同样本", {{"合同名称", "买卖合同"}, {"存放路径", "/gone.doc"}});
    logIn();
    open("N9").click("SpeedButton3");
    const Window chooser = front();
    EXPECT_THAT(chooser.text("Label1"), Holds(office.folder().contractFolder() + "/ 目录下，"));

    // The button opens the first row's template and the double click tries the second, whose file
    // is missing; neither closes the chooser.
    chooser.click("BitBtn1");
    chooser.doubleClickRow("DBGrid1", 1);
    EXPECT_THAT(opened, ElementsAre(QUrl::fromLocalFile(letting)));
    EXPECT_THAT(messages(), ElementsAre(notice("没有找到/gone.doc这个合同文件！")));
    EXPECT_TRUE(chooser.isOpen());
}

} // namespace velmora::test
