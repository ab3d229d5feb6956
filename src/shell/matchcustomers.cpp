/*
 * Turns one property into a filter on a list of customers. Each helper adds conditions that must
 * all hold, and the finished filter is set once at the end, so the list is not narrowed step by
 * step.
 */
#include "shell/matchcustomers.h"

#include "shell/subject.h"

namespace velmora {

using namespace db;

void MatchCustomers(Dataset& list, const Record& property)
{
    Filter filter;
    const auto rangeHolds = [&](const QString& range, const QString& column) {
        // The customer's range must enclose the property's number. With an area of 90, a demand of
        // 80 to 100 passes and one of 60 to 85 does not.
        filter &= atMost(range + '1', property.number(column)) & atLeast(range + '2', property.number(column));
    };
    const auto choiceFits = [&](const QString& demand, const QString& column) {
        // A property without a value here adds no condition. Otherwise the customer must want the
        // same value or have no requirement.
        if (const QString offered = property.text(column); !offered.isEmpty())
            filter &= equals(demand, noRequirement) | equals(demand, offered);
    };
    const auto textFits = [&](const QString& column) {
        // Looser than a choice: the customer's text need only contain the property's, and an empty
        // one passes.
        if (const QString offered = property.text(column); !offered.isEmpty())
            filter &= hasNoText(column) | contains(column, offered);
    };

    for (const char* range : {"房间数量", "建筑面积", "建成年份"})
        rangeHolds(range, range);
    if (property.flag("出租")) {
        filter &= isSet("求租");
        rangeHolds("求租价格", "出租价格");
    }
    if (property.flag("出售")) {
        filter &= isSet("求购");
        rangeHolds("求购价格", "出售价格(万元)");
    }
    for (const char* column : {"物业名称", "具体地址"})
        textFits(column);
    for (const char* column : {"物业用途", "物业类别", "装修程度", "所处区域"})
        choiceFits(column, column);
    // The one choice whose column has a different name on each side.
    choiceFits("房屋类型", "房型");
    list.setFilter(filter);
}

} // namespace velmora
