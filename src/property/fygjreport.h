#pragma once

#include "shell/printing.h"

namespace velmora {

/// The follow-ups of properties or of customers, as the key column says.
struct TfygjreportForm : report::Table {
    explicit TfygjreportForm(const QString& keyColumn)
    {
        title = "跟进记录";
        columns = {{keyColumn, 23.8}, {"跟进人", 21.2}, {"跟进方式", 21.2}, {"跟进时间", 34.4}, {"跟进内容", 87.3}};
    }
};

inline void PrintFollowUps(const QString& keyColumn, const db::Dataset& list)
{
    PrintListReport(TfygjreportForm(keyColumn), list);
}

} // namespace velmora
