#pragma once

#include "deals/contractlist.h"
#include "ui/dialog.h"

namespace velmora {

/// The contracts of a period, and the property of one. It only reads.
class TqycxForm : public ui::Dialog {
public:
    TqycxForm(TvelmoraDMForm& dm, const Rights& rights, const os::ProgramFolder& folder);

    void present();

private:
    PropertyTabs m_tabs;
    ContractList* m_contracts;
};

} // namespace velmora
