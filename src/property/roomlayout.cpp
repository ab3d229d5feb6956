/*
 * Splits a room layout text into its four counts and joins them again, both in the order of
 * roomUnits.
 */
#include "property/roomlayout.h"

namespace velmora {

RoomCounts SplitRoomLayout(QStringView layout)
{
    RoomCounts counts;
    for (int kind = 0; kind < roomUnits.size(); ++kind) {
        // "3室1卫" gives "3" and leaves "1卫"; 厅 is not found, so its count stays empty and the
        // remaining text is kept for 卫.
        if (const qsizetype unit = layout.indexOf(roomUnits[kind]); unit >= 0) {
            counts[kind] = layout.first(unit).toString();
            layout = layout.sliced(unit + 1);
        }
    }
    return counts;
}

QString joinRoomLayout(const RoomCounts& counts)
{
    QString layout;
    for (int kind = 0; kind < roomUnits.size(); ++kind)
        layout += counts[kind] + roomUnits[kind];
    return layout;
}

} // namespace velmora
