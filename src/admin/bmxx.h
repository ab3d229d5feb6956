#pragma once

#include "admin/numberededitor.h"
#include "shell/velmoraDM.h"

namespace velmora {

/// Enters or changes one department.
class TbmxxForm : public NumberedEditor {
public:
    explicit TbmxxForm(TvelmoraDMForm& dm);

private:
    bool isTaken(const db::Values& values) override;

    TvelmoraDMForm& m_dm;
};

} // namespace velmora
