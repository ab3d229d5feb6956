#pragma once

#include "admin/bmxx.h"

namespace velmora {

/// The departments. An employee holds the name of his, and keeps it whatever is done here.
class TbmglForm : public ui::Dialog {
public:
    TbmglForm(TvelmoraDMForm& dm, TbmxxForm& editor);

    void present();

private:
    db::Dataset& m_list;
};

} // namespace velmora
