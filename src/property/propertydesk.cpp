/*
 * Extends the follow-up desk with a choice of deal state and a button that opens the advanced
 * search. Both narrow the same list and then call showSelection(), since the record shown may have
 * dropped out of it.
 */
#include "property/propertydesk.h"

#include "shell/lists.h"

namespace velmora {

using namespace ui;

PropertyDesk::PropertyDesk(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, TzsfcxForm& search,
                           const Role& role)
    : FollowUpDesk(dm, rights, editor,
                   {propertyDetail, {role.list, PropertyListQuery, LayoutPropertyList}, role.caller})
{
    m_dealState = &choice("ComboBox1", "签约状态").wide(100).offers({"所有房源", "未签约", "已签约"});
    // The role is copied into the handler, which outlives the constructor's argument; its list is
    // a reference, so the copy still means the same dataset.
    m_dealState->onChoice([this, role] { DealStateFilter(role.list); });
    setUp(
        {
            .name = "Panel2",
            .searchCaption = "房源查询",
            .searchButton = "SpeedButton7",
            .before = {m_dealState, gap()},
            .after = {flatButton("SpeedButton13", "高级查询",
                                 [&search, role] { search.PreparePropertyQuery(role.searchMode); })},
        },
        role.tools);
    search.afterSearch(role.list, [this] { showSelection(); });
}

void PropertyDesk::DealStateFilter(db::Dataset& list)
{
    // In the order of the choices offered: index 1, "未签约", keeps the properties on offer. An index
    // outside the list, such as -1 for no choice, gives an empty filter as "所有房源" does.
    const QList<db::Filter> filters{
        {}, db::equals("当前状态", onOffer), db::equals("当前状态", properties.terms.dealtState)};
    list.setFilter(filters.value(m_dealState->currentIndex()));
    filterBar().clearSearch();
    showSelection();
}

} // namespace velmora
