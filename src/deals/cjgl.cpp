/*
 * Puts a property desk and a contract list on two tabs, and passes signing and amending on to the
 * contract editor. Both actions work on the current row of ADODS_cjgl, the dataset that the desk
 * is given too, so the choice made there decides which property is meant. When the editor reports
 * a save, both tabs are brought up to date.
 */
#include "deals/cjgl.h"

#include "deals/contract.h"
#include "ui/lists.h"

#include <QTabWidget>

namespace velmora {

using namespace ui;

TcjglForm::TcjglForm(TvelmoraDMForm& dm, const Rights& rights, const os::ProgramFolder& folder, const Dialogs& dialogs)
    : Dialog("cjglForm", "成交管理")
    , m_dm(dm)
    , m_editor(dialogs.contractEditor)
{
    // The lambda for the templates copies `dialogs`, which holds references: the copy outlives the
    // constructor, but the dialogs themselves must outlive this window.
    QWidget& tools
        = toolBar("Panel1", {
                                toolButton("SpeedButton1", "签约成交", [this] { sign(); }),
                                toolButton("SpeedButton2", "修改签约", [this] { amend(); }),
                                toolButton("SpeedButton3", "合同文件", [dialogs] { dialogs.templates.present(); }),
                            });
    m_desk = new PropertyDesk(dm, rights, dialogs.followUpEditor, dialogs.search,
                              {dm.ADODS_cjgl, TfygjxxForm::Caller::Deals, TzsfcxForm::Mode::Deals, &tools});
    m_desk->recordGrid().onDoubleClick([this] { amend(); });
    m_contracts = new ContractList(dm, folder,
                                   {
                                       .span = PeriodBar::Span::Today,
                                       .reportTitle = "成交信息",
                                       .openButton = "SpeedButton9",
                                       .printButton = "SpeedButton11",
                                       .searchBox = "Edit26",
                                       .rentBox = "CheckBox8",
                                       .saleBox = "CheckBox9",
                                       .grid = "DBGrid3",
                                   });
    setBody({tabs("PageControl1", {{"TabSheet1", "成交管理", m_desk}, {"TabSheet2", "签约查询", m_contracts}})},
            listSize);

    on(m_editor, &TqyxxForm::saved, *this, [this] {
        m_contracts->reload();
        m_desk->showSelection();
    });
}

void TcjglForm::present()
{
    // Resetting and loading come before showModal, which does not return until the window is
    // closed.
    fields().reset();
    m_desk->open();
    m_contracts->query();
    showFirstTabs();
    showModal();
}

void TcjglForm::sign()
{
    const db::Record property = currentOrStop(m_dm.ADODS_cjgl);
    // Everything but onOffer is refused here, while amend accepts only the dealt state: a property
    // in a third state can be neither signed nor amended.
    if (property.text("当前状态") != onOffer)
        stopWithNotice("此房源已签约！");
    m_editor.sign(property);
}

void TcjglForm::amend()
{
    const db::Record property = currentOrStop(m_dm.ADODS_cjgl);
    if (property.text("当前状态") != properties.terms.dealtState)
        stopWithNotice("此房源未签约！");
    // If no contract is found for a property in the dealt state, no editor opens.
    if (const auto contract = latestContract(m_dm, property.text("房源编号")))
        m_editor.amend(*contract);
}

} // namespace velmora
