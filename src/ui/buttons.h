#pragma once

#include "ui/guard.h"
#include "ui/layout.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

/// Every button takes its picture from its caption (icons.h), and runs its handler under the guard. Tab reaches it,
/// and Space and Enter press it.
namespace velmora::ui {

QPushButton& button(const QString& name, const QString& caption, const Handler& handler);

/// Flat buttons: the picture above the caption, beside it, or alone with a hint.
QToolButton& toolButton(const QString& name, const QString& caption, const Handler& handler);
QToolButton& flatButton(const QString& name, const QString& caption, const Handler& handler);
QToolButton& pictureButton(const QString& name, const QString& hint, const Handler& handler);

/// The row of tool buttons at the top of a window.
QWidget& toolBar(const QString& name, const Items& buttons);

/// A tool bar with a filter bar beside it, which leaves the height to the list.
Item topBars(QWidget& tools, QWidget& filters);

/// The row of buttons at the bottom of a dialog.
Item buttonRow(Items buttons);

/// A menu item. Without a caption it is a separator.
QAction& menuItem(QObject& owner, const QString& name, const QString& caption, const Handler& handler = {});

} // namespace velmora::ui
