#pragma once

#include "ui/fields.h"

namespace velmora::ui {

/// The box of a quick search: its text narrows to the rows in which one of the columns contains it.
/// Enter in the box runs `search`.
TextBox& searchBox(const QString& name, const QString& caption, const QStringList& columns, const Handler& search);

/// The magnifier beside it.
QWidget& searchButton(const QString& name, const Handler& search);

} // namespace velmora::ui
