/*
 * Pairs a layout with the rows of a dataset and hands both to the preview.
 */
#include "shell/printing.h"

#include "shell/mypreview.h"

namespace velmora {

void preview(const report::Layout& layout, const db::Dataset& list)
{
    TZeltoPreview::present({layout, list.rows()});
}

void PrintListReport(const report::Table& table, const db::Dataset& list)
{
    preview(table.layout(), list);
}

void PrintWithPeriod(const report::Table& table, const db::Dataset& list, const QString& prefix,
                     const ui::PeriodBar& bar)
{
    // The period line goes into a copy, so the caller's table stays as it was.
    report::Table dated = table;
    dated.periodLine = prefix + bar.period().text();
    PrintListReport(dated, list);
}

} // namespace velmora
