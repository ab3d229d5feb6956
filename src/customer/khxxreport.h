#pragma once

#include "report/layout.h"

namespace velmora {

/// The customer list, for any list that has its eight columns.
struct TkhxxreportForm : report::Table {
    TkhxxreportForm()
    {
        title = "客户信息表";
        columns = {{"客户编号", 26.5}, {"登记时间", 18.5, "登记日期"},
                   {"当前状态", 18.5}, {"物业名称", 26.5},
                   {"房间数量", 18.5}, {"需求面积", 18.5},
                   {"置业顾问", 18.5}, {"具体地址", 42.3}};
    }
};

} // namespace velmora
