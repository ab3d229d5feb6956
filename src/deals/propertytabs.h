#pragma once

#include "property/detailpanel.h"
#include "ui/grid.h"

namespace velmora {

/// The three tabs under a list of contracts or shares: the details, the confidential data and the follow-ups of the
/// property that a row names.
class PropertyTabs {
public:
    PropertyTabs(TvelmoraDMForm& dm, const Rights& rights, const db::Dataset& list);

    /// The grid of that list, with the tabs under it. They follow its clicks.
    ui::Item under(ui::Grid& grid);
    /// Fills the tabs for the current row. They are empty if there is none, or its property has been deleted.
    void showSelection();

private:
    TvelmoraDMForm& m_dm;
    const db::Dataset& m_list;
    DetailPanel m_detail;
};

} // namespace velmora
