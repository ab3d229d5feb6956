#pragma once

#include "property/followupdesk.h"
#include "property/zsfcx.h"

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

/// The 当前状态 of a property that is on offer, and the only one in which it can be signed.
inline constexpr auto onOffer = "正常状态";

} // namespace velmora
