#pragma once

#include "ui/dialog.h"

namespace velmora {

/// Who holds the rights to the program, and how to reach them.
class TbqxxForm : public ui::Dialog {
public:
    TbqxxForm();
};

} // namespace velmora
