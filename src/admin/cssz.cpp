/*
 * Shows the lookup lists in one window: a tree picks the list, a grid shows its values, and
 * buttons add, rename or delete them. The tree, the grid and the buttons meet in m_shown, which
 * showList() sets. The datasets are open only between present() and done().
 */
#include "admin/cssz.h"

#include "ui/lists.h"

namespace velmora {

using namespace ui;

namespace {
const Widths nameAlone{hidden, 350};
}

TcsszForm::TcsszForm(TvelmoraDMForm& dm, TcsszsForm& editor)
    : Dialog("csszForm", "参数设置")
    , m_dm(dm)
    , m_tree(new Tree("TreeView1", 140, [this](const Tree::Node& node) { showList(node.caption); }))
{
    // The lambdas read m_shown when they run, so one set of buttons serves whichever list is on
    // show. They keep a reference to the editor, which must outlive this window.
    const auto rename = [this, &editor] { editor.modify(*m_shown); };
    const Item values = column({
        row({
            button("BitBtn1", "添加", [this, &editor] { editor.add(*m_shown); }),
            button("BitBtn2", "修改", rename),
            button("BitBtn3", "删除",
                   [this] {
                       // Comes before the question, so that a fixed name is refused without asking
                       // the user to confirm first.
                       m_shown->keepFixed(m_dm, "删除");
                       ConfirmDelete(m_grid->list());
                   }),
            spacer(),
            closeButton("BitBtn4", "关闭"),
        }),
        grid("DBGrid1", dm.*m_shown->dataset, nameAlone).centred().onDoubleClick(rename).bindTo(m_grid),
    });
    setBody({row({group("GroupBox1", "参数信息", m_tree), grow(group("GroupBox2", "参数设置", values))})},
            QSize(584, 420));
}

void TcsszForm::present()
{
    QStringList tables;
    for (const LookupList& list : lookupLists) {
        (m_dm.*list.dataset).open();
        tables << list.table;
    }
    m_tree->setGroups({{"参数信息", tables}});
    showList(tables.first());
    showModal();
}

void TcsszForm::done(int result)
{
    // QDialog sends accept() and reject() through done(), so the lists are closed however the
    // window is left.
    Dialog::done(result);
    for (const LookupList& list : lookupLists)
        (m_dm.*list.dataset).close();
}

/// The root of the tree names no table, and leaves the grid on its list.
void TcsszForm::showList(const QString& table)
{
    const auto* list = std::ranges::find(lookupLists, table, &LookupList::table);
    if (list == std::end(lookupLists))
        return;
    // Buttons and grid must change together, or a button would act on a list other than the
    // visible one.
    m_shown = list;
    m_grid->setList(m_dm.*list->dataset, nameAlone);
}

} // namespace velmora
