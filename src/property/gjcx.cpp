/*
 * Puts two follow-up lists of the same class on two tabs; they differ in their subject and in the
 * names of their widgets. Each has its own period, search and grid, and both are queried at every
 * opening.
 */
#include "property/gjcx.h"

namespace velmora {

using namespace ui;

namespace {

const Widths widths{100, 130, 100, 100, 400};

const FollowUpQuery::Setup propertyTab{
    .period = {PeriodBar::Span::Last30Days, PeriodBar::Over::Moments},
    .searchBox = "Edit1",
    .searchLabel = "Label30",
    .searchButton = "SpeedButton1",
    .rentBox = "CheckBox1",
    .saleBox = "CheckBox2",
    .grid = "DBGrid1",
    .LayoutFollowUpQuery = widths,
};

// The first tab leaves the names inside its period bar at their defaults. This one has to spell
// them out, or two bars in one dialog would use the same names.
const FollowUpQuery::Setup customerTab{
    .period = {.span = PeriodBar::Span::Last30Days,
               .over = PeriodBar::Over::Moments,
               .boxes = {"DateEdit3", "DateEdit4"},
               .labels = {"Label1", "Label2"},
               .panel = "Panel11"},
    .searchBox = "Edit2",
    .searchLabel = "Label3",
    .searchButton = "SpeedButton2",
    .rentBox = "CheckBox3",
    .saleBox = "CheckBox4",
    .grid = "DBGrid2",
    .LayoutFollowUpQuery = widths,
};

} // namespace

TgjcxForm::TgjcxForm(TvelmoraDMForm& dm)
    : Dialog("gjcxForm", "跟进查询")
    , m_ofProperties(new FollowUpQuery(dm, properties, propertyTab))
    , m_ofCustomers(new FollowUpQuery(dm, customers, customerTab))
{
    setBody({tabs("PageControl1",
                  {{"TabSheet1", "房源跟进查询", m_ofProperties}, {"TabSheet2", "客户跟进查询", m_ofCustomers}})},
            QSize(960, 580));
}

void TgjcxForm::present()
{
    // The reset precedes the queries because they read these inputs; the other way round, the
    // lists would still show the period and search of the last visit.
    fields().reset();
    m_ofProperties->QueryFollowUps();
    m_ofCustomers->QueryFollowUps();
    showModal();
}

} // namespace velmora
