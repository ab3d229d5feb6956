#pragma once

#include "property/followupquery.h"
#include "ui/dialog.h"

namespace velmora {

/// All follow-ups of a period: those of properties on one tab, those of customers on the other. It only reads.
class TgjcxForm : public ui::Dialog {
public:
    explicit TgjcxForm(TvelmoraDMForm& dm);

    /// On the tab that was in front last time.
    void present();

private:
    FollowUpQuery* m_ofProperties;
    FollowUpQuery* m_ofCustomers;
};

} // namespace velmora
