/*
 * Declares the staff window, which holds the data module's employee list only by reference.
 */
#pragma once

#include "admin/bmgl.h"
#include "admin/ygxx.h"

namespace velmora {

/// The staff.
class TygglForm : public ui::Dialog {
public:
    TygglForm(TvelmoraDMForm& dm, TygxxForm& editor, TbmglForm& departments);

    void present();

private:
    db::Dataset& m_list;
};

} // namespace velmora
