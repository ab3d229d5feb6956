/*
 * Edits the operators and their rights side by side. The operators' list leads: whenever its
 * current row changes, LoadRights() reloads the other grid for that operator. present() therefore
 * only opens the operators' list and leaves the rights to the signal.
 */
#include "shell/czysz.h"

#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/messages.h"

namespace velmora {

using namespace ui;

TczszForm::TczszForm(TvelmoraDMForm& dm, const Rights& rights, TgzrysingleForm& newOperator)
    : Dialog("czszForm", "操作人员权限设置")
    , m_dm(dm)
    , m_rights(rights)
{
    QWidget& operators
        = panel("Panel1", column({
                              grid("DBGrid1", dm.ADODS_gzry, {80}).inBlue(),
                              toolBar({}, {toolButton("BitBtn1", "增加", [&newOperator] { newOperator.present(); }),
                                           toolButton("BitBtn2", "删除", [this] { deleteOperator(); })}),
                          }));
    operators.setFixedWidth(150);
    Grid& rightsGrid = grid("DBGrid2", dm.ADOQ_czqx, {hidden, 130, 130, 80}).inBlue().togglesOnClick("操作权限");
    setBody({row({operators, grow(panel("Panel4", rightsGrid))})}, QSize(552, 560));

    // Reopens the list after a new operator is saved, so that he appears in it while this window
    // stays open.
    on(newOperator, &TgzrysingleForm::saved, *this, [this] { m_dm.ADODS_gzry.open(); });
    // The rights follow the keyboard too: a box must never be ticked for another operator than the marked one.
    on(dm.ADODS_gzry, &db::Dataset::currentRowChanged, *this, [this] { LoadRights(); });
}

void TczszForm::present()
{
    m_dm.ADODS_gzry.open();
    showModal();
}

// Tells two cases without a current operator apart: an open list that has no row empties the
// rights grid, and a closed list closes it. Either way no rights of an earlier operator stay on
// view.
void TczszForm::LoadRights()
{
    if (const auto chosen = m_dm.ADODS_gzry.current())
        m_dm.ADOQ_czqx.open({{"czry", chosen->text("操作人员")}});
    else if (m_dm.ADODS_gzry.isOpen())
        EmptyGrid(m_dm.ADOQ_czqx, "czry");
    else
        m_dm.ADOQ_czqx.close();
}

void TczszForm::deleteOperator()
{
    const QString name = currentOrStop(m_dm.ADODS_gzry).text("操作人员");
    // Without his rows he would hold every right for as long as he stays logged in.
    if (name == m_rights.OperatorName)
        stopWithError("“" + name + "”是当前登陆的操作人员，不能删除！\n请用其他操作人员重新登陆后再删除。");
    if (!showMessage({Message::Kind::Question, "确定删除该操作人员吗？", "删除"}))
        return;
    // Both deletions share a transaction: if the second failed alone, the operator would remain
    // without his rights rows. The name was read beforehand, as the question and the deletion must
    // concern the same operator.
    m_dm.mainADOC.transaction([&] {
        m_dm.ADOQ_change.execute("delete from [工作人员操作权限] where [操作人员]=:czry", {{"czry", name}});
        m_dm.ADODS_gzry.deleteCurrent();
    });
}

} // namespace velmora
