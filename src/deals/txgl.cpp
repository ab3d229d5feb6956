/*
 * Sets up the window that lists, searches and prints reminders, starting with today's. The base
 * class does the work on ADOQ_txgl; the constructor only hands it the controls, the print action
 * and the widths.
 */
#include "deals/txgl.h"

#include "deals/txglreport.h"
#include "shell/printing.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

namespace {

// One width for each column, in the order of the query.
const Widths LayoutReminderList{hidden, 100, 100, 100, 100, 100, 320};

} // namespace

TtxglForm::TtxglForm(TvelmoraDMForm& dm, TtxxxForm& editor)
    : PeriodListWindow("txglForm", "提醒管理", editor, dm.ADOQ_txgl)
{
    const auto search = [this] { query(); };
    setUp(
        periodBar(
            {PeriodBar::Span::Today, PeriodBar::Over::Dates},
            {
                searchBox("Edit1", "提醒对象：", {"提醒对象", "联系方式", "提醒内容"}, search).labelNamed("Label1"),
                button("BitBtn1", "查询", search),
            }),
        [this] { PrintListReport(TtxglreportForm(), list()); }, LayoutReminderList, QSize(876, 560));
}

} // namespace velmora
