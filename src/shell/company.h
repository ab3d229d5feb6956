#pragma once

#include "shell/velmoraDM.h"

namespace velmora {

struct Agency {
    QString name;
    QString telephone;
};

/// The one row of 用户信息, if it is there.
std::optional<db::Record> companyRow(TvelmoraDMForm& dm);

/// What titles and posters show of it. Empty without the row.
Agency readCompany(TvelmoraDMForm& dm);

} // namespace velmora
