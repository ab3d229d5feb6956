#pragma once

#include "property/detailpanel.h"

namespace velmora {

QString NewCustomerNumber(TvelmoraDMForm& dm, QDate day);

extern const DetailPanel::Terms customerDetail;

/// A list of all customers: the columns that its grid shows, and after them those that filters and searches need.
QString customerListQuery(const QString& shownColumns);

} // namespace velmora
