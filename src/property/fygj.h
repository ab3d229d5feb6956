/*
 * Sets up the shared follow-up window for properties by giving it a property desk.
 */
#pragma once

#include "property/followupwindow.h"
#include "property/propertydesk.h"

namespace velmora {

/// The property follow-up window.
class TfygjForm : public FollowUpWindow {
public:
    // The base takes over the new desk. The caller value marks the editor's saves as this desk's
    // own, so that it reloads after them.
    TfygjForm(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, TzsfcxForm& search)
        : FollowUpWindow(
            "fygjForm", dm, properties,
            new PropertyDesk(dm, rights, editor, search,
                             {dm.ADODS_fygjgl, TfygjxxForm::Caller::PropertyFollowUps, TzsfcxForm::Mode::FollowUps}))
    {
    }
};

} // namespace velmora
