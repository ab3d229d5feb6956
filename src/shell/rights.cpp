#include "shell/rights.h"

#include "shell/operators.h"
#include "ui/guard.h"

namespace velmora {

Rights::Rights(TvelmoraDMForm& dm)
    : m_dm(dm)
{
}

std::optional<bool> Rights::right(const QString& function) const
{
    // The super user reads nothing: he must reach 数据恢复 even where the data file can no longer be read.
    if (OperatorName == superUser)
        return true;
    m_dm.ADOQ_findgzqx.open({{"czry", OperatorName}, {"gnmc", function}});
    const auto right = m_dm.ADOQ_findgzqx.current();
    if (!right)
        return std::nullopt;
    return right->isNull("操作权限") || right->flag("操作权限");
}

bool Rights::holds(const QString& function) const
{
    return right(function).value_or(false);
}

void Rights::CheckRight(const QString& function) const
{
    const auto held = right(function);
    if (!held)
        refuseFormerOperator(OperatorName);
    if (!*held)
        ui::stopWithError("对不起，您无权进行" + function + (function == "操作权限" ? "设置！" : "操作！"));
}

} // namespace velmora
