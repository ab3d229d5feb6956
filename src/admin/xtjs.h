#pragma once

#include "ui/dialog.h"

namespace velmora {

/// What the program is for, in one paragraph.
class TxtjsForm : public ui::Dialog {
public:
    TxtjsForm();
};

} // namespace velmora
