#pragma once

#include "shell/rights.h"
#include "ui/dialog.h"

namespace velmora {

/// Lets another operator take over the running program.
class TreloginForm : public ui::Dialog {
    Q_OBJECT

public:
    TreloginForm(TvelmoraDMForm& dm, Rights& rights);

    void present();

signals:
    void loggedIn();

private:
    void logIn();

    TvelmoraDMForm& m_dm;
    Rights& m_rights;
    ui::ChoiceBox* m_operators = nullptr;
    ui::TextBox* m_password = nullptr;
};

} // namespace velmora
