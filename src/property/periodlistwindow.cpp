/*
 * Arranges a row editor's tool bar and grid around a period bar, all on one dataset. A derived
 * window has to call setUp before it is presented: m_bar is null until then, and both query and
 * reload go through it.
 */
#include "property/periodlistwindow.h"

namespace velmora {

using namespace ui;

PeriodListWindow::PeriodListWindow(const QString& name, const QString& caption, RowEditor& editor, db::Dataset& list)
    : Dialog(name, caption)
    , m_editor(editor)
    , m_list(list)
{
}

void PeriodListWindow::setUp(PeriodBar& bar, const Handler& print, const Widths& widths, QSize size)
{
    m_bar = &bar;
    setBody(
        {
            m_editor.toolBarFor(m_list, {toolButton("SpeedButton5", "打印", print), exitButton("SpeedButton6")}),
            m_bar,
            m_editor.gridFor(m_list, widths),
        },
        size);
    on(m_editor, &RowEditor::saved, *this, [this] { m_bar->reload(m_list); });
}

void PeriodListWindow::present()
{
    // Puts the inputs back first, because the query reads the period from them.
    fields().reset();
    query();
    showModal();
}

} // namespace velmora
