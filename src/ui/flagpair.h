#pragma once

#include "ui/fields.h"

namespace velmora::ui {

/// Two check boxes that exclude each other, each standing for one condition on a list.
class FlagPair : public QWidget {
    Q_OBJECT

public:
    struct Box {
        QString name;
        QString caption;
        db::Filter condition;
    };

    FlagPair(const Box& first, const Box& second);

    /// The condition of the ticked box, if any.
    db::Filter condition() const;

    /// Ticks the box of that position, 0 or 1, as a click would.
    void tick(int position);

signals:
    void clicked();

private:
    void settle(int clicked);

    std::array<FlagBox*, 2> m_boxes;
    std::array<db::Filter, 2> m_conditions;
};

/// A pair whose condition replaces the list's filter at every click. Then `afterwards` runs.
FlagPair& ExclusiveFlagFilter(db::Dataset& list, const FlagPair::Box& first, const FlagPair::Box& second,
                              const Handler& afterwards = {});

} // namespace velmora::ui
