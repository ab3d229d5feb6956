/*
 * Lets the operator search the customers and hands the chosen row to the receivers of picked().
 * The constructor wires the controls once; present() resets the search, opens the list and shows
 * the dialog. A double click or the confirm button ends in take().
 */
#include "customer/xzkh.h"

#include "ui/lists.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

namespace {
/// The last is the telephone, which only an operator who holds 保密信息 sees.
const Widths shownColumns{90, 64, 64, 64, 64, 80};
} // namespace

TxzkhForm::TxzkhForm(TvelmoraDMForm& dm, const Rights& rights)
    : Dialog("xzkhForm", "客户信息")
    , m_list(dm.ADODS_xzkh)
    , m_rights(rights)
{
    const auto takeCurrent = [this] { take(); };
    TextBox& search = searchBox("Edit1", "客户查询：",
                                {"客户编号", "客户姓名", "置业顾问", "联系电话", "联系手机", "联系地址"}, {});
    on(search, &QLineEdit::textChanged, [this] { m_list.setFilter(fields().filter()); });
    setBody(
        {
            row({search.wide(240)}),
            group("GroupBox1", "客户信息",
                  grid("DBGrid1", m_list, shownColumns).onDoubleClick(takeCurrent).bindTo(m_grid)),
            buttonRow({pressedByEnter(button("BitBtn1", "确定", takeCurrent)), closeButton("BitBtn2")}),
        },
        QSize(500, 460));
}

void TxzkhForm::present()
{
    fields().reset();
    m_list.open();
    // The right is checked at each showing. Without it the first five of the six widths are laid
    // out, so the telephone has to stay last.
    m_grid->LayoutGrid(m_rights.holds(confidentialData) ? shownColumns : shownColumns.first(shownColumns.size() - 1));
    showModal();
}

void TxzkhForm::take()
{
    const db::Record customer = currentOrStop(m_list);
    // The record is taken before the dialog closes, and receivers run only after accept().
    accept();
    emit picked(customer);
}

} // namespace velmora
