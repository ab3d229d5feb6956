#pragma once

#include "property/searchdialog.h"
#include "shell/velmoraDM.h"

namespace velmora {

/// The advanced customer search. It keeps a customer whose own ranges lie inside those entered.
class TkhcxForm : public SearchDialog {
public:
    enum class Mode { Management, FollowUps };

    explicit TkhcxForm(TvelmoraDMForm& dm);

    void PrepareCustomerQuery(Mode mode);

private:
    db::Dataset& list() const override;

    TvelmoraDMForm& m_dm;
    Mode FQueryMode = Mode::Management;
};

} // namespace velmora
