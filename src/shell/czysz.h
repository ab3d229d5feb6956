#pragma once

#include "shell/gzrysingle.h"
#include "shell/rights.h"

namespace velmora {

/// The rights editor: the operators, and for the current one a box for each function. A click is stored at once.
class TczszForm : public ui::Dialog {
public:
    TczszForm(TvelmoraDMForm& dm, const Rights& rights, TgzrysingleForm& newOperator);

    void present();

private:
    void LoadRights();
    void deleteOperator();

    TvelmoraDMForm& m_dm;
    const Rights& m_rights;
};

} // namespace velmora
