/*
 * Builds the two controls of a quick search, which share one handler; the box also turns its typed
 * text into a filter over the given columns.
 */
#include "ui/search.h"

#include "ui/buttons.h"

namespace velmora::ui {

TextBox& searchBox(const QString& name, const QString& caption, const QStringList& columns, const Handler& search)
{
    return text(name, caption)
        .wide(160)
        .withInputMethod()
        .onEnterKey(search)
        .narrows([columns](const db::Value& typed) { return db::QuickSearchFilter(columns, typed.text()); });
}

QWidget& searchButton(const QString& name, const Handler& search)
{
    return pictureButton(name, "快速查询", search);
}

} // namespace velmora::ui
