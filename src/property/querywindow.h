#pragma once

#include "property/detailpanel.h"
#include "report/layout.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/periodbar.h"

namespace velmora {

/// What the query windows of properties and of customers share: the records registered in a period, narrowed by
/// source, state, kind of deal and consultant. It only reads.
class QueryWindow : public ui::Dialog {
public:
    void present();

protected:
    struct Setup {
        QString name;
        QString caption;
        const DetailPanel::Terms& detail;
        db::Dataset& list;
        ui::Widths widths; ///< The last two are the telephone and the place, which are confidential.
        QString sourceColumn;
        QString stateTable;
        report::Table report;
    };

    QueryWindow(TvelmoraDMForm& dm, const Rights& rights, Setup setup);

private:
    void query();
    void showSelection();

    const Rights& m_rights;
    Setup m_setup;
    DetailPanel m_detail;
    ui::PeriodBar* m_bar = nullptr;
    ui::Grid* m_grid = nullptr;
};

} // namespace velmora
