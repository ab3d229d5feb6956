#pragma once

#include "report/layout.h"

namespace velmora {

/// The contract list, under the title of the window that prints it.
struct TcjxxreportForm : report::Table {
    explicit TcjxxreportForm(const QString& heading)
    {
        title = heading;
        form = "cjxxreport";
        columns = {{"合同编号", 24.5}, {"租/售", 11, "租售"}, {"房源编号", 24.5}, {"物业名称", 32},  {"业主姓名", 17},
                   {"客户编号", 24.5}, {"客户姓名", 17},      {"签约日期", 19},   {"合同到期日", 19}};
    }
};

} // namespace velmora
