#pragma once

#include "admin/lookuplists.h"
#include "ui/dialog.h"

namespace velmora {

/// Takes the name of a new value of a lookup list, or the new name of its current one.
class TcsszsForm : public ui::Dialog {
public:
    explicit TcsszsForm(TvelmoraDMForm& dm);

    void add(const LookupList& list);
    void modify(const LookupList& list);

private:
    void present(const LookupList& list);
    void save();

    TvelmoraDMForm& m_dm;
    const LookupList* m_list = nullptr;
    QGroupBox* m_frame = nullptr;
    bool FAddMode = false;
};

} // namespace velmora
