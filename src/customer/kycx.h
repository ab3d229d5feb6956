/*
 * Sets up the shared query window for customers; all behaviour comes from the base class, and only
 * the data differs.
 */
#pragma once

#include "customer/khxxreport.h"
#include "customer/record.h"
#include "property/querywindow.h"

namespace velmora {

// One width for each of 17 columns, from left to right, so it depends on the column order of the
// list.
inline const ui::Widths LayoutCustomerQueryList{100, 70, 65, 65, 65, 90, 65, 70, 65, 65, 65, 65, 65, 65, 120, 80, 120};

/// The customer query window.
class TkycxForm : public QueryWindow {
public:
    // The source is given as a column of the customer row, but the state as a lookup table, the
    // same one that fills the state box of the customer editor.
    TkycxForm(TvelmoraDMForm& dm, const Rights& rights)
        : QueryWindow(dm, rights,
                      {
                          .name = "kycxForm",
                          .caption = "客源查询",
                          .detail = customerDetail,
                          .list = dm.ADOQ_khcx,
                          .widths = LayoutCustomerQueryList,
                          .sourceColumn = "客户来源",
                          .stateTable = "客户状态",
                          .report = TkhxxreportForm(),
                      })
    {
    }
};

} // namespace velmora
