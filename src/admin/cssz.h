#pragma once

#include "admin/csszs.h"
#include "ui/grid.h"
#include "ui/tree.h"

namespace velmora {

/// The lookup lists, one at a time. Records hold the text of a value, so nothing done here changes one.
class TcsszForm : public ui::Dialog {
public:
    TcsszForm(TvelmoraDMForm& dm, TcsszsForm& editor);

    void present();
    void done(int result) override;

private:
    void showList(const QString& table);

    TvelmoraDMForm& m_dm;
    const LookupList* m_shown = lookupLists;
    ui::Tree* m_tree;
    ui::Grid* m_grid = nullptr;
};

} // namespace velmora
