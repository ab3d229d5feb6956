/*
 * Sets up the printed staff table: a title and eight columns, each a heading with a number.
 */
#pragma once

#include "report/layout.h"

namespace velmora {

/// The staff list.
struct TygxxreportForm : report::Table {
    TygxxreportForm()
    {
        title = "员工信息表";
        columns = {{"员工编号", 21.2}, {"员工姓名", 21.2}, {"性别", 13.2},     {"联系电话", 26.5},
                   {"就职日期", 21.2}, {"学历", 21.2},     {"身份证号", 31.8}, {"住址", 31.8}};
    }
};

} // namespace velmora
