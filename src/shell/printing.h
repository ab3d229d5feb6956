#pragma once

#include "db/dataset.h"
#include "report/layout.h"
#include "ui/periodbar.h"

/// Each opens a new preview on the rows that the list shows now.
namespace velmora {

void preview(const report::Layout& layout, const db::Dataset& list);
void PrintListReport(const report::Table& table, const db::Dataset& list);

/// With a line under the title that names the period, as the bar shows it now: "签约日期：2024-03-01 至 2024-03-31".
void PrintWithPeriod(const report::Table& table, const db::Dataset& list, const QString& prefix,
                     const ui::PeriodBar& bar);

} // namespace velmora
