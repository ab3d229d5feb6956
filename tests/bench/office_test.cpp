/*
 * Checks the generator that fills an office with made-up records, and the reader of its size
 * options. A MadeOffice test starts on an office filled from the same small size; it then looks
 * for rows that break a rule, compares the office with a second one, or opens the program on it.
 * The rules are selects that must return nothing, so a failure prints the numbers of the offending
 * rows. The test of the options needs no office.
 */
#include "bench/office.h"
#include "support/program.h"

#include <QRegularExpression>

namespace velmora::test {

namespace {

const bench::OfficeSize small{
    .employees = 8,
    .properties = 300,
    .customers = 300,
    .propertyFollowUps = 600,
    .customerFollowUps = 300,
    .calls = 50,
    .contracts = 40,
    .reminders = 20,
    .seed = 7,
    .until = QDate(2024, 3, 15),
    .days = 90,
};

class MadeOffice : public ProgramTest {
protected:
    // The office belongs to the base class, so it exists when this body runs, and it is full
    // before a test logs in.
    MadeOffice() { bench::fillOffice(office.connection(), small); }
};

/// Each rule of the records, as a select of the rows that break it.
QList<std::pair<QString, QString>> rules()
{
    // The day sits in characters 3 to 10 of a number: FC202403150001 gives 20240315, which has to
    // equal 2024-03-15 without its hyphens. Prices are cast to integers because SQLite would write
    // a real bound as 1000.0 and not as the 1000 in the text 1000-2000. The shares of a contract
    // may miss its total by 0.01, since they are sums of fractions.
    QList<std::pair<QString, QString>> rules{
        {"properties: numbers of their day, derived columns that agree",
         "select [房源编号] from [房源信息] where substr([房源编号],3,8)<>replace([登记日期],'-','')"
         " or [登记月份]<>substr([登记日期],1,7) or length([房源编号])<>14"
         " or [租售状态]<>case when [出租] and [出售] then '租售' when [出租] then '出租' else '出售' end"
         " or [楼层/层高]<>[楼层]||'/'||[层高] or [户型结构] not like [房间数量]||'室%'"
         " or [出租]+[出售]=0 or [业主姓名]='' or [联系手机]=''"},
        {"customers: numbers of their day, ranges stored twice",
         "select [客户编号] from [客户信息] where substr([客户编号],3,8)<>replace([登记日期],'-','')"
         " or [房间数量]<>[房间数量1]||'-'||[房间数量2]"
         " or [求租价格]<>cast([求租价格1] as integer)||'-'||cast([求租价格2] as integer)"
         " or [租购状态]<>case when [求租] and [求购] then '租购' when [求租] then '求租' else '求购' end"},
        {"follow-ups: by employees, of one kind, after the registration",
         "select [编号] from [房源跟进] f where [跟进人] not in (select [员工姓名] from [员工信息])"
         " or ([房源编号]<>'' and [客户编号]<>'')"
         " or [跟进时间]<(select [登记日期] from [房源信息] p where p.[房源编号]=f.[房源编号])"},
        {"contracts: of dealt properties, with shares that add up to the staff commission",
         "select [合同编号] from [签约信息] c where [佣金总额]<>[客户佣金]+[业主佣金]"
         " or (select [当前状态] from [房源信息] p where p.[房源编号]=c.[房源编号])<>'已经成交'"
         " or abs((select sum([分成金额]) from [签约提成] s where s.[合同编号]=c.[合同编号])-[提成总额])>0.01"
         " or [签约日期]<(select [登记日期] from [房源信息] p where p.[房源编号]=c.[房源编号])"},
        {"contracts: registered customers marked as signed",
         "select [客户编号] from [签约信息] where [客户类型]='已登记客户' and [客户编号] not in"
         " (select [客户编号] from [客户信息] where [当前状态]='已签约')"},
    };
    // A column and the table of its permitted values can differ in name, so the pairs spell out
    // both.
    for (const auto& [column, list] : {std::pair{"房产来源", "房屋来源"}, std::pair{"当前状态", "房源状态"},
                                       std::pair{"所处区域", "所处区域"}, std::pair{"房型", "房屋类型"}}) {
        rules.append({QString("properties: %1 from its list").arg(column),
                      QString("select [房源编号] from [房源信息] where [%1] not in (select [名称] from [%2])")
                          .arg(column, list)});
    }
    return rules;
}

} // namespace

TEST_F(MadeOffice, KeepsTheRulesOfTheRecords)
{
    const QList<int> counts{office.count("房源信息"), office.count("客户信息"), office.count("房源跟进"),
                            office.count("签约信息")};
    // Follow-ups of properties, follow-ups of customers and reminders share one table, hence 920
    // rows in it.
    EXPECT_THAT(counts, ElementsAre(300, 300, 600 + 300 + 20, 40));
    for (const auto& [rule, breaking] : rules())
        EXPECT_THAT(office.rows(breaking), IsEmpty()) << rule.toStdString();
}

TEST_F(MadeOffice, GivesTheSameRowsForTheSameSeed)
{
    // Whole rows are compared in the order they come back, so a difference in any column of these
    // tables counts.
    const auto contents = [](Office& made) {
        QStringList rows;
        for (const char* table : {"员工信息", "房源信息", "客户信息", "房源跟进", "签约信息", "签约提成", "来电信息"})
            rows += made.rows(QString("select * from [%1]").arg(table));
        return rows;
    };
    Office another;
    bench::fillOffice(another.connection(), small);
    EXPECT_EQ(contents(another), contents(office));
}

TEST_F(MadeOffice, OpensOnAFilledDesktop)
{
    const Window desktop = logIn();
    EXPECT_EQ(desktop.column("DBGrid1", "房源编号").size(), 300);
    // The list opens with the highest number on top, which is what the descending select returns.
    EXPECT_EQ(desktop.column("DBGrid1", "房源编号").first(),
              office.rows("select [房源编号] from [房源信息] order by 1 desc limit 1").first());
}

TEST(OfficeSize, ReadsEachOptionOfItsUsageAtItsDefault)
{
    // Only options with a whole number as default match; --until takes a date and is checked
    // separately below.
    static const QRegularExpression option(R"(^\[(--[a-z-]+) ([0-9]+)\]$)");
    QStringList named;
    for (const QString& usage : bench::officeSizeOptions()) {
        if (const QRegularExpressionMatch parts = option.match(usage); parts.hasMatch()) {
            named << parts.captured(1);
            // Reading an option at the default printed in its usage must change nothing, so the
            // usage text cannot drift from the real default.
            EXPECT_EQ(bench::readOfficeSize({parts.captured(1), parts.captured(2)}), bench::OfficeSize())
                << usage.toStdString();
            // An option that the reader ignored would pass the check above, so another value has
            // to make a difference.
            EXPECT_NE(bench::readOfficeSize({parts.captured(1), "12345"}), bench::OfficeSize()) << usage.toStdString();
        }
    }
    // Without this the test would pass even if the pattern matched no usage at all.
    EXPECT_TRUE(named.contains("--properties") && named.contains("--followups")) << named.join(' ').toStdString();
    EXPECT_TRUE(bench::officeSizeOptions().last().startsWith("[--until "));
    EXPECT_EQ(bench::readOfficeSize({"--until", "2024-03-15"}).until, QDate(2024, 3, 15));
}

} // namespace velmora::test
