#pragma once

#include "db/dataset.h"

namespace velmora {

inline constexpr auto PropertyMatchQuery
    = "select [房源编号],[业主姓名],[登记日期],[当前状态],[物业名称],[建筑面积],[楼层/层高],[所处区域],[物业用途],"
      "[物业类别],[户型结构],[置业顾问],[装修程度],[房型],[建成年份],[具体地址],[房间数量],[基础设施],[配套设施],"
      "[出租],[出租价格],[出售],[出售价格(万元)] from [房源信息] order by [房源编号] DESC";

/// Narrows a list of PropertyMatchQuery to the properties within the customer's demand, whatever their state.
/// It is not the mirror of MatchCustomers(): here the property's name and address must contain the customer's.
void MatchProperties(db::Dataset& list, const db::Record& customer);

} // namespace velmora
