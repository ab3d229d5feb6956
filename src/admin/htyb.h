#pragma once

#include "admin/htxx.h"

namespace velmora {

/// The contract templates. An entry only points at a file, which the program never copies, moves or deletes.
class ThtybForm : public ui::Dialog {
public:
    ThtybForm(TvelmoraDMForm& dm, ThtxxForm& editor);

    void present();

private:
    db::Dataset& m_list;
};

} // namespace velmora
