#pragma once

#include "customer/ldtx.h"
#include "property/periodlistwindow.h"

namespace velmora {

/// The log of incoming calls.
class TldjlForm : public PeriodListWindow {
public:
    TldjlForm(TvelmoraDMForm& dm, TldtxForm& editor);

private:
    void showKind();

    ui::ChoiceBox* m_kind = nullptr;
};

} // namespace velmora
