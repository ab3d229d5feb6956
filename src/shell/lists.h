/*
 * Holds the queries of two lists that several windows share, each with the column widths of its
 * grid.
 */
#pragma once

#include "ui/grid.h"

/// The two lists of the desktop, which other windows show too.
namespace velmora {

inline constexpr auto PropertyListQuery
    = "select [房源编号],[登记日期],[当前状态],[物业名称],[户型结构],[建筑面积],[楼层/层高],[所处区域],[置业顾问],"
      "[物业用途],[物业类别],[装修程度],[建成年份],[具体地址],[出租],[出租价格],[出售],[出售价格(万元)],[基础设施],"
      "[业主姓名],[联系电话],[联系手机],[层高],[楼层] from [房源信息] order by [房源编号] DESC";

// Fourteen widths for the first fourteen columns of the query, 房源编号 to 具体地址; a column moved among
// those needs its width moved too.
inline const ui::Widths LayoutPropertyList{100, 70, 65, 90, 90, 65, 70, 90, 65, 65, 65, 65, 65, 150};

// The column pairs ending in 1 and 2 are the bounds that MatchCustomers() filters on, so they must
// stay selected.
inline constexpr auto CustomerMatchQuery
    = "select [客户编号],[客户姓名],[登记日期],[当前状态],[置业顾问],[物业名称],[需求面积],[所处区域],[物业用途],"
      "[物业类别],[房间数量],[装修程度],[建成年份],[具体地址],[房屋类型],[房间数量1],[房间数量2],[建筑面积1],"
      "[建筑面积2],[建成年份1],[建成年份2],[求租],[求购],[求租价格1],[求租价格2],[求购价格1],[求购价格2]"
      " from [客户信息] order by [客户编号] DESC";

inline const ui::Widths LayoutCustomerMatchList{100, 65, 120, 65, 65, 70, 70, 70, 65, 65, 70, 65, 70, 150};

} // namespace velmora
