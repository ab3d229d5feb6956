#pragma once

#include "shell/velmoraDM.h"
#include "ui/periodbar.h"

namespace velmora {

/// Writes 提成汇总 anew, in one transaction: a row for each employee, over the period's shares that pass the filter.
/// A contract's whole commission counts once for each share in it.
void rebuildCommissionSummary(TvelmoraDMForm& dm, const ui::Period& period, const db::Filter& filter = {});

void emptyCommissionSummary(TvelmoraDMForm& dm);

} // namespace velmora
