#pragma once

#include "customer/ldtx.h"
#include "ui/periodbar.h"

namespace velmora {

/// The log of incoming calls.
class TldjlForm : public ui::Dialog {
public:
    TldjlForm(TvelmoraDMForm& dm, TldtxForm& editor);

    void present();

private:
    void showKind();

    db::Dataset& m_list;
    ui::PeriodBar* m_bar = nullptr;
    ui::ChoiceBox* m_kind = nullptr;
};

} // namespace velmora
