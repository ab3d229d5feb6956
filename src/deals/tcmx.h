#pragma once

#include "deals/propertytabs.h"
#include "ui/dialog.h"
#include "ui/periodbar.h"

namespace velmora {

/// The shares recorded in a period, and the property of one. It only reads.
class TtcmxForm : public ui::Dialog {
public:
    TtcmxForm(TvelmoraDMForm& dm, const Rights& rights);

    void present();

private:
    void query();

    db::Dataset& m_list;
    PropertyTabs m_tabs;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
