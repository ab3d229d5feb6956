#pragma once

#include "property/followupdesk.h"
#include "property/followupquery.h"

namespace velmora {

/// What the follow-up windows of properties and of customers share: a desk on one tab, a query on the other.
class FollowUpWindow : public ui::Dialog {
public:
    void present();

protected:
    /// Takes the desk over.
    FollowUpWindow(const QString& name, TvelmoraDMForm& dm, const Subject& subject, FollowUpDesk* desk);

private:
    FollowUpDesk* m_desk;
    FollowUpQuery* m_query;
};

} // namespace velmora
