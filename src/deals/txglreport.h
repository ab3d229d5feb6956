/*
 * Lays out the printed reminder list in six columns, whose widths add up to 189.
 */
#pragma once

#include "report/layout.h"

namespace velmora {

/// The reminder list.
struct TtxglreportForm : report::Table {
    TtxglreportForm()
    {
        title = "提醒信息";
        columns = {{"提醒对象", 24}, {"联系方式", 24}, {"提醒类型", 24},
                   {"提醒内容", 69}, {"提醒日期", 24}, {"提醒时间", 24}};
    }
};

} // namespace velmora
