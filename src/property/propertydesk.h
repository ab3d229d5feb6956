#pragma once

#include "property/followupdesk.h"
#include "property/zsfcx.h"
#include "shell/values.h"

namespace velmora {

/// The follow-up desk of properties, with the list of deal states and the advanced search.
class PropertyDesk : public FollowUpDesk {
public:
    /// Which of the two such desks it is.
    struct Role {
        db::Dataset& list;
        TfygjxxForm::Caller caller;
        TzsfcxForm::Mode searchMode;
        QWidget* tools = nullptr;
    };

    PropertyDesk(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, TzsfcxForm& search, const Role& role);

private:
    void DealStateFilter(db::Dataset& list);

    ui::ChoiceBox* m_dealState = nullptr;
};

} // namespace velmora
