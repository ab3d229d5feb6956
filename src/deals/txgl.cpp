#include "deals/txgl.h"

#include "deals/txglreport.h"
#include "shell/printing.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

namespace {

const Widths LayoutReminderList{hidden, 100, 100, 100, 100, 100, 320};

} // namespace

TtxglForm::TtxglForm(TvelmoraDMForm& dm, TtxxxForm& editor)
    : Dialog("txglForm", "提醒管理")
    , m_list(dm.ADOQ_txgl)
{
    const auto query = [this] { m_bar->query(m_list); };
    const auto print = [this] { PrintListReport(TtxglreportForm(), m_list); };
    m_bar = &periodBar(
        {PeriodBar::Span::Today, PeriodBar::Over::Dates},
        {
            searchBox("Edit1", "提醒对象：", {"提醒对象", "联系方式", "提醒内容"}, query).labelNamed("Label1"),
            button("BitBtn1", "查询", query),
        });
    setBody(
        {
            editor.toolBarFor(m_list, {toolButton("SpeedButton5", "打印", print), exitButton("SpeedButton6")}),
            m_bar,
            editor.gridFor(m_list, LayoutReminderList),
        },
        QSize(876, 560));

    on(editor, &RowEditor::saved, *this, [this] { m_bar->reload(m_list); });
}

void TtxglForm::present()
{
    fields().reset();
    m_bar->query(m_list);
    showModal();
}

} // namespace velmora
