/*
 * Builds the log of calls: a bar with the period, the kind of caller and a name search above the
 * list. The name search runs the query again, while choosing a kind filters the rows already
 * loaded.
 */
#include "customer/ldjl.h"

#include "customer/ldjlreport.h"
#include "shell/printing.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

TldjlForm::TldjlForm(TvelmoraDMForm& dm, TldtxForm& editor)
    : PeriodListWindow("ldjlForm", "来电记录", editor, dm.ADOQ_ldxx)
{
    const auto search = [this] { query(); };
    // Assigned before the bar is built, because the bar's contents use it at once and showKind
    // reads it later.
    m_kind = &choice("ComboBox1", "信息类型：").wide(100).offers(QStringList{"所有来电"} + kindsOfCaller);
    setUp(
        periodBar({PeriodBar::Span::Last30Days, PeriodBar::Over::Moments},
                  {
                      m_kind->narrows(db::equals, "客户类型").onChoice([this] { showKind(); }),
                      searchBox("Edit1", "输入客户姓名查询：", {"客户姓名"}, search).wide(120),
                      searchButton("SpeedButton12", search),
                  }),
        [this] { PrintWithPeriod(TldjlreportForm(), list(), "来电时间：", bar()); }, {hidden, 90, 90, 90, 320, 130, 90},
        QSize(864, 560));
}

/// Narrows the calls that are loaded, by their kind alone.
void TldjlForm::showKind()
{
    // Without a kind, an empty filter replaces the earlier one, so a former choice does not
    // linger.
    list().setFilter(m_kind->isGiven() ? db::equals("客户类型", m_kind->value()) : db::Filter());
}

} // namespace velmora
