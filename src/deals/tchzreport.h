/*
 * Lays out the printed commission summary, ten columns of 18.9 that take 189 together.
 */
#pragma once

#include "report/layout.h"

namespace velmora {

/// The commission summary, with the total of every column.
struct TtchzreportForm : report::Table {
    TtchzreportForm()
    {
        constexpr double width = 18.9;
        title = "提成汇总";
        columns = {{"员工编号", width}};
        summary = {{"合计栏："}};
        // Filling both lists in one loop keeps each sum under its column. Only a caption is
        // shortened, never the field.
        for (const QString field : {"出售数量", "出售佣金", "出售提成", "出租数量", "出租佣金", "出租提成",
                                    "总交易数量", "总佣金", "总提成"}) {
            columns.push_back({field == "总交易数量" ? "总交易量" : field, width, field});
            summary.push_back({report::sum(field)});
        }
    }
};

} // namespace velmora
