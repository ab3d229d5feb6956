/*
 * Configures the shared ManagementWindow for properties: the constructor hands over the two lists
 * with their queries and grid layouts, the report, and the function that finds matching customers.
 * Its one connection of its own ties the detailed search to the tabs.
 */
#include "property/fygl.h"

#include "property/fyxxreport.h"
#include "shell/lists.h"
#include "shell/matchcustomers.h"

namespace velmora {

TfyglForm::TfyglForm(TvelmoraDMForm& dm, const Rights& rights, TfyxxForm& editor, TzsfcxForm& search,
                     TkhbmxxForm& viewer)
    : ManagementWindow(dm, rights, editor, viewer,
                       {
                           .name = "fyglForm",
                           .detail = propertyDetail,
                           .records = {dm.ADODS_fyxx, PropertyListQuery, LayoutPropertyList},
                           .searchCaption = "输入房源信息查询",
                           .hasDealtBox = true,
                           .report = TfyxxreportForm(),
                           .matched = customers,
                           .matches = {dm.ADODS_fypp, CustomerMatchQuery, LayoutCustomerMatchList},
                           .match = MatchCustomers,
                       })
    , m_dm(dm)
    , m_editor(editor)
    , m_search(search)
{
    // The detailed search works on the list without passing through the filter bar, so the tabs
    // and the matches have to be filled again for the row that is then current.
    search.afterSearch(dm.ADODS_fyxx, [this] { showSelection(); });
}

} // namespace velmora
