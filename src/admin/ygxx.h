#pragma once

#include "admin/numberededitor.h"
#include "shell/velmoraDM.h"

namespace velmora {

/// Enters or changes one employee.
class TygxxForm : public NumberedEditor {
public:
    explicit TygxxForm(TvelmoraDMForm& dm);

private:
    bool isTaken(const db::Values& values) override;

    TvelmoraDMForm& m_dm;
};

} // namespace velmora
