/*
 * Configures the general query window for properties; all behaviour comes from QueryWindow.
 */
#pragma once

#include "property/fyxxreport.h"
#include "property/querywindow.h"

namespace velmora {

/// The property query window.
class TfycxForm : public QueryWindow {
public:
    // Only passes a setup on to the base. The widths carry no column names and go by position, so
    // a column added to or moved within ADOQ_fycx needs the same change here.
    TfycxForm(TvelmoraDMForm& dm, const Rights& rights)
        : QueryWindow(dm, rights,
                      {
                          .name = "fycxForm",
                          .caption = "房源查询",
                          .detail = propertyDetail,
                          .list = dm.ADOQ_fycx,
                          .widths = {100, 70, 65, 65, 65, 70, 90, 65, 65, 65, 65, 65, 65, 80, 65, 65, 120, 80, 120},
                          .sourceColumn = "房产来源",
                          .stateTable = "房源状态",
                          .report = TfyxxreportForm(),
                      })
    {
    }
};

} // namespace velmora
