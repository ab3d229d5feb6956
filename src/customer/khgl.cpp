/*
 * Sets up the shared management window for customers. The base class gets the queries, widths,
 * report and matching function as data, and the overridden methods in the header supply the
 * actions. A finished search leads back here to show the selection.
 */
#include "customer/khgl.h"

#include "customer/khxxreport.h"
#include "customer/matchproperties.h"
#include "customer/record.h"

namespace velmora {

namespace {

// These 14 columns pair by position with the 14 widths of LayoutCustomerList, so a column added or
// moved here needs the same change there.
constexpr auto shownColumns = "[客户编号],[当前状态],[客户姓名],[登记日期],[物业名称],[需求面积],[所处区域],[物业用途],"
                              "[物业类别],[房间数量],[装修程度],[置业顾问],[建成年份],[具体地址]";

const ui::Widths LayoutCustomerList{100, 65, 65, 70, 90, 65, 70, 65, 65, 65, 65, 65, 65, 150};
// The 16 widths belong to the columns of PropertyMatchQuery, in its order.
const ui::Widths LayoutPropertyMatchList{100, 65, 65, 65, 90, 65, 70, 90, 65, 65, 90, 65, 65, 65, 65, 150};

} // namespace

TkhglForm::TkhglForm(TvelmoraDMForm& dm, const Rights& rights, TkhxxForm& editor, TkhcxForm& search,
                     TfyxxForm& propertyEditor, TkhbmxxForm& viewer)
    : ManagementWindow(dm, rights, editor, viewer,
                       {
                           .name = "khglForm",
                           .detail = customerDetail,
                           .records = {dm.ADODS_khxx, customerListQuery(shownColumns), LayoutCustomerList},
                           .searchCaption = "输入客源信息查询",
                           .hasDealtBox = false,
                           .report = TkhxxreportForm(),
                           .matched = properties,
                           .matches = {dm.ADODS_khpp, PropertyMatchQuery, LayoutPropertyMatchList},
                           .match = MatchProperties,
                       })
    , m_dm(dm)
    , m_editor(editor)
    , m_search(search)
    , m_propertyEditor(propertyEditor)
{
    // The search dialog is shared with the follow-up window, which registers its own callback for
    // ADODS_khgjgl; naming the dataset keeps the two apart.
    search.afterSearch(dm.ADODS_khxx, [this] { showSelection(); });
}

} // namespace velmora
