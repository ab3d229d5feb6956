/*
 * Fits customers into the shared follow-up window. CustomerDesk brings the customer list, its
 * quick search and the button for the detailed search, and the window is built around it.
 */
#include "customer/kygj.h"

#include "customer/record.h"

namespace velmora {

namespace {

// The 14 columns and 14 widths go together by position; change them as a pair.
Listing customerList(TvelmoraDMForm& dm)
{
    return {dm.ADODS_khgjgl,
            customerListQuery("[客户编号],[置业顾问],[客户姓名],[登记日期],[当前状态],[所处区域],[物业名称],[物业用途],"
                              "[物业类别],[房间数量],[需求面积],[装修程度],[建成年份],[具体地址]"),
            {100, 65, 65, 70, 65, 70, 90, 65, 65, 65, 65, 65, 65, 150}};
}

class CustomerDesk : public FollowUpDesk {
public:
    CustomerDesk(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, TkhcxForm& search)
        : FollowUpDesk(dm, rights, editor, {customerDetail, customerList(dm), TfygjxxForm::Caller::CustomerFollowUps})
    {
        // Captures the dialog by reference, so the dialog must outlive the desk. The mode makes it
        // search ADODS_khgjgl, the list shown here.
        const auto searchInDetail = [&search] { search.PrepareCustomerQuery(TkhcxForm::Mode::FollowUps); };
        setUp({
            .name = "Panel2",
            .searchCaption = "输入客源信息查询",
            .searchButton = "SpeedButton7",
            .after = {ui::flatButton("SpeedButton2", "高级查询", searchInDetail)},
        });
        // Registered for this window's dataset alone, so a search made for the management window
        // does not call it.
        search.afterSearch(dm.ADODS_khgjgl, [this] { showSelection(); });
    }
};

} // namespace

TkhgjForm::TkhgjForm(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, TkhcxForm& search)
    : FollowUpWindow("khgjForm", dm, customers, new CustomerDesk(dm, rights, editor, search))
{
}

} // namespace velmora
