#pragma once

#include <QString>

#include <array>

namespace velmora {

/// The counts of rooms, halls, bathrooms and balconies, which 户型结构 holds as "3室2厅1卫1阳".
using RoomCounts = std::array<QString, 4>;

inline constexpr QStringView roomUnits = u"室厅卫阳";

/// A count whose unit is missing is empty.
RoomCounts SplitRoomLayout(QStringView layout);
QString joinRoomLayout(const RoomCounts& counts);

} // namespace velmora
