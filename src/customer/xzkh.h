#pragma once

#include "shell/rights.h"
#include "ui/dialog.h"
#include "ui/grid.h"

namespace velmora {

/// The customer picker. Closed without a pick, it emits rejected().
class TxzkhForm : public ui::Dialog {
    Q_OBJECT

public:
    TxzkhForm(TvelmoraDMForm& dm, const Rights& rights);

    void present();

signals:
    /// A row of ADODS_xzkh.
    void picked(const velmora::db::Record& customer);

private:
    void take();

    db::Dataset& m_list;
    const Rights& m_rights;
    ui::Grid* m_grid = nullptr;
};

} // namespace velmora
