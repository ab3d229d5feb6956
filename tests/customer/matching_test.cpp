/*
 * Checks the matching of customers and properties through the program's own windows. Rows are
 * written straight into the data file through office, a list window is opened by its entry, and a
 * clicked row in DBGrid1 decides what DBGrid2 offers. N12 goes from customers to properties, N8
 * from properties to customers. The rows must be in place before a window is opened, because the
 * expectations read what it shows from then on.
 */
#include "support/forms.h"

namespace velmora::test {

using Matching = ProgramTest;

TEST_F(Matching, ACustomerIsOfferedThePropertiesWithinEveryPartOfHisDemand)
{
    office.addProperty("FC202403010003", {{"业主姓名", "甲"}});
    office.addProperty("FC202403010002", {{"业主姓名", "乙"},
                                          {"当前状态", "已经失效"},
                                          {"房间数量", 2},
                                          {"建筑面积", 120},
                                          {"建成年份", 2000},
                                          {"出租价格", 2000},
                                          {"出售", true},
                                          {"出售价格(万元)", 90},
                                          {"物业用途", "商住"},
                                          {"物业类别", "公房"},
                                          {"装修程度", "毛坯"},
                                          {"所处区域", "城西区"},
                                          {"房型", "复式"},
                                          {"物业名称", "翠湖苑"},
                                          {"具体地址", "湖滨路6号"}});
    office.addProperty("FC202403010001",
                       {{"业主姓名", "丙"}, {"出租", false}, {"出售", true}, {"出售价格(万元)", 100}});
    // Bounds are inclusive and compared as numbers: 3 to 12 rooms finds 甲, although "12" sorts
    // before "3" as text, while 3 to 2 finds nobody. A customer wants to rent unless 求租 is off, so
    // 丙, who does not let, appears in that one case. With 求购 added, 乙 alone is left, since he both
    // lets and sells.
    const struct {
        db::Values demand;
        QString owners;
    } cases[] = {
        {{{"基础设施", "有线;"}}, "甲乙"},
        {{{"房间数量1", 3}, {"房间数量2", 12}}, "甲"},
        {{{"房间数量1", 3}, {"房间数量2", 2}}, ""},
        {{{"建筑面积2", 85.5}}, "甲"},
        {{{"建成年份2", 2009}}, "乙"},
        {{{"求租价格1", 1500.5}}, "乙"},
        {{{"求租", false}, {"求购", true}, {"求购价格1", 95}, {"求购价格2", 100}}, "丙"},
        {{{"求购", true}, {"求购价格2", 100}}, "乙"},
        {{{"物业用途", "商住"}}, "乙"},
        {{{"物业类别", "公房"}}, "乙"},
        {{{"装修程度", "精装修"}}, "甲"},
        {{{"所处区域", "城西区"}}, "乙"},
        {{{"房屋类型", "复式"}}, "乙"},
        {{{"物业名称", "湖"}}, "乙"},
        {{{"具体地址", "沿江路"}}, "甲"},
    };
    // The fifteen numbers run down from KH202403010099 to KH202403010085, because the grid shows
    // the highest number first. Row n is then case n.
    for (int serial = 99; const auto& customer : cases)
        office.addCustomer("KH2024030100" + QString::number(serial--), customer.demand);
    logIn();

    const Window list = open("N12");
    for (int row = 0; const auto& customer : cases) {
        list.clickRow("DBGrid1", row);
        EXPECT_EQ(list.column("DBGrid2", "业主姓名").join(""), customer.owners) << "case " << row;
        ++row;
    }
}

TEST_F(Matching, TextsMatchLiterallyAndEachDirectionLooksForItsOwnTextInTheOther)
{
    // "滨江" lies within "滨江花园", so the longer text may stand on one side only. The star and the
    // brackets must not act as wildcards.
    const struct {
        QString ofProperty, ofCustomer;
        bool offersProperty, offersCustomer;
    } cases[] = {
        {"O'Neil*[东]", "O'Neil*[东]", true, true}, {"滨江花园", "滨江", true, false},
        {"滨江", "滨江花园", false, true},          {"滨江花园", "滨*园", false, false},
        {"滨*园", "滨江花园", false, false},        {"[滨]江", "滨江", false, false},
    };
    office.addProperty("FC202403010001");
    office.addCustomer("KH202403010001");
    logIn();
    const auto offersMatch = [this](const QString& entry) {
        const Window list = open(entry);
        const bool offers = !list.rows("DBGrid2").isEmpty();
        list.close();
        return offers;
    };

    for (const QString column : {"物业名称", "具体地址"}) {
        for (const auto& texts : cases) {
            SCOPED_TRACE((column + ' ' + texts.ofProperty + ' ' + texts.ofCustomer).toStdString());
            office.execute("update [房源信息] set [" + column + "]=:text", {{"text", texts.ofProperty}});
            office.execute("update [客户信息] set [" + column + "]=:text", {{"text", texts.ofCustomer}});
            EXPECT_EQ(offersMatch("N12"), texts.offersProperty);
            EXPECT_EQ(offersMatch("N8"), texts.offersCustomer);
        }
        // The last pair matches in neither direction. Left in place, it would suppress the matches
        // expected in the next column.
        office.execute("update [客户信息] set [" + column + "]=''");
    }
}

TEST_F(Matching, AMatchedPropertyAndItsOwnerCanBeLookedAt)
{
    office.addProperty("FC202403010001");
    office.addCustomer("KH202403010001");
    logIn();
    const Window list = open("N12");

    list.doubleClickRow("DBGrid2", 0);
    EXPECT_EQ(front().text("Edit1"), "FC202403010001");
    EXPECT_FALSE(front().isShown("BitBtn1"));
    EXPECT_FALSE(front().isShown("Edit19"));
    front().close();

    list.click("N2");
    EXPECT_THAT(front().texts({"Label1", "Edit1", "Edit4"}), ElementsAre("业主姓名：", "陈建国", "3栋502"));
}

} // namespace velmora::test
