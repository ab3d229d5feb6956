/*
 * Counts the agency's business in the way picked in a tree, and shows the result as a grid and as
 * bars. A click goes through choose() to RunStatistic(), which looks up the statistic by
 * FCurrentItem, queries it over the bar's period and hands the list to the grid and the chart.
 * FCurrentItem must therefore hold a caption of the table before each run.
 */
#include "deals/zhtj.h"

#include "deals/barchart.h"

#include <QGroupBox>
#include <QScopeGuard>

namespace velmora {

using namespace ui;

namespace {

using DM = TvelmoraDMForm;

// The caption is the key for finding a statistic, so it must be unique across all groups. The
// entries of one group must stand together, and the first entry is the one shown when the window
// opens.
const QList<Statistic> statistics{
    {"按房源统计", "房屋来源", &DM::ADOQ_fwlytj},   {"按房源统计", "房源状态", &DM::ADOQ_fyzttj},
    {"按房源统计", "物业用途", &DM::ADOQ_wyyttj},   {"按房源统计", "物业类别", &DM::ADOQ_wylbtj},
    {"按房源统计", "所处区域", &DM::ADOQ_scqytj},   {"按房源统计", "出租出售", &DM::ADOQ_czcstj},
    {"按客源统计", "客户来源", &DM::ADOQ_khlytj},   {"按客源统计", "客户状态", &DM::ADOQ_khzttj},
    {"按客源统计", "需求用途", &DM::ADOQ_xqyttj},   {"按客源统计", "需求类别", &DM::ADOQ_xqlbtj},
    {"按客源统计", "需求区域", &DM::ADOQ_xqqytj},   {"按客源统计", "求租求购", &DM::ADOQ_qzqgtj},
    {"按员工统计", "房源数量", &DM::ADOQ_fysltj},   {"按员工统计", "客源数量", &DM::ADOQ_kysltj},
    {"按员工统计", "成交数量", &DM::ADOQ_cjsltj},   {"按时间统计", "日增房源", &DM::ADOQ_rzfytj},
    {"按时间统计", "月增房源", &DM::ADOQ_yzfytj},   {"按时间统计", "日增客源", &DM::ADOQ_rzkytj},
    {"按时间统计", "月增客源", &DM::ADOQ_yzkytj},   {"按营业额统计", "日营业额", &DM::ADOQ_ryyetj},
    {"按营业额统计", "月营业额", &DM::ADOQ_yyyetj},
};

// Starts a group wherever the group name differs from the one before, so the 21 statistics give
// five groups.
QList<Tree::Group> treeOfStatistics()
{
    QList<Tree::Group> groups;
    for (const Statistic& statistic : statistics) {
        if (groups.isEmpty() || groups.last().caption != statistic.group)
            groups << Tree::Group{statistic.group, {}};
        groups.last().entries << statistic.caption;
    }
    return groups;
}

// Three columns take 516 and two take 520, so the grid is about as wide either way.
Widths LayoutStatisticGrid(const db::Dataset& list)
{
    return list.columnCount() == 3 ? Widths{172, 172, 172} : Widths{260, 260};
}

// Of three columns, the middle one appears only in the grid.
QList<BarChart::Bar> barsOf(const db::Dataset& list)
{
    QList<BarChart::Bar> bars;
    for (const db::Record& row : list.rows())
        bars << BarChart::Bar{row.text(list.columns().first().name()), row.number(list.columns().last().name())};
    return bars;
}

} // namespace

const QList<Statistic>& Statistics()
{
    return statistics;
}

TzhtjForm::TzhtjForm(TvelmoraDMForm& dm)
    : Dialog("zhtjForm", "综合统计")
    , m_dm(dm)
    , m_tree(new Tree("TreeView1", 160, [this](const Tree::Node& node) { choose(node); }))
    , m_chart(new BarChart("DBChart1"))
{
    const Item results = column({
        periodBar({PeriodBar::Span::Last30Days, PeriodBar::Over::Dates},
                  {button("BitBtn1", "统计", [this] { RunStatistic(); })})
            .bindTo(m_bar),
        splitter("Splitter1", grid("DBGrid1", dm.ADOQ_fwlytj, {}).bindTo(m_grid), m_chart, 300),
    });
    setBody({row({group("GroupBox1", "综合统计", m_tree), grow(group("GroupBox2", "统计信息", results))})},
            QSize(1040, listSize.height()));
    allowMaximizing();

    on(*this, &QDialog::finished, [this] { m_chart->clear(); });
}

void TzhtjForm::present()
{
    fields().reset();
    FCurrentItem = statistics.first().caption;
    m_tree->setGroups(treeOfStatistics());
    m_tree->select(FCurrentItem);
    RunStatistic();
    showModal();
}

void TzhtjForm::choose(const Tree::Node& node)
{
    if (node.isGroup)
        return;
    // A period that is refused leaves the statistic that is shown, and its node, as they were.
    const QString shown = std::exchange(FCurrentItem, node.caption);
    // RunStatistic() reads FCurrentItem, so the new caption is set before it is known whether the
    // query succeeds. If it throws, the guard puts back both the caption and the selected node.
    auto keepShown = qScopeGuard([&] {
        FCurrentItem = shown;
        m_tree->select(shown);
    });
    RunStatistic();
    keepShown.dismiss();
}

void TzhtjForm::RunStatistic()
{
    db::Dataset& list = m_dm.*std::ranges::find(statistics, FCurrentItem, &Statistic::caption)->query;
    // Comes before any change to the grid or the chart, so that an exception here leaves both as
    // they are.
    m_bar->query(list);
    // Running the same statistic again must not close the list that has just been queried.
    if (&m_grid->list() != &list)
        m_grid->list().close();
    m_chart->clear();
    m_grid->setList(list, LayoutStatisticGrid(list));
    m_chart->showBars(FCurrentItem, barsOf(list));
}

} // namespace velmora
