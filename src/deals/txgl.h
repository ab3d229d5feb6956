#pragma once

#include "deals/txxx.h"
#include "property/periodlistwindow.h"

namespace velmora {

/// The reminders of a period. They are listed and printed, and never announced.
class TtxglForm : public PeriodListWindow {
public:
    TtxglForm(TvelmoraDMForm& dm, TtxxxForm& editor);
};

} // namespace velmora
