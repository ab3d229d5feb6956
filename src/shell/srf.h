#pragma once

#include "os/settings.h"
#include "ui/dialog.h"

namespace velmora {

/// Chooses the input method of the free-text fields, from the next start on.
class TsrfForm : public ui::Dialog {
public:
    explicit TsrfForm(os::Settings& settings);

private:
    void save();

    os::Settings& m_settings;
    ui::ChoiceBox* m_inputMethods = nullptr;
};

} // namespace velmora
