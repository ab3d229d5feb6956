#pragma once

#include "admin/maintenancewindow.h"
#include "shell/velmoraDM.h"

namespace velmora {

/// Empties the tables of daily business: all of them, or none.
void clearBusiness(TvelmoraDMForm& dm);

/// Clears the business away, and keeps the lookup lists, staff, templates, operators and company details.
class TsjqlForm : public MaintenanceWindow {
    Q_OBJECT

public:
    TsjqlForm(TvelmoraDMForm& dm, TysgcForm& progress);

signals:
    void cleared();

private:
    void work() override;

    TvelmoraDMForm& m_dm;
};

} // namespace velmora
