#pragma once

#include "db/dataset.h"

namespace velmora {

/// Hands a contract or a template to the desktop, or says that the file is not there.
void openContractDocument(const QString& path);

/// The same for the current row of a list of 合同样本, if it has one.
void OpenTemplateFile(const db::Dataset& templates);

} // namespace velmora
