#include "customer/record.h"

#include "property/numbering.h"
#include "shell/values.h"

namespace velmora {

QString NewCustomerNumber(TvelmoraDMForm& dm, QDate day)
{
    // Only a contract with a registered customer names one: a new customer is given the contract's number, or what the
    // operator types. A contract is dated by the day of its last save, no earlier than that of the customer it names.
    return DaySerialNumber(
        dm, "KH",
        {{"客户信息", "客户编号"},
         {"房源跟进", "客户编号"},
         {"签约信息", "客户编号", QString("[签约日期]>=:day and [客户类型]='%1'").arg(registeredCustomer)}},
        day);
}

const DetailPanel::Terms customerDetail{
    .subject = customers,
    .caption = "详细需求信息",
    .rentPrice = "求租价格",
    .salePrice = "求购价格(万元)",
    .kind = "房屋类型",
    .rooms = "房间数量",
    .area = "需求面积",
};

QString customerListQuery(const QString& shownColumns)
{
    return "select " + shownColumns
         + ",[求租],[求购],[基础设施],[求租价格1],[求租价格2],[求购价格1],[求购价格2],[建成年份1],[建成年份2],"
           "[房间数量1],[房间数量2],[建筑面积1],[建筑面积2],[联系电话],[联系手机] from [客户信息] order by [客户编号] DESC";
}

} // namespace velmora
