#pragma once

#include "customer/khcx.h"
#include "property/followupwindow.h"

namespace velmora {

/// The customer follow-up window.
class TkhgjForm : public FollowUpWindow {
public:
    TkhgjForm(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, TkhcxForm& search);
};

} // namespace velmora
