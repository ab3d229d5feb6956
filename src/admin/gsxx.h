#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

/// The agency's own name and addresses.
class TgsxxForm : public ui::Dialog {
    Q_OBJECT

public:
    explicit TgsxxForm(TvelmoraDMForm& dm);

    void present();

signals:
    void saved();

private:
    void save();

    TvelmoraDMForm& m_dm;
};

} // namespace velmora
