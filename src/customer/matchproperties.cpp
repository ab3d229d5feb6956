/*
 * Turns a customer's demand into one filter, clause by clause. Choices without a requirement and
 * empty texts add no clause. The list receives the filter once, at the end.
 */
#include "customer/matchproperties.h"

#include "shell/subject.h"

namespace velmora {

using namespace db;

void MatchProperties(Dataset& list, const Record& customer)
{
    Filter filter;
    const auto withinRange = [&](const QString& column, const QString& range) {
        // For a tenant, 出租价格 must lie between 求租价格1 and 求租价格2, both ends included.
        filter &= atLeast(column, customer.number(range + '1')) & atMost(column, customer.number(range + '2'));
    };
    const auto asChosen = [&](const QString& column, const QString& demand) {
        if (customer.text(demand) != noRequirement)
            filter &= equals(column, customer.text(demand));
    };

    for (const char* range : {"房间数量", "建筑面积", "建成年份"})
        withinRange(range, range);
    if (customer.flag("求租")) {
        filter &= isSet("出租");
        withinRange("出租价格", "求租价格");
    }
    // Not an else: a customer with both flags set is matched only with properties offered for rent
    // and for sale.
    if (customer.flag("求购")) {
        filter &= isSet("出售");
        withinRange("出售价格(万元)", "求购价格");
    }
    for (const char* column : {"物业用途", "物业类别", "装修程度", "所处区域"})
        asChosen(column, column);
    asChosen("房型", "房屋类型");
    for (const char* column : {"物业名称", "具体地址"}) {
        if (!customer.text(column).isEmpty())
            filter &= contains(column, customer.text(column));
    }
    list.setFilter(filter);
}

} // namespace velmora
