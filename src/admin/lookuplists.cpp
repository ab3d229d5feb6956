#include "admin/lookuplists.h"

#include "ui/guard.h"
#include "ui/lists.h"

namespace velmora {

namespace {

void keepName(const LookupList& list, const QString& name, const QString& change)
{
    if (std::ranges::any_of(list.fixed, [&name](const char* value) { return value && name == QString(value); }))
        ui::stopWithError("“" + name + "”是系统固定使用的参数，不能" + change + "！\n程序按这个名称登记和识别记录。");
}

} // namespace

void LookupList::keepFixed(const TvelmoraDMForm& dm, const QString& change) const
{
    keepName(*this, ui::currentOrStop(dm.*dataset).text("名称"), change);
}

void LookupList::keepFixedUnique(const QString& name) const
{
    keepName(*this, name, "重复");
}

} // namespace velmora
