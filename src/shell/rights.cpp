#include "shell/rights.h"

#include "ui/guard.h"

namespace velmora {

Rights::Rights(TvelmoraDMForm& dm)
    : m_dm(dm)
{
}

bool Rights::holds(const QString& function) const
{
    if (OperatorName == superUser)
        return true;
    m_dm.ADOQ_findgzqx.open({{"czry", OperatorName}, {"gnmc", function}});
    const auto right = m_dm.ADOQ_findgzqx.current();
    return !right || right->isNull("操作权限") || right->flag("操作权限");
}

void Rights::CheckRight(const QString& function) const
{
    if (!holds(function))
        ui::stopWithError("对不起，您无权进行" + function + (function == "操作权限" ? "设置！" : "操作！"));
}

} // namespace velmora
