#pragma once

#include "report/layout.h"

namespace velmora {

/// The shares of a period. A shared contract's commission counts once for each of its shares.
struct TtcmxreportForm : report::Table {
    TtcmxreportForm()
    {
        using report::sum;
        const char* const dashes = "--------";
        title = "提成明细";
        columns
            = {{"员工编号", 17},   {"合同编号", 24.5}, {"交易类型", 15}, {"此单佣金", 21}, {"总提成", 20, "此单总提成"},
               {"分成比例", 15.5}, {"分成金额", 20},   {"分成说明", 23}, {"提成时间", 33}};
        summary = {{"汇总栏："}, {"-----------------", 2}, {sum("此单佣金")}, {sum("此单总提成")},
                   {dashes},     {sum("分成金额")},        {dashes},          {dashes}};
    }
};

} // namespace velmora
