#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"
#include "ui/periodbar.h"

namespace velmora {

/// Each employee's shares of a period added up, and the contracts of one employee.
class TtchzForm : public ui::Dialog {
public:
    explicit TtchzForm(TvelmoraDMForm& dm);

    /// Nothing is added up until the user asks.
    void present();

private:
    void rebuild();
    void showContracts();

    TvelmoraDMForm& m_dm;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
