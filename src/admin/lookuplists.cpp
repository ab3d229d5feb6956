#include "admin/lookuplists.h"

#include "ui/guard.h"
#include "ui/lists.h"

namespace velmora {

void LookupList::keepFixed(const TvelmoraDMForm& dm, const QString& change) const
{
    const QString name = ui::currentOrStop(dm.*dataset).text("名称");
    if (std::ranges::any_of(fixed, [&name](const char* value) { return value && name == QString(value); }))
        ui::stopWithError("“" + name + "”是系统固定使用的参数，不能" + change + "！\n程序按这个名称登记和识别记录。");
}

} // namespace velmora
