#pragma once

#include "db/dataset.h"

namespace velmora {

/// Narrows a list of CustomerMatchQuery to the customers whose demand the property meets.
void MatchCustomers(db::Dataset& list, const db::Record& property);

} // namespace velmora
