#pragma once

#include "report/layout.h"

namespace velmora {

/// The property list, for any list that has its eight columns.
struct TfyxxreportForm : report::Table {
    TfyxxreportForm()
    {
        title = "房源信息表";
        columns = {{"房源编号", 26.5}, {"登记时间", 18.5, "登记日期"},
                   {"当前状态", 18.5}, {"物业名称", 26.5},
                   {"户型结构", 23.8}, {"建筑面积", 18.5},
                   {"置业顾问", 18.5}, {"具体地址", 37.0}};
    }
};

} // namespace velmora
