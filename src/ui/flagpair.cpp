/*
 * Keeps at most one of two check boxes ticked after a click and turns their state into a filter.
 * Clicks and tick() both go through settle(), which emits clicked() last, so that listeners read a
 * settled condition().
 */
#include "ui/flagpair.h"

namespace velmora::ui {

FlagPair::FlagPair(const Box& first, const Box& second)
    : m_boxes{&flag(first.name, first.caption).onClick([this] { settle(0); }),
              &flag(second.name, second.caption).onClick([this] { settle(1); })}
    , m_conditions{first.condition, second.condition}
{
    fill(*this, row({m_boxes[0], m_boxes[1]}));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

db::Filter FlagPair::condition() const
{
    if (m_boxes[0]->isChecked())
        return m_conditions[0];
    return m_boxes[1]->isChecked() ? m_conditions[1] : db::Filter();
}

void FlagPair::tick(int position)
{
    m_boxes.at(position)->setChecked(true);
    settle(position);
}

// The other box is 1 - clicked: 0 gives 1, and 1 gives 0. Unticking a box leaves both clear, and
// condition() is then an empty filter.
void FlagPair::settle(int clicked)
{
    if (m_boxes.at(clicked)->isChecked())
        m_boxes.at(1 - clicked)->setChecked(false);
    emit this->clicked();
}

FlagPair& ExclusiveFlagFilter(db::Dataset& list, const FlagPair::Box& first, const FlagPair::Box& second,
                              const Handler& afterwards)
{
    // The handler keeps a reference to the list, which must therefore outlive the pair.
    auto* pair = new FlagPair(first, second);
    on(*pair, &FlagPair::clicked, [&list, pair, afterwards] {
        list.setFilter(pair->condition());
        if (afterwards)
            afterwards();
    });
    return *pair;
}

} // namespace velmora::ui
