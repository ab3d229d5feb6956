#include "customer/record.h"

#include "property/numbering.h"

namespace velmora {

QString NewCustomerNumber(TvelmoraDMForm& dm, QDate day)
{
    return DaySerialNumber(
        dm, "KH", "select [客户编号] from [客户信息] where [登记日期]=:djrq order by [客户编号] DESC", "djrq", day);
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
