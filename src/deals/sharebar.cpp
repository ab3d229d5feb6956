/*
 * Builds a period bar preset to this month, with the employee search and its button first and the
 * window's own inputs after them; box and button run the same query.
 */
#include "deals/sharebar.h"

#include "ui/buttons.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

PeriodBar& shareBar(const Handler& query, const Items& moreInputs)
{
    Items inputs{searchBox("Edit1", "输入员工信息查询：", {"员工编号"}, query).wide(120),
                 button("BitBtn1", "查询", query)};
    inputs.insert(inputs.end(), moreInputs.begin(), moreInputs.end());
    return periodBar({PeriodBar::Span::ThisMonth, PeriodBar::Over::Moments}, inputs);
}

} // namespace velmora
