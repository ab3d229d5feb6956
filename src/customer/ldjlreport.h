/*
 * Sets a report table's title and its five columns as soon as it is constructed.
 */
#pragma once

#include "report/layout.h"

namespace velmora {

/// The call log.
struct TldjlreportForm : report::Table {
    TldjlreportForm()
    {
        title = "来电记录";
        columns = {{"客户类型", 21.2}, {"客户姓名", 21.2}, {"来电号码", 26.5}, {"来电内容", 84.6}, {"来电时间", 34.4}};
    }
};

} // namespace velmora
