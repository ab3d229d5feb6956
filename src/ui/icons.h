#pragma once

#include <QIcon>

namespace velmora::ui {

/// The picture that goes with a caption or a hint: the same words have the same picture in every window.
QIcon iconFor(const QString& caption);

} // namespace velmora::ui
