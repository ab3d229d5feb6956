#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/periodbar.h"
#include "ui/tree.h"

namespace velmora {

class BarChart;

/// One of the fixed ways of counting: its place in the tree, and its query over :time1 and :time2.
/// The first column of its query names the bars, and the last gives their heights.
struct Statistic {
    QString group;
    QString caption;
    db::Dataset TvelmoraDMForm::*query;
};

const QList<Statistic>& Statistics();

/// The agency's business over a period, counted in one of the fixed ways: as rows, and as bars.
class TzhtjForm : public ui::Dialog {
public:
    explicit TzhtjForm(TvelmoraDMForm& dm);

    void present();

private:
    void choose(const ui::Tree::Node& node);
    void RunStatistic();

    TvelmoraDMForm& m_dm;
    QString FCurrentItem;
    ui::Tree* m_tree;
    BarChart* m_chart;
    ui::PeriodBar* m_bar = nullptr;
    ui::Grid* m_grid = nullptr;
};

} // namespace velmora
