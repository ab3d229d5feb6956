/*
 * Puts the contract list with its property tabs into a dialog that starts afresh at each
 * present(): inputs reset, list queried, first tabs in front, then shown.
 */
#include "deals/qycx.h"

namespace velmora {

// The tabs are declared before the list in the class and so are built first; the list's
// constructor already calls them to lay the grid above them.
TqycxForm::TqycxForm(TvelmoraDMForm& dm, const Rights& rights, const os::ProgramFolder& folder)
    : Dialog("qycxForm", "签约查询")
    , m_tabs(dm, rights, dm.ADOQ_qycx)
    , m_contracts(new ContractList(dm, folder,
                                   {
                                       .span = ui::PeriodBar::Span::Last30Days,
                                       .reportTitle = "签约信息",
                                       .toolBar = "Panel2",
                                       .openButton = "SpeedButton1",
                                       .printButton = "SpeedButton3",
                                       .searchBox = "Edit1",
                                       .rentBox = "CheckBox1",
                                       .saleBox = "CheckBox2",
                                       .grid = "DBGrid1",
                                       .tabs = &m_tabs,
                                   }))
{
    setBody({m_contracts}, QSize(1000, listSize.height()));
}

void TqycxForm::present()
{
    fields().reset();
    m_contracts->query();
    showFirstTabs();
    showModal();
}

} // namespace velmora
