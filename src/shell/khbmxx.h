#pragma once

#include "shell/rights.h"
#include "shell/subject.h"
#include "ui/dialog.h"

namespace velmora {

/// Shows how to reach a customer, or the owner of a property, to an operator who may see that.
class TkhbmxxForm : public ui::Dialog {
public:
    TkhbmxxForm(TvelmoraDMForm& dm, const Rights& rights);

    void ShowConfidentialInfo(const db::Dataset& list, const Subject& subject);

private:
    TvelmoraDMForm& m_dm;
    const Rights& m_rights;
    ui::TextBox* m_name = nullptr;
    ui::TextBox* m_place = nullptr;
};

} // namespace velmora
