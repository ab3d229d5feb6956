#pragma once

#include "report/layout.h"
#include "shell/company.h"

namespace velmora {

/// Cards for the shop window, five to a page, over the rows of ADOQ_mdzt.
struct TmdztreportForm : report::Layout {
    enum class Kind { Rent, Sale };

    TmdztreportForm(Kind kind, const Agency& agency);
};

} // namespace velmora
