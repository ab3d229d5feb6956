#include "admin/lookuplists.h"

#include "ui/guard.h"
#include "ui/lists.h"

namespace velmora {

namespace {

bool isFixed(const LookupList& list, const QString& name)
{
    return std::ranges::any_of(list.fixed, [&name](const char* value) { return value && name == QString(value); });
}

[[noreturn]] void refuse(const QString& name, const QString& change)
{
    ui::stopWithError("“" + name + "”是系统固定使用的参数，不能" + change + "！\n程序按这个名称登记和识别记录。");
}

/// How many stored rows of the list hold the name now; another program, or an older data file, may have left it
/// missing or twice.
int holdersOf(TvelmoraDMForm& dm, const LookupList& list, const QString& name)
{
    return dm.ADOQ_change.read("select 1 from [" + QString(list.table) + "] where [名称]=:mc", {{"mc", name}}).size();
}

} // namespace

void LookupList::keepFixed(TvelmoraDMForm& dm, const QString& change) const
{
    const QString name = ui::currentOrStop(dm.*dataset).text("名称");
    if (isFixed(*this, name) && holdersOf(dm, *this, name) < 2)
        refuse(name, change);
}

void LookupList::keepFixedUnique(TvelmoraDMForm& dm, const QString& name, bool renaming) const
{
    if (!isFixed(*this, name))
        return;
    if (renaming && ui::currentOrStop(dm.*dataset).text("名称") == name)
        return;
    if (holdersOf(dm, *this, name) > 0)
        refuse(name, "重复");
}

} // namespace velmora
