#pragma once

#include "os/folders.h"
#include "shell/velmoraDM.h"
#include "ui/roweditor.h"

namespace velmora {

/// The name of a contract template, and the path of its file, which need not exist yet.
class ThtxxForm : public ui::RowEditor {
public:
    ThtxxForm(TvelmoraDMForm& dm, const os::ProgramFolder& folder);

private:
    ui::TextBox* m_path = nullptr;
};

} // namespace velmora
