#pragma once

#include "property/detailpanel.h"
#include "ui/grid.h"

/// The follow-ups of one property or customer, in a grid beside the details.
namespace velmora {

/// The grid, DBGrid2 in every window.
ui::Grid& followUpGrid(TvelmoraDMForm& dm, const Subject& subject);

void ShowFollowUps(TvelmoraDMForm& dm, const Subject& subject, const QString& number);

/// Shows the details and the follow-ups of the record that the list's current row names.
/// Both are empty if the list has no row, or that record has been deleted.
void showWithFollowUps(TvelmoraDMForm& dm, DetailPanel& detail, const db::Dataset& list);

} // namespace velmora
