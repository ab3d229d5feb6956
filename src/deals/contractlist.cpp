/*
 * Builds a list of contracts under a bar with a period, a text search and a filter for sales or
 * lettings, with buttons that print the list or open a contract's document. The bar queries the
 * shared dataset that the grid shows, and query() then passes the new current row on to the tabs.
 * Tabs are optional: without them the grid stands alone and showSelection() does nothing.
 */
#include "deals/contractlist.h"

#include "deals/cjxxreport.h"
#include "deals/contract.h"
#include "shell/contractfiles.h"
#include "shell/printing.h"
#include "ui/buttons.h"
#include "ui/flagpair.h"
#include "ui/lists.h"
#include "ui/search.h"

#include <QToolButton>

namespace velmora {

using namespace ui;

namespace {

const Widths LayoutContractQuery{100, 50, 100, 90, 70, 100, 70, 70, 70, 70, 70, 80};
// Both the search and the hint in its box use this list, so a column added here is searched and
// named to the user at once.
const QStringList searched{"合同编号", "置业顾问", "房源编号", "物业名称", "业主姓名", "客户编号", "客户姓名"};

} // namespace

ContractList::ContractList(TvelmoraDMForm& dm, const os::ProgramFolder& folder, const Setup& setup)
    : m_list(dm.ADOQ_qycx)
    , m_folder(folder)
    , m_tabs(setup.tabs)
{
    const auto search = [this] { query(); };
    // The title is copied into the handler because setup is a reference to the caller's object,
    // which may be gone when the button is pressed.
    const auto print
        = [this, title = setup.reportTitle] { PrintWithPeriod(TcjxxreportForm(title), m_list, "签约日期：", *m_bar); };

    QWidget& tools = toolBar(setup.toolBar, {toolButton(setup.openButton, "打开合同", [this] { OpenContractFile(); }),
                                             toolButton(setup.printButton, "打印", print)});
    m_bar
        = &periodBar({setup.span, PeriodBar::Over::Dates},
                     {
                         searchBox(setup.searchBox, "输入成交信息查询：", searched, search).hint(searched.join("、")),
                         searchButton("SpeedButton12", search),
                         ExclusiveFlagFilter(m_list, {setup.rentBox, "只显示出租成交", db::equals("租售", lettingDeal)},
                                             {setup.saleBox, "只显示出售成交", db::equals("租售", saleDeal)},
                                             [this] { showSelection(); }),
                     });
    Grid& contracts = grid(setup.grid, m_list, LayoutContractQuery);
    fill(*this, column({tools, m_bar, m_tabs ? m_tabs->under(contracts) : contracts}));
}

void ContractList::query()
{
    m_bar->query(m_list);
    showSelection();
}

void ContractList::showSelection()
{
    if (m_tabs)
        m_tabs->showSelection();
}

void ContractList::OpenContractFile() const
{
    const QString number = currentOrStop(m_list).text("合同编号");
    // A restored data file may hold any text here, and none may lead out of the folder.
    if (number.contains('/') || number.contains(QChar::Null))
        stopWithNotice("“" + number + "”不是有效的合同编号！");
    openContractDocument(m_folder.contractFolder() + '/' + number + ".doc");
}

} // namespace velmora
