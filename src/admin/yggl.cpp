/*
 * Shows the staff list with search, printing and a way to the departments. Changes are made in the
 * editor it is given, whose saved signal makes the list open again. The grid, the search and the
 * report all work on the one dataset m_list.
 */
#include "admin/yggl.h"

#include "admin/ygxxreport.h"
#include "shell/printing.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

TygglForm::TygglForm(TvelmoraDMForm& dm, TygxxForm& editor, TbmglForm& departments)
    : Dialog("ygglForm", "员工管理")
    , m_list(dm.ADODS_ygxx)
{
    const QStringList searched{"员工编号", "员工姓名", "联系电话", "所属部门", "身份证号", "籍贯", "住址"};
    // Serves both the search box and the button, so the two build the same filter.
    const auto search = [this] { m_list.setFilter(fields().filter()); };
    const auto print = [this] { PrintListReport(TygxxreportForm(), m_list); };
    setBody(
        {
            editor.toolBarFor(m_list,
                              {toolButton("SpeedButton5", "打印", print),
                               toolButton("SpeedButton6", "部门管理", [&departments] { departments.present(); })}),
            band("Panel2",
                 row({searchBox("Edit1", "输入员工信息查询：", searched, search).wide(200).hint(searched.join("、")),
                      button("BitBtn1", "查询", search)})),
            editor.gridFor(m_list, {70, 70, 50, 90, 90, 70, 100, 70, 70, 70, 120, 100, 130}),
        },
        QSize(1152, 560));
    allowMaximizing();
    on(editor, &RowEditor::saved, *this, [this] { m_list.open(); });
}

void TygglForm::present()
{
    // Empties the search box, so that text from an earlier visit does not remain.
    fields().reset();
    m_list.open();
    showModal();
}

} // namespace velmora
