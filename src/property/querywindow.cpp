/*
 * Builds a modal window that queries one list by period and criteria and shows the selected
 * record's details below the grid. What differs between its uses comes in through Setup: texts,
 * list, column widths and report. Opening the window, pressing the button and searching by
 * consultant all end in query(), which refills the list, lays the grid out again and refreshes the
 * details.
 */
#include "property/querywindow.h"

#include "shell/printing.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

// The base takes the name and caption before the setup is moved from, and the detail panel reads
// m_setup, so m_setup has to stay declared ahead of m_detail.
QueryWindow::QueryWindow(TvelmoraDMForm& dm, const Rights& rights, Setup setup)
    : Dialog(setup.name, setup.caption)
    , m_rights(rights)
    , m_setup(std::move(setup))
    , m_detail(dm, rights, m_setup.detail, {"CheckBox1", "CheckBox2"})
{
    const auto runQuery = [this] { query(); };
    const auto lookup = [&](const QString& name, const QString& caption, const QString& table) -> ChoiceBox& {
        return choice(name, caption).wide(100).FillLookupCombo({dm.ADODS_list, table, everything});
    };
    const FilterBar::Terms& terms = m_setup.detail.subject.terms;

    // The sale and rent flags offered in ComboBox3 double as the names of yes/no columns, so the
    // chosen text goes straight into db::isSet().
    m_bar = &periodBar({PeriodBar::Span::Last30Days, PeriodBar::Over::Dates, "时间范围"},
                       {
                           lookup("ComboBox1", m_setup.sourceColumn, "房屋来源")
                               .labelNamed("Label30")
                               .narrows(db::equals, m_setup.sourceColumn),
                           lookup("ComboBox2", m_setup.stateTable, m_setup.stateTable)
                               .labelNamed("Label1")
                               .narrows(db::equals, "当前状态"),
                           choice("ComboBox3", "租售状态")
                               .labelNamed("Label2")
                               .wide(70)
                               .offers({everything, terms.saleFlag, terms.rentFlag})
                               .narrows([](const db::Value& flag) { return db::isSet(flag.text()); }),
                           searchBox("Edit1", "员工姓名", {"置业顾问"}, runQuery).labelNamed("Label3").wide(100),
                           button("BitBtn1", "查询", runQuery),
                       });
    m_grid = &grid("DBGrid1", m_setup.list, {}).onClick([this] { showSelection(); });
    QTabWidget& below
        = tabs("PageControl1", {m_detail.detailPage("TabSheet1"), m_detail.confidentialPage("TabSheet2")});
    setBody(
        {
            toolBar("Panel1",
                    {toolButton("SpeedButton2", "打印", [this] { PrintListReport(m_setup.report, m_setup.list); }),
                     exitButton("SpeedButton3")}),
            m_bar,
            splitter("Splitter1", m_grid, below, detailHeight),
        },
        listSize);
}

void QueryWindow::present()
{
    // The reset comes before the query, so that each opening starts from the default criteria and
    // not from those left by the last one.
    fields().reset();
    query();
    showFirstTabs();
    showModal();
}

void QueryWindow::query()
{
    // A period that is refused leaves the list and the details as they were.
    m_bar->query(m_setup.list);
    // The two confidential columns come last in the widths, so cutting the tail hides them: of
    // seven widths, a user without the right gets the first five. A setup must therefore list at
    // least two, with these at the end.
    const int withheld = m_rights.holds(confidentialData) ? 0 : 2;
    m_grid->LayoutGrid(m_setup.widths.first(m_setup.widths.size() - withheld));
    showSelection();
}

void QueryWindow::showSelection()
{
    // Clearing first leaves the details blank when the query found nothing.
    m_detail.clear();
    if (!m_setup.list.isEmpty())
        m_detail.show(m_setup.list);
}

} // namespace velmora
