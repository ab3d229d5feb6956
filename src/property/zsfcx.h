#pragma once

#include "property/searchdialog.h"
#include "shell/velmoraDM.h"

namespace velmora {

/// The advanced property search, for any of the four property lists.
class TzsfcxForm : public SearchDialog {
public:
    enum class Mode { Management, Desktop, Deals, FollowUps };

    explicit TzsfcxForm(TvelmoraDMForm& dm);

    void PreparePropertyQuery(Mode mode, const QString& caption = "房源查询", Kind kind = Kind::Rent);

private:
    db::Dataset& list() const override;

    TvelmoraDMForm& m_dm;
    Mode FQueryMode = Mode::Management;
};

} // namespace velmora
