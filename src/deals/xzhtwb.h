#pragma once

#include "os/folders.h"
#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

/// Opens contract templates, and tells where the signed document belongs.
class TxzhtwbForm : public ui::Dialog {
public:
    TxzhtwbForm(TvelmoraDMForm& dm, const os::ProgramFolder& folder);

    void present();

private:
    db::Dataset& m_list;
};

} // namespace velmora
