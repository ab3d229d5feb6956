/*
 * Lists the contract templates and opens their files, leaving additions and changes to the editor
 * it is given.
 */
#include "admin/htyb.h"

#include "shell/contractfiles.h"

namespace velmora {

using namespace ui;

ThtybForm::ThtybForm(TvelmoraDMForm& dm, ThtxxForm& editor)
    : Dialog("htybForm", "合同样本设置")
    , m_list(dm.ADODS_htyb)
{
    const Item templates = column({
        editor.toolBarFor(m_list, {toolButton("SpeedButton4", "打开", [this] { OpenTemplateFile(m_list); })}),
        editor.gridFor(m_list, {hidden, 150, 450}),
    });
    setBody({group("GroupBox1", "合同样本设置", templates)}, QSize(670, 420));
    // Opens the dataset again after a save, so that the grid shows the stored change.
    on(editor, &RowEditor::saved, *this, [this] { m_list.open(); });
}

void ThtybForm::present()
{
    m_list.open();
    showModal();
}

} // namespace velmora
