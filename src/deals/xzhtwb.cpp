/*
 * Lists the contract templates and opens the current one on a double click, on Enter or with the
 * button. It only tells the user where to save the signed file, and copies nothing there itself.
 */
#include "deals/xzhtwb.h"

#include "shell/contractfiles.h"
#include "ui/grid.h"

#include <QGroupBox>
#include <QLabel>

namespace velmora {

using namespace ui;

TxzhtwbForm::TxzhtwbForm(TvelmoraDMForm& dm, const os::ProgramFolder& folder)
    : Dialog("xzhtwbForm", "选择合同文本")
    , m_list(dm.ADODS_htyb)
{
    const auto openTemplate = [this] { OpenTemplateFile(m_list); };
    // This sentence ends in Label2, so the two labels must stay together and in this order.
    QLabel& where
        = label("注：签约后的合同文件保存在" + folder.contractFolder() + "/ 目录下，", "Label1", Tone::Warning);
    where.setWordWrap(true);
    setBody(
        {
            grow(group("GroupBox1", "选择合同文本",
                       grid("DBGrid1", m_list, {hidden, 140, 450}).onDoubleClick(openTemplate))),
            where,
            label("才便于在成交记录中打开相应签约记录的合同文件！", "Label2", Tone::Warning),
            buttonRow({pressedByEnter(button("BitBtn1", "确定", openTemplate)), closeButton("BitBtn2")}),
        },
        QSize(664, 400));
}

void TxzhtwbForm::present()
{
    m_list.open();
    showModal();
}

} // namespace velmora
