/*
 * Lists the shares of a period in a grid, with tabs under it for the property of the selected
 * share. The bar's query and the two filters on the kind of deal both end in showSelection(), so
 * the tabs follow the list. Printing reads the same dataset as the grid.
 */
#include "deals/tcmx.h"

#include "deals/contract.h"
#include "deals/sharebar.h"
#include "deals/tcmxreport.h"
#include "shell/printing.h"
#include "ui/flagpair.h"

namespace velmora {

using namespace ui;

TtcmxForm::TtcmxForm(TvelmoraDMForm& dm, const Rights& rights)
    : Dialog("tcmxForm", "提成明细")
    , m_list(dm.ADOQ_tcmx)
    , m_tabs(dm, rights, m_list)
{
    const auto print = [this] { PrintWithPeriod(TtcmxreportForm(), m_list, "统计时间：", *m_bar); };
    FlagPair& kind = ExclusiveFlagFilter(m_list, {"CheckBox1", "只显示出租签约", db::equals("交易类型", lettingDeal)},
                                         {"CheckBox2", "只显示出售签约", db::equals("交易类型", saleDeal)},
                                         [this] { m_tabs.showSelection(); });
    setBody(
        {
            toolBar("Panel1", {toolButton("SpeedButton2", "打印", print), exitButton("SpeedButton3")}),
            shareBar([this] { query(); }, {kind}).bindTo(m_bar),
            m_tabs.under(grid("DBGrid1", m_list, {hidden, 80, 100, 80, 80, 80, 80, 80, 90, 130, 80})),
        },
        QSize(1000, listSize.height()));
}

void TtcmxForm::present()
{
    fields().reset();
    query();
    showFirstTabs();
    showModal();
}

void TtcmxForm::query()
{
    // The list comes first, because the tabs show what is selected in it after the query.
    m_bar->query(m_list);
    m_tabs.showSelection();
}

} // namespace velmora
