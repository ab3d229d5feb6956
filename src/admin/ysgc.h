#pragma once

#include "ui/progress.h"

namespace velmora {

/// Asks the user to wait while the data file is being backed up, restored, compacted or cleared.
class TysgcForm : public ui::ProgressWindow {
public:
    TysgcForm()
        : ProgressWindow("ysgcForm")
    {
    }
};

} // namespace velmora
