#pragma once

#include "ui/picture.h"

namespace velmora {

inline constexpr auto programTitle = "澄川房产中介管理系统";

/// The program's picture, 500 by 228.
ui::PictureBox& banner(const QString& name);

} // namespace velmora
