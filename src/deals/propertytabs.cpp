/*
 * Places three tabs of property data under a grid and refills them from the current row of the
 * list. A click in the grid does this through the handler set in under(); after a new query the
 * owner of the list has to call showSelection() itself.
 */
#include "deals/propertytabs.h"

#include "property/followups.h"

#include <QTabWidget>

namespace velmora {

using namespace ui;

PropertyTabs::PropertyTabs(TvelmoraDMForm& dm, const Rights& rights, const db::Dataset& list)
    : m_dm(dm)
    , m_list(list)
    , m_detail(dm, rights, propertyDetail, {"CheckBox3", "CheckBox4"})
{
}

Item PropertyTabs::under(Grid& grid)
{
    QTabWidget& below = tabs("PageControl1", {
                                                 m_detail.detailPage("TabSheet1"),
                                                 m_detail.confidentialPage("TabSheet2"),
                                                 {"TabSheet3", "房源跟进信息", followUpGrid(m_dm, properties)},
                                             });
    return splitter("Splitter1", grid.onClick([this] { showSelection(); }), below, detailHeight);
}

void PropertyTabs::showSelection()
{
    showWithFollowUps(m_dm, m_detail, m_list);
}

} // namespace velmora
