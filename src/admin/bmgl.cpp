/*
 * Shows the department list in a dialog, with a tool bar and grid supplied by the editor.
 */
#include "admin/bmgl.h"

namespace velmora {

using namespace ui;

TbmglForm::TbmglForm(TvelmoraDMForm& dm, TbmxxForm& editor)
    : Dialog("bmglForm", "部门管理")
    , m_list(dm.ADODS_bmxx)
{
    setBody({editor.toolBarFor(m_list), editor.gridFor(m_list, {100, 160})}, QSize(312, 380));
    // Reopens the list so that a saved row shows.
    on(editor, &RowEditor::saved, *this, [this] { m_list.open(); });
}

void TbmglForm::present()
{
    m_list.open();
    showModal();
}

} // namespace velmora
