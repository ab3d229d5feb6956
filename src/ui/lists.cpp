/*
 * Empties and closes the datasets of list windows and checks their current row. A check that fails
 * leaves through the exception of stop(), so callers have no result to test.
 */
#include "ui/lists.h"

#include "ui/guard.h"
#include "ui/messages.h"

namespace velmora::ui {

void EmptyGrid(db::Dataset& list)
{
    list.setFilter(db::equals("物业名称", noKey));
}

void EmptyGrid(db::Dataset& query, const QString& keyParameter)
{
    query.open({{keyParameter, noKey}});
}

db::Record currentOrStop(const db::Dataset& list)
{
    const auto record = list.current();
    if (!record)
        stop();
    return *record;
}

void askBeforeDeleting(const db::Dataset& list)
{
    if (list.isEmpty() || !confirm("删除后将不能恢复，确定删除吗？"))
        stop();
}

void ConfirmDelete(db::Dataset& list)
{
    // Does not return if the list is empty or the user declines.
    askBeforeDeleting(list);
    list.deleteCurrent();
}

void CloseListDatasets(const QList<db::Dataset*>& lists)
{
    for (db::Dataset* list : lists) {
        list->close();
        list->clearFilter();
    }
}

} // namespace velmora::ui
