#pragma once

#include "support/program.h"

#include <QTabBar>

/// For tests of windows with many inputs.
namespace velmora::test {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Not;
using testing::SizeIs;

/// What Window::fill() takes.
using Inputs = QList<std::pair<QString, QString>>;

/// The names from "Edit3" to "Edit25", say.
inline QStringList edits(int first, int last)
{
    QStringList names;
    for (int number = first; number <= last; ++number)
        names << "Edit" + QString::number(number);
    return names;
}

/// Presses Enter until the focus is on a button, and names the controls that had it on the way.
inline QString walkWithEnter(const Window& window)
{
    constexpr int longestWalk = 50;
    QStringList walk;
    while (walk.size() < longestWalk) {
        const QWidget* control = window.widget().focusWidget();
        walk << (qobject_cast<const QTabBar*>(control) ? control->parent() : control)->objectName();
        if (control->inherits("QPushButton"))
            break;
        window.press(Qt::Key_Return);
    }
    return walk.join(' ');
}

} // namespace velmora::test
