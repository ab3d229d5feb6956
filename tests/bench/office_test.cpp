#include "bench/office.h"
#include "support/program.h"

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
    MadeOffice() { bench::fillOffice(office.connection(), small); }

    /// The rows of a select that break a rule; none should.
    QStringList breaking(const QString& sql) { return office.rows(sql); }
};

} // namespace

TEST_F(MadeOffice, KeepsTheRulesOfTheRecords)
{
    EXPECT_EQ(office.count("房源信息"), 300);
    EXPECT_EQ(office.count("客户信息"), 300);
    EXPECT_EQ(office.count("房源跟进"), 600 + 300 + 20);
    EXPECT_EQ(office.count("签约信息"), 40);

    // Numbers of the day, registered on their day; derived columns that agree with what they are derived from.
    EXPECT_THAT(
        breaking("select [房源编号] from [房源信息] where substr([房源编号],3,8)<>replace([登记日期],'-','')"
                 " or [登记月份]<>substr([登记日期],1,7) or length([房源编号])<>14"
                 " or [租售状态]<>case when [出租] and [出售] then '租售' when [出租] then '出租' else '出售' end"
                 " or [楼层/层高]<>[楼层]||'/'||[层高] or [户型结构] not like [房间数量]||'室%'"
                 " or [出租]+[出售]=0 or [业主姓名]='' or [联系手机]=''"),
        IsEmpty());
    EXPECT_THAT(
        breaking(
            "select [客户编号] from [客户信息] where substr([客户编号],3,8)<>replace([登记日期],'-','')"
            " or [房间数量]<>[房间数量1]||'-'||[房间数量2] or [求租价格]<>cast([求租价格1] as integer)||'-'||cast([求租价格2] as integer)"
            " or [租购状态]<>case when [求租] and [求购] then '租购' when [求租] then '求租' else '求购' end"),
        IsEmpty());

    // Lookup values from their lists, employees by name.
    for (const auto& [column, list] : {std::pair{"房产来源", "房屋来源"}, std::pair{"当前状态", "房源状态"},
                                       std::pair{"所处区域", "所处区域"}, std::pair{"房型", "房屋类型"}}) {
        EXPECT_THAT(breaking(QString("select [房源编号] from [房源信息] where [%1] not in (select [名称] from [%2])")
                                 .arg(column, list)),
                    IsEmpty())
            << column;
    }
    EXPECT_THAT(breaking("select [跟进人] from [房源跟进] where [跟进人] not in (select [员工姓名] from [员工信息])"),
                IsEmpty());

    // Follow-ups of one kind each, after their subject was registered.
    EXPECT_THAT(breaking("select [编号] from [房源跟进] f where ([房源编号]<>'' and [客户编号]<>'')"
                         " or [跟进时间]<(select [登记日期] from [房源信息] p where p.[房源编号]=f.[房源编号])"),
                IsEmpty());

    // A contract's property is dealt; its shares hold no more than its staff commission, at the contract's moment.
    EXPECT_THAT(
        breaking("select [合同编号] from [签约信息] c where (select [当前状态] from [房源信息] p"
                 " where p.[房源编号]=c.[房源编号])<>'已经成交' or [佣金总额]<>[客户佣金]+[业主佣金]"
                 " or abs((select sum([分成金额]) from [签约提成] s where s.[合同编号]=c.[合同编号])-[提成总额])>0.01"
                 " or [签约日期]<(select [登记日期] from [房源信息] p where p.[房源编号]=c.[房源编号])"),
        IsEmpty());
    EXPECT_THAT(breaking("select [客户编号] from [签约信息] where [客户类型]='已登记客户' and [客户编号] not in"
                         " (select [客户编号] from [客户信息] where [当前状态]='已签约')"),
                IsEmpty());
}

TEST_F(MadeOffice, GivesTheSameRowsForTheSameSeed)
{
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
    EXPECT_EQ(desktop.column("DBGrid1", "房源编号").first(),
              office.rows("select [房源编号] from [房源信息] order by 1 desc limit 1").first());
}

} // namespace velmora::test
