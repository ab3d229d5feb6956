#include "customer/ldjl.h"

#include "customer/ldjlreport.h"
#include "shell/printing.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

TldjlForm::TldjlForm(TvelmoraDMForm& dm, TldtxForm& editor)
    : Dialog("ldjlForm", "来电记录")
    , m_list(dm.ADOQ_ldxx)
{
    const auto query = [this] { m_bar->query(m_list); };
    const auto print = [this] { PrintWithPeriod(TldjlreportForm(), m_list, "来电时间：", *m_bar); };
    m_kind = &choice("ComboBox1", "信息类型：").wide(100).offers(QStringList{"所有来电"} + kindsOfCaller);
    m_bar = &periodBar({PeriodBar::Span::Last30Days, PeriodBar::Over::Moments},
                       {
                           m_kind->narrows(db::equals, "客户类型").onChoice([this] { showKind(); }),
                           searchBox("Edit1", "输入客户姓名查询：", {"客户姓名"}, query).wide(120),
                           searchButton("SpeedButton12", query),
                       });
    setBody(
        {
            editor.toolBarFor(m_list, {toolButton("SpeedButton5", "打印", print), exitButton("SpeedButton6")}),
            m_bar,
            editor.gridFor(m_list, {hidden, 90, 90, 90, 320, 130, 90}),
        },
        QSize(864, 560));
    on(editor, &RowEditor::saved, *this, [this] { m_bar->reload(m_list); });
}

void TldjlForm::present()
{
    fields().reset();
    m_bar->query(m_list);
    showModal();
}

/// Narrows the calls that are loaded, by their kind alone.
void TldjlForm::showKind()
{
    m_list.setFilter(m_kind->isGiven() ? db::equals("客户类型", m_kind->value()) : db::Filter());
}

} // namespace velmora
