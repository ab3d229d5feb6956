#pragma once

#include "shell/rights.h"
#include "ui/dialog.h"

namespace velmora {

/// The first window. It hides after a login; closing it ends the program.
class TLoginForm : public ui::Dialog {
    Q_OBJECT

public:
    TLoginForm(TvelmoraDMForm& dm, Rights& rights);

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
