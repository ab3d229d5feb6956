#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

/// The customer picker. Closed without a pick, it emits rejected().
class TxzkhForm : public ui::Dialog {
    Q_OBJECT

public:
    explicit TxzkhForm(TvelmoraDMForm& dm);

    void present();

signals:
    /// A row of ADODS_xzkh.
    void picked(const velmora::db::Record& customer);

private:
    void take();

    db::Dataset& m_list;
};

} // namespace velmora
