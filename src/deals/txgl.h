#pragma once

#include "deals/txxx.h"
#include "ui/periodbar.h"

namespace velmora {

/// The reminders of a period. They are listed and printed, and never announced.
class TtxglForm : public ui::Dialog {
public:
    TtxglForm(TvelmoraDMForm& dm, TtxxxForm& editor);

    void present();

private:
    db::Dataset& m_list;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
