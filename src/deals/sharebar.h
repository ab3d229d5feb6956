#pragma once

#include "ui/periodbar.h"

namespace velmora {

/// The bar of both commission windows: this month's shares, of the employees whose name contains a text.
ui::PeriodBar& shareBar(const ui::Handler& query, const ui::Items& moreInputs = {});

} // namespace velmora
