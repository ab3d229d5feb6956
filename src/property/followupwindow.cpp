/*
 * Puts a desk for single records and a query over a period on two tabs of one modal window, and
 * brings both up to date each time it is presented.
 */
#include "property/followupwindow.h"

namespace velmora {

using namespace ui;

// The desk is made by the derived class and becomes a tab here. The query has no searchLabel,
// which therefore stays empty.
FollowUpWindow::FollowUpWindow(const QString& name, TvelmoraDMForm& dm, const Subject& subject, FollowUpDesk* desk)
    : Dialog(name, subject.noun + "跟进")
    , m_desk(desk)
    , m_query(new FollowUpQuery(dm, subject,
                                {
                                    .period = {PeriodBar::Span::Today, PeriodBar::Over::Moments},
                                    .searchBox = "Edit26",
                                    .searchButton = "SpeedButton12",
                                    .printButton = "SpeedButton1",
                                    .rentBox = "CheckBox8",
                                    .saleBox = "CheckBox9",
                                    .grid = "DBGrid3",
                                    .LayoutFollowUpQuery = {100, 150, 100, 100, 450},
                                }))
{
    setBody({tabs("PageControl1", {{"TabSheet1", "跟进管理", m_desk}, {"TabSheet2", "跟进查询", m_query}})}, listSize);
}

// Prepares the window from scratch at each call. The inputs are reset before the query, because
// that asks for the period and the text its bar shows at that moment. Showing the window comes
// last, when both tabs are filled.
void FollowUpWindow::present()
{
    fields().reset();
    m_desk->open();
    m_query->QueryFollowUps();
    showFirstTabs();
    showModal();
}

} // namespace velmora
